/*
 * Sets the browser controls' positions and sizes in twips from the inner area's size.
 * layOutBrowser runs on every resize: it centres the choice panel across and retiles it, then
 * either stretches the page text alone in the page view or calls layOutRangeView. layOutRangeView
 * lays out the page text, the tafsir area and the verse index around each other. setInitialState
 * prepares the window before anything is shown.
 */
#include "orvanta/browser/browser_layout.h"

#include "common/twips_geometry.h"
#include "orvanta/shell/picture_box.h"
#include "orvanta/shell/shared_pictures.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/shell/tile_picture.h"

#include <QLabel>
#include <QListWidget>

namespace orvanta {

namespace {

// The steps run in order because later ones read sizes set by earlier ones. The tab positions need
// Text2's new width, and the tafsir area's top needs Text1's new height. For example, at 9555
// twips wide with a 2000-twip verse index, the page text and the tafsir area get 9555 - 106 - 2000
// = 7449.
void layOutRangeView(const BrowserControls& c, double scaleWidth, double scaleHeight) {
    const double panelHeight = common::twipsHeight(c.Picture2_0);
    common::setTwipsWidth(c.Picture10, scaleWidth - 106 - common::twipsWidth(c.List1));
    common::setTwipsWidth(c.Text1, scaleWidth - 106 - common::twipsWidth(c.List1));
    common::setTwipsWidth(c.Text2[0], common::twipsWidth(c.Picture10));
    common::setTwipsWidth(c.Text2[1], common::twipsWidth(c.Picture10));
    // Tab 0 ends 15 twips inside the right edge of pane 1, and tab 1 sits 5 twips to the left of
    // tab 0.
    common::setTwipsLeft(c.Pic[0], common::twipsLeft(c.Text2[1]) + common::twipsWidth(c.Text2[1]) -
                                       common::twipsWidth(c.Pic[0]) - 15);
    common::setTwipsLeft(c.Pic[1], common::twipsLeft(c.Pic[0]) - common::twipsWidth(c.Pic[1]) - 5);
    // The page text takes the height left over after the panel, a 200-twip margin and the tafsir
    // area. The tafsir area then starts where the page text ends.
    common::setTwipsHeight(c.Text1,
                           scaleHeight - panelHeight - 200 - common::twipsHeight(c.Picture10));
    common::setTwipsTop(c.Picture10, common::twipsTop(c.Text1) + common::twipsHeight(c.Text1));
    common::setTwipsHeight(c.List1, scaleHeight - panelHeight - 6);
    // The verse index keeps its width and ends 50 twips from the right edge.
    common::setTwipsLeft(c.List1, scaleWidth - (common::twipsWidth(c.List1) + 50));
    // A 3010-twip span is centred in the tafsir area's width: with a width of 7449 its left edge
    // is (7449 - 3010) / 2 = 2219.5. Label6 ends 20 twips before it.
    common::setTwipsLeft(c.Label3_0, (common::twipsWidth(c.Picture10) - 3010) / 2);
    common::setTwipsLeft(c.Label6,
                         common::twipsLeft(c.Label3_0) - common::twipsWidth(c.Label6) - 20);
}

} // namespace

void layOutBrowser(const BrowserControls& c, int viewMode, double scaleWidth, double scaleHeight) {
    common::setTwipsLeft(c.Picture2_0, (scaleWidth - common::twipsWidth(c.Picture2_0)) / 2);
    tileWholeBox(c.Picture2_0, pictures::backgroundTexture());
    if (viewMode == 1) {
        // Only the width and height change in the page view; the top is left as it is.
        common::setTwipsWidth(c.Text1, scaleWidth - 6);
        common::setTwipsHeight(c.Text1, scaleHeight - common::twipsHeight(c.Picture2_0) - 10);
        return;
    }
    layOutRangeView(c, scaleWidth, scaleHeight);
}

void setInitialState(const BrowserControls& c, double scaleHeight) {
    common::setTwipsTop(c.Picture2_0, (scaleHeight - common::twipsHeight(c.Picture2_0)) / 2);
    c.Picture2_0->setBorderStyle(1);
    c.Picture10->hide();
    c.Text1->hide();
    c.List1->hide();
}

} // namespace orvanta
