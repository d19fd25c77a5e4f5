#pragma once

#include <QLabel>

namespace orvanta {

// A caption that opens something when clicked: read as a link of its text,
// reached by Tab, opened by Enter or Space as by the click, which stays the
// owner's to handle (activated() is the keyboard's click).
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);

signals:
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvanta
