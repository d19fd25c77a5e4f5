#include "orvanta/shell/text_box.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QWheelEvent>

namespace orvanta {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Where a position of the text stands in the document, whose line breaks are
// one character each.
qsizetype shownPosition(const QString& text, qsizetype position) {
    return position - QStringView(text).left(position).count(kLineEnd);
}

} // namespace

TextBox::TextBox(QWidget* parent, Qt::Alignment lines) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLayoutDirection(Qt::RightToLeft);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Without an alignment of its own the document draws right-to-left lines
    // against the left edge.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(lines);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
    // A paragraph's layout drops its shaped glyphs once its lines are laid
    // out, and placing the cursor and painting would shape the Arabic again,
    // twice over for a long verse. New paragraphs keep them: the document
    // tells of a change before it lays the changed paragraphs out.
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        QTextBlock block = document()->findBlock(from);
        const QTextBlock end = document()->findBlock(from + added).next();
        for (; block.isValid() && block != end; block = block.next())
            block.layout()->setCacheEnabled(true);
    });
}

void TextBox::setText(const QString& text) {
    text_ = text;
    // A box hidden on purpose (the tafsir pane behind the other one's tab)
    // takes its text into the document when it is shown: laying out a long
    // tafsir costs a millisecond or more, and every hit shown sets both.
    textPending_ = testAttribute(Qt::WA_WState_ExplicitShowHide) && isHidden();
    if (!textPending_)
        showText();
}

void TextBox::showText() {
    textPending_ = false;
    QString shown = text_;
    shown.replace(kLineEnd, QStringLiteral("\n"));
    setPlainText(shown);
}

void TextBox::showEvent(QShowEvent* event) {
    if (textPending_)
        showText();
    QPlainTextEdit::showEvent(event);
}

void TextBox::select(qsizetype start, qsizetype length) {
    if (textPending_)
        showText();
    start = qBound<qsizetype>(0, start, text_.size());
    const qsizetype end = qBound<qsizetype>(start, start + length, text_.size());
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(shownPosition(text_, start)));
    cursor.setPosition(int(shownPosition(text_, end)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TextBox::setZoomSteps(int steps) {
    zoomSteps_ = qBound(kSmallestZoom, steps, kLargestZoom);
    applyZoom();
}

void TextBox::applyZoom() {
    QFont shown = font();
    if (shown.pointSizeF() > 0)
        shown.setPointSizeF(qMax(1.0, shown.pointSizeF() + kZoomStepPoints * zoomSteps_));
    document()->setDefaultFont(shown);
}

void TextBox::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyZoom();
}

// The editor's own zoom would change the box's font, which is the display
// font's setting: the keys and the wheel zoom the shown text instead.
void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::ZoomIn)
        setZoomSteps(zoomSteps_ + 1);
    else if (event == QKeySequence::ZoomOut)
        setZoomSteps(zoomSteps_ - 1);
    else
        QPlainTextEdit::keyPressEvent(event);
}

void TextBox::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    setZoomSteps(zoomSteps_ + (event->angleDelta().y() > 0 ? 1 : -1));
    event->accept();
}

QString TextBox::selectedText() const {
    // New text replaces the selection.
    if (textPending_)
        return QString();
    const QTextCursor cursor = textCursor();
    QString selected = cursor.selectedText();
    // The document gives its line breaks as paragraph separators.
    selected.replace(QChar::ParagraphSeparator, kLineEnd);
    return selected;
}

} // namespace orvanta
