#include "orvanta/shell/ink_placement.h"

#include <QFontMetricsF>
#include <QLabel>
#include <cmath>

namespace orvanta {

namespace {

constexpr int kNarrowestStretch = 80;

QRectF inkOf(const QLabel* label, const QString& text) {
    return QFontMetricsF(label->font(), label).tightBoundingRect(text);
}

// A centred line stands in the middle of the contents; a margin of m on one
// side moves it by m / 2 to the other. Margins cannot be negative, so the
// sign of the shift picks the side.
void setShift(QMargins& margins, double shift, bool across) {
    const int m = int(std::lround(2 * std::abs(shift)));
    if (across) {
        margins.setLeft(shift > 0 ? m : 0);
        margins.setRight(shift < 0 ? m : 0);
    } else {
        margins.setTop(shift > 0 ? m : 0);
        margins.setBottom(shift < 0 ? m : 0);
    }
}

// How far down the middle of the ink stands from the middle of the line,
// and how far right from the middle of the text's advance.
double inkBelowLine(const QLabel* label, const QRectF& ink) {
    const QFontMetricsF metrics(label->font(), label);
    const double lineMiddle = (metrics.descent() - metrics.ascent()) / 2;
    return (ink.top() + ink.bottom()) / 2 - lineMiddle;
}

double inkRightOfAdvance(const QLabel* label, const QRectF& ink) {
    const double advance = QFontMetricsF(label->font(), label).horizontalAdvance(label->text());
    return (ink.left() + ink.right()) / 2 - advance / 2;
}

} // namespace

void centreInkVertically(QLabel* label, const QString& sample) {
    QMargins margins = label->contentsMargins();
    setShift(margins, -inkBelowLine(label, inkOf(label, sample)), false);
    label->setContentsMargins(margins);
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

void centreInk(QLabel* label) {
    const QRectF ink = inkOf(label, label->text());
    QMargins margins;
    setShift(margins, -inkBelowLine(label, ink), false);
    setShift(margins, -inkRightOfAdvance(label, ink), true);
    label->setContentsMargins(margins);
    label->setAlignment(Qt::AlignCenter);
}

void fitCaption(QLabel* caption, double smallestPoints) {
    const auto fits = [caption](const QFont& font) {
        const QRectF ink = QFontMetricsF(font, caption).tightBoundingRect(caption->text());
        return ink.width() <= caption->width() && ink.height() <= caption->height() - 1;
    };
    QFont font = caption->font();
    while (!fits(font) && font.pointSizeF() - 0.25 >= smallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    // Below that size narrower letters read better than smaller ones.
    int stretch = QFont::Unstretched;
    while (!fits(font) && stretch > kNarrowestStretch) {
        stretch -= 5;
        font.setStretch(stretch);
    }
    caption->setFont(font);
    centreInk(caption);
}

} // namespace orvanta
