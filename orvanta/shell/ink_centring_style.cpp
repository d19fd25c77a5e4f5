/*
 * A proxy style that moves a one-line item text so the middle of its tight ink box, not of its
 * font line, sits at the middle of the target rectangle. drawItemText draws at that moved
 * rectangle without clipping to it. fitCaption shrinks and then narrows a caption's font until the
 * ink fits, then gives the caption this style.
 */
#include "orvanta/shell/ink_centring_style.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace orvanta {

namespace {

constexpr int kNarrowestStretch = 80;

} // namespace

QRect InkCentringStyle::itemTextRect(const QFontMetrics& metrics, const QRect& rect, int alignment,
                                     bool enabled, const QString& text) const {
    QRect line = QProxyStyle::itemTextRect(metrics, rect, alignment, enabled, text);
    // Several lines, wrapped or empty texts keep the base placement, since one ink box does not
    // describe them.
    if (text.contains(u'\n') || (alignment & Qt::TextWordWrap) || text.isEmpty())
        return line;
    const QFontMetricsF exact(metrics);
    const QRectF ink = exact.tightBoundingRect(text);
    if (alignment & Qt::AlignVCenter) {
        // The baseline lies one ascent below the line's top.
        const double inkMiddle = exact.ascent() + (ink.top() + ink.bottom()) / 2;
        line.moveTop(int(std::lround(rect.top() + rect.height() / 2.0 - inkMiddle)));
    }
    if (alignment & Qt::AlignHCenter) {
        const double inkMiddle = (ink.left() + ink.right()) / 2;
        // Only the left edge moves; the line keeps the width the base style computed.
        line.moveLeft(int(std::lround(rect.left() + rect.width() / 2.0 - inkMiddle)));
    }
    return line;
}

void InkCentringStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                    const QPalette& palette, bool enabled, const QString& text,
                                    QPalette::ColorRole textRole) const {
    const QRect line = itemTextRect(painter->fontMetrics(), rect, flags, enabled, text);
    // The line may stand out of the contents where its ink does not: the
    // widget's own edges still clip it.
    QProxyStyle::drawItemText(painter, line, flags | Qt::TextDontClip, palette, enabled, text,
                              textRole);
}

void centreInk(QLabel* label) {
    auto* style = new InkCentringStyle;
    // The label owns the style, so the style is deleted with it.
    style->setParent(label);
    label->setStyle(style);
}

void fitCaption(QLabel* caption, double smallestPoints) {
    const auto fits = [caption](const QFont& font) {
        const QRectF ink = QFontMetricsF(font, caption).tightBoundingRect(caption->text());
        return ink.width() <= caption->width() && ink.height() <= caption->height() - 1;
    };
    QFont font = caption->font();
    // Never goes below smallestPoints. From 9 with a floor of 8.5, it tries 8.75 and 8.5, never
    // 8.25.
    while (!fits(font) && font.pointSizeF() - 0.25 >= smallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    // Below that size narrower letters read better than smaller ones.
    int stretch = QFont::Unstretched;
    // Stretch tries 95, 90, 85 and 80, then stops even if the ink still overflows.
    while (!fits(font) && stretch > kNarrowestStretch) {
        stretch -= 5;
        font.setStretch(stretch);
    }
    caption->setFont(font);
    caption->setAlignment(Qt::AlignCenter);
    centreInk(caption);
}

} // namespace orvanta
