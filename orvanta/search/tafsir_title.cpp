#include "orvanta/search/tafsir_title.h"

#include "common/twips_geometry.h"
#include "orvanta/search/results_controls.h"
#include "orvanta/shell/control_style.h"
#include "orvanta/shell/picture_box.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

namespace orvanta {

namespace {

// Below this the title would read smaller than the red reference beside it.
constexpr double kSmallestPoints = 11.25;

// The face that fits a title in so many pixels of a label. Measuring the
// Arabic title takes a shaping at every quarter point; every hit shown and
// every layout asks again, mostly for the same title in the same room, so the
// last answer is kept with what it was found for.
QFont fittedFont(const QLabel* title) {
    struct Fit {
        QString text;
        int width = -1;
        int dpi = 0;
        QFont font;
    };
    static Fit last;
    if (last.text == title->text() && last.width == title->width() &&
        last.dpi == title->logicalDpiX())
        return last.font;
    QFont font = tafsirTitleFont();
    const auto fits = [&] {
        return QFontMetricsF(font, title).horizontalAdvance(title->text()) <= title->width();
    };
    while (!fits() && font.pointSizeF() - 0.25 >= kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    last = {title->text(), title->width(), title->logicalDpiX(), font};
    return font;
}

} // namespace

QFont tafsirTitleFont() {
    return controlFont(QStringLiteral("Arial"), 15.75, true);
}

void fitTafsirTitle(const ResultsControls& c) {
    QLabel* title = c.Label1;
    const double left = common::twipsLeft(title);
    const double room = std::clamp(common::twipsLeft(c.Pic[1]) - left, 0.0, kTafsirTitleWidth);
    common::setTwipsWidth(title, room);
    title->setFont(fittedFont(title));
}

} // namespace orvanta
