#include "support/clipped_texts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace {

// Sub-pixel slack: layouts and ink are measured in fractions of a pixel,
// the widgets draw on whole ones. Across, a letter's stroke at either end of
// a line may stand up to a pixel past its advance; only its faint edge
// falls outside then, while a lost row of dots or tails shows.
constexpr double kSlack = 0.5;
constexpr double kAcrossSlack = 1;

QString fault(const QWidget* widget, const QString& text, const QString& what, const QRectF& needed,
              const QRectF& area) {
    return QStringLiteral("%1 %2 \"%3\": %4 (needs %5,%6 %7x%8 in %9,%10 %11x%12)")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text,
             what)
        .arg(needed.x(), 0, 'f', 1)
        .arg(needed.y(), 0, 'f', 1)
        .arg(needed.width(), 0, 'f', 1)
        .arg(needed.height(), 0, 'f', 1)
        .arg(area.x(), 0, 'f', 1)
        .arg(area.y(), 0, 'f', 1)
        .arg(area.width(), 0, 'f', 1)
        .arg(area.height(), 0, 'f', 1);
}

// Plain text as QPainter::drawText(drawn, flags, text) lays it out, judged
// against the area where it shows.
void checkPlainText(const QWidget* widget, const QString& text, const QRectF& drawn,
                    const QRectF& area, int flags, QStringList& faults) {
    const QFontMetricsF metrics(widget->font(), widget);
    const QRectF layout = metrics.boundingRect(drawn, flags, text);
    // The ink of every glyph, measured from the baseline, placed on the
    // first line's baseline above and the last one's below.
    const QString shown = QString(text).remove(u'&');
    const QRectF ink = metrics.tightBoundingRect(QString(shown).replace(u'\n', u' '));
    const double inkTop = layout.top() + metrics.ascent() + ink.top();
    const double inkBottom = layout.bottom() - metrics.descent() + ink.bottom();
    // One line is as wide as its ink (a letter's side bearing may stand
    // outside); lines broken by the text or the wrapping as their layout.
    const bool oneLine = layout.height() < 2 * metrics.lineSpacing() - kSlack;
    const double left = oneLine ? layout.left() + ink.left() : layout.left();
    const double right = oneLine ? layout.left() + ink.right() : layout.right();
    const QRectF inked(left, inkTop, right - left, inkBottom - inkTop);
    if (left < area.left() - kAcrossSlack || right > area.right() + kAcrossSlack)
        faults << fault(widget, text, QStringLiteral("too wide"), inked, area);
    if (inkTop < area.top() - kSlack)
        faults << fault(widget, text, QStringLiteral("cut at the top"), inked, area);
    if (inkBottom > area.bottom() + kSlack)
        faults << fault(widget, text, QStringLiteral("cut at the bottom"), inked, area);
}

void checkLabel(const QLabel* label, QStringList& faults) {
    if (label->text().isEmpty())
        return;
    QRectF area = label->contentsRect();
    const int margin = label->margin();
    area.adjust(margin, margin, -margin, -margin);
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(area.width());
        const QRectF needed(area.topLeft(), document.size());
        if (needed.width() > area.width() + kAcrossSlack)
            faults << fault(label, label->text(), QStringLiteral("too wide"), needed, area);
        if (needed.height() > area.height() + kSlack)
            faults << fault(label, label->text(), QStringLiteral("too high"), needed, area);
        return;
    }
    int flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // A label may move its text by its contents margins and draws it across
    // them: what shows of it is the label inside its frame.
    const int frame = label->frameWidth();
    const QRectF inside = QRectF(label->rect()).adjusted(frame, frame, -frame, -frame);
    checkPlainText(label, label->text(), area, inside, flags, faults);
}

void checkButton(const QAbstractButton* button, QStringList& faults) {
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
        flags =
            QStyle::visualAlignment(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter) |
            Qt::TextShowMnemonic;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
        flags =
            QStyle::visualAlignment(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter) |
            Qt::TextShowMnemonic;
    } else if (!qobject_cast<const QPushButton*>(button)) {
        return;
    }
    QRectF area = button->style()->subElementRect(contents, &option, button);
    if (contents == QStyle::SE_PushButtonContents && !button->icon().isNull())
        area.adjust(0, 0, -(button->iconSize().width() + 4), 0);
    checkPlainText(button, button->text(), area, area, flags, faults);
}

} // namespace

namespace {

bool shown(QWidget* widget, QWidget* window) {
    return widget->isVisibleTo(window) && widget->window() == window && widget->width() > 0 &&
           widget->height() > 0;
}

} // namespace

int shownTexts(QWidget* window) {
    int count = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!shown(widget, window))
            continue;
        if (const auto* label = qobject_cast<QLabel*>(widget))
            count += !label->text().isEmpty();
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            count += !button->text().isEmpty();
    }
    return count;
}

QStringList clippedTexts(QWidget* window) {
    QStringList faults;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!shown(widget, window))
            continue;
        if (const auto* label = qobject_cast<QLabel*>(widget))
            checkLabel(label, faults);
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            checkButton(button, faults);
    }
    return faults;
}
