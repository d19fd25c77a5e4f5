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
#include <algorithm>
#include <cmath>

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

// A visible sibling stacked above the widget that hides part of its ink. An
// overlay that lets the mouse through (a frame drawn round a group) draws
// only its edges and is left out.
void checkCovered(const QWidget* widget, const QString& text, const QRectF& ink,
                  QStringList& faults) {
    const QWidget* parent = widget->parentWidget();
    if (!parent || ink.isEmpty())
        return;
    const QObjectList& siblings = parent->children();
    const QRectF inParent = ink.translated(widget->pos());
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (!above || above->isWindow() || !above->isVisible() ||
            above->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QRectF hidden = inParent.intersected(QRectF(above->geometry()));
        if (hidden.width() > kAcrossSlack && hidden.height() > kSlack)
            faults << fault(widget, text, QStringLiteral("covered by ") + above->objectName(),
                            hidden.translated(-widget->pos()), ink);
    }
}

// Plain text as the widget's style lays it out in area, with the flags of
// QPainter::drawText; QLabel and the buttons draw it through the style,
// which clips it to that area.
void checkPlainText(const QWidget* widget, const QString& text, const QRectF& area, int flags,
                    QStringList& faults) {
    const QFontMetricsF metrics(widget->font(), widget);
    const QRectF layout = widget->style()->itemTextRect(
        QFontMetrics(widget->font(), widget), area.toRect(), flags, widget->isEnabled(), text);
    // The ink of every glyph, measured from the baseline, placed on the
    // first line's baseline above and the last one's below.
    const QString shown = QString(text).remove(u'&');
    const QRectF ink = metrics.tightBoundingRect(QString(shown).replace(u'\n', u' '));
    const double inkTop = layout.top() + metrics.ascent() + ink.top();
    const int lines = std::max(1, int(std::lround(layout.height() / metrics.lineSpacing())));
    const double inkBottom =
        layout.top() + (lines - 1) * metrics.lineSpacing() + metrics.ascent() + ink.bottom();
    // One line is as wide as its ink (a letter's side bearing may stand
    // outside); lines broken by the text or the wrapping as their layout.
    const bool oneLine = lines == 1;
    const double left = oneLine ? layout.left() + ink.left() : layout.left();
    const double right = oneLine ? layout.left() + ink.right() : layout.right();
    const QRectF inked(left, inkTop, right - left, inkBottom - inkTop);
    if (left < area.left() - kAcrossSlack || right > area.right() + kAcrossSlack)
        faults << fault(widget, text, QStringLiteral("too wide"), inked, area);
    if (inkTop < area.top() - kSlack)
        faults << fault(widget, text, QStringLiteral("cut at the top"), inked, area);
    if (inkBottom > area.bottom() + kSlack)
        faults << fault(widget, text, QStringLiteral("cut at the bottom"), inked, area);
    checkCovered(widget, text, inked.intersected(area), faults);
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
    checkPlainText(label, label->text(), area, flags, faults);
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
    checkPlainText(button, button->text(), area, flags, faults);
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
