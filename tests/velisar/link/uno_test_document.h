#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// The test document's work in the office, over a UNO connection of its own.
// It runs in the helper process writer_test_document_helper, never in a test:
// see writer_test_document.h for why and for what each operation does.

namespace velisar {

class UnoTestDocument {
public:
    // Throws std::runtime_error when the office cannot be reached.
    explicit UnoTestDocument(const QString& pipeName);
    ~UnoTestDocument();

    void build(const QStringList& paragraphs, const QStringList& cells = {});
    QString bodyText() const;
    QString cellText(const QString& cell) const;
    bool select(const QString& text);
    void selectNothing();

    enum class Script { Western, Complex };
    void setFont(const QString& text, Script script, const QString& name, double size);
    QString fontName(const QString& text, Script script) const;
    double fontSize(const QString& text, Script script) const;

    void openAnother();
    void closeFirst();
    void close();

private:
    struct Uno;
    std::unique_ptr<Uno> uno_;
};

} // namespace velisar
