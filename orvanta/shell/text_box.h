#pragma once

#include <QPlainTextEdit>

// A read-only multi-line text box for Arabic text: right to left, with its
// lines aligned as asked, words wrapped and a vertical scroll bar. Its text
// is kept exactly as set, CR LF line ends included, so it reads back
// unchanged; each CR LF is shown as a line break.

namespace orvanta {

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr, Qt::Alignment lines = Qt::AlignRight);

    QString text() const { return text_; }
    void setText(const QString& text);

    // Selects length characters from start, both counted in text() (a CR LF
    // counts as two there and is one line break on screen), and scrolls the
    // selection into view.
    void select(qsizetype start, qsizetype length);
    // The selected characters as they stand in text().
    QString selectedText() const;

    // The reader's enlargement for this run: steps of kZoomStepPoints over
    // the box's font, which stays the display font's size; 0 restores it.
    // Nothing of it is stored.
    int zoomSteps() const { return zoomSteps_; }
    void setZoomSteps(int steps);
    static constexpr double kZoomStepPoints = 2;
    static constexpr int kLargestZoom = 20;
    static constexpr int kSmallestZoom = -6;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The document shows the box's font enlarged by the zoom steps.
    void applyZoom();
    // The document takes text_, its CR LF shown as line breaks.
    void showText();

    QString text_;
    bool textPending_ = false; // text_ is not in the document yet
    int zoomSteps_ = 0;
};

} // namespace orvanta
