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

} // namespace

QFont tafsirTitleFont() {
    return controlFont(QStringLiteral("Arial"), 15.75, true);
}

void fitTafsirTitle(const ResultsControls& c) {
    QLabel* title = c.Label1;
    const double left = common::twipsLeft(title);
    const double room = std::clamp(common::twipsLeft(c.Pic[1]) - left, 0.0, kTafsirTitleWidth);
    common::setTwipsWidth(title, room);

    QFont font = tafsirTitleFont();
    const auto fits = [&] {
        return QFontMetricsF(font, title).horizontalAdvance(title->text()) <= title->width();
    };
    while (!fits() && font.pointSizeF() - 0.25 >= kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    title->setFont(font);
}

} // namespace orvanta
