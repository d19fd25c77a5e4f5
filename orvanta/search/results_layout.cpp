/*
 * layOutResults runs the width rules in layOutAcross, then the height rules in layOutDown, and
 * then tiles both panels with Picture1's texture. Each rule reads widths, lefts or tops set by the
 * rules before it, so their order inside each helper matters.
 */
#include "orvanta/search/results_layout.h"

#include "common/twips_geometry.h"
#include "orvanta/search/hit_list.h"
#include "orvanta/search/tafsir_title.h"
#include "orvanta/shell/picture_box.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/shell/tile_picture.h"

#include <QLabel>

namespace orvanta {

namespace {

constexpr double kLeastWidth = 2500;
constexpr double kLeastHeight = 3780;

void layOutAcross(const ResultsControls& c, double scaleWidth) {
    // At the design width of 8580 twips with the list at 2295, the panel is 8580 − 106 − 2295 =
    // 6179 twips wide.
    common::setTwipsWidth(c.Picture10, scaleWidth - 106 - common::twipsWidth(c.List1));
    common::setTwipsLeft(c.Picture2,
                         (common::twipsWidth(c.Picture10) - common::twipsWidth(c.Picture2)) / 2);
    // Keeps 50 twips from the right edge: 8580 − 2295 − 50 = 6235, the list's design left.
    common::setTwipsLeft(c.List1, scaleWidth - common::twipsWidth(c.List1) - 50);
    common::setTwipsWidth(c.Text1, scaleWidth - 106 - common::twipsWidth(c.List1));
    common::setTwipsWidth(c.Text2[0], common::twipsWidth(c.Picture10));
    common::setTwipsWidth(c.Text2[1], common::twipsWidth(c.Picture10));
    // Tab 0's right edge stands 15 twips inside the pane's right edge, and tab 1 ends 5 twips to
    // tab 0's left.
    common::setTwipsLeft(c.Pic[0], common::twipsLeft(c.Text2[1]) + common::twipsWidth(c.Text2[1]) -
                                       common::twipsWidth(c.Pic[0]) - 15);
    common::setTwipsLeft(c.Pic[1], common::twipsLeft(c.Pic[0]) - common::twipsWidth(c.Pic[1]) - 5);
    common::setTwipsLeft(c.Label1, (common::twipsWidth(c.Picture10) - kTafsirTitleWidth) / 2);
    common::setTwipsLeft(c.Label2, common::twipsLeft(c.Label1) - common::twipsWidth(c.Label2) - 20);
    // Runs last, once the title and Label2 are in their new places.
    fitTafsirTitle(c);
}

void layOutDown(const ResultsControls& c, double scaleHeight, double v) {
    // The verse box takes all the height left after v, the panel's height plus 1000 twips.
    common::setTwipsHeight(c.Text1, scaleHeight - v);
    common::setTwipsTop(c.Picture10, common::twipsTop(c.Text1) + common::twipsHeight(c.Text1) + 20);
    common::setTwipsHeight(c.List1, scaleHeight - 6);
    common::setTwipsTop(c.Picture2,
                        common::twipsTop(c.Picture10) + common::twipsHeight(c.Picture10) + 50);
    // When the panel is narrower than the bar, the bar is no longer centred: its right edge is set
    // on the list's left edge.
    if (common::twipsWidth(c.Picture10) < common::twipsWidth(c.Picture2))
        common::setTwipsLeft(c.Picture2,
                             common::twipsLeft(c.List1) - common::twipsWidth(c.Picture2));
}

} // namespace

bool layOutResults(const ResultsControls& c, double scaleWidth, double scaleHeight) {
    if (scaleWidth < kLeastWidth)
        return false;
    layOutAcross(c, scaleWidth);
    // Read after the width rules, which leave the panel's height unchanged.
    const double v = common::twipsHeight(c.Picture10) + 1000;
    if (scaleHeight < kLeastHeight)
        return false;
    layOutDown(c, scaleHeight, v);
    // The texture lives only in the hidden Picture1.
    const QPixmap texture = c.Picture1->pixmap();
    tileWholeBox(c.Picture2, texture);
    tileWholeBox(c.Picture10, texture);
    return true;
}

} // namespace orvanta
