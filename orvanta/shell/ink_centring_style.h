#pragma once

#include <QProxyStyle>

class QLabel;

// Places a one-line text by the ink of its letters rather than by the line of
// its face. The Arabic sans faces keep far more room above and below a line
// than their letters take (Noto Sans Arabic: 23 pixels of line for 12 of ink
// at 8.25 points), so a small label that centres that line cuts its letters'
// tails or dots although they would fit: this style centres the ink in the
// label's height (and across, where the label centres its text) and lets the
// line stand out of the label's contents. Texts of several lines are laid
// out as the desktop's style lays them out.

namespace orvanta {

class InkCentringStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QRect itemTextRect(const QFontMetrics& metrics, const QRect& rect, int alignment, bool enabled,
                       const QString& text) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

// Gives the label a style of its own that centres the ink of its text.
void centreInk(QLabel* label);

// A picture button's caption: its face shrinks by quarter points, down to
// smallestPoints, and then narrows, down to 80 % of its width, until the ink
// of its word fits the caption's width and leaves a pixel of its height;
// then the ink is centred.
void fitCaption(QLabel* caption, double smallestPoints);

} // namespace orvanta
