/*
 * Builds the results window's controls on the inner area and returns them in a ResultsControls.
 * Each control is created under its parent, placed under its design name at a design rectangle in
 * twips, and given its font and colours. The verse box comes first, then the tafsir panel with its
 * panes, title, Label2 and tabs, then the fact bar, then the two lists. Both lists show one
 * HitsModel; List2 reads it through a HitVerseIds wrapper. The tab order is set last, once every
 * widget in it exists.
 */
#include "orvanta/search/results_controls.h"

#include "common/twips_geometry.h"
#include "orvanta/search/hit_list.h"
#include "orvanta/search/hit_row_delegate.h"
#include "orvanta/search/hits_model.h"
#include "orvanta/search/result_list_style.h"
#include "orvanta/search/tafsir_title.h"
#include "orvanta/shell/control_style.h"
#include "orvanta/shell/picture_box.h"
#include "orvanta/shell/shared_pictures.h"
#include "orvanta/shell/tafsir_area.h"
#include "orvanta/shell/text_box.h"

#include <QLabel>

namespace orvanta {

namespace {

const QColor kVerseBack(226, 243, 214); // light green
const QColor kVerseInk(0, 0, 128);
const QColor kDarkGreen(0, 80, 40);
const QColor kListInk(0, 90, 90); // dark teal
const QColor kListBack(252, 252, 247);
const QColor kFactBack(221, 236, 250); // light blue
const QColor kFactInk(0, 115, 55);
const QString kFactFont = QStringLiteral("Arial");

// Everything created here is a child of Picture10, so the rectangles after the panel's own are
// relative to the panel.
void createTafsirPanel(QWidget* area, ResultsControls& c) {
    c.Picture10 = place(new PictureBox(area), "Picture10", {50, 1920, 6735, 2850});
    for (int i = 0; i < 2; ++i)
        c.Text2[i] = createTafsirPane(c.Picture10, i);

    // The title is centred on the panel: the layout centres its 3010 twips.
    c.Label1 = place(new QLabel(tafsirName(0), c.Picture10), "Label1",
                     {1862.5, 45, kTafsirTitleWidth, 375});
    c.Label1->setFont(tafsirTitleFont());
    c.Label1->setAlignment(Qt::AlignCenter);
    setControlColours(c.Label1, Qt::transparent, kDarkGreen);
    // Label2 ends 20 twips before the title: 102.5 + 1740 = 1842.5, and the title starts at
    // 1862.5. layOutAcross keeps the same 20-twip gap when it moves the title.
    c.Label2 = place(new QLabel(c.Picture10), "Label2", {102.5, 120, 1740, 270});
    c.Label2->setFont(controlFont(kFactFont, 11.25, true));
    // In a right-to-left widget a plain AlignRight means the left edge; AlignAbsolute makes it
    // mean the right edge, next to the title.
    c.Label2->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    setControlColours(c.Label2, Qt::transparent, Qt::red);

    // The tabs lie over the titles when the panel is narrow.
    c.Pic[0] = createTafsirTab(c.Picture10, 0, 5100);
    // These lefts hold only until the first layout; layOutAcross places the tabs from the pane's
    // right edge.
    c.Pic[1] = createTafsirTab(c.Picture10, 1, 3595);
}

// The picture is stretched to the fixed 375 by 705 twip cap, so any source size fills it.
QLabel* endCap(QWidget* bar, const char* name, double left, const QPixmap& picture) {
    auto* image = place(new QLabel(bar), name, {left, 15, 375, 705});
    image->setPixmap(picture);
    image->setScaledContents(true);
    return image;
}

void createFactBar(QWidget* area, ResultsControls& c) {
    c.Picture2 = place(new PictureBox(area), "Picture2", {120, 5280, 6495, 735});
    // The right cap's left edge is 6120, and 6120 + 375 = 6495, the bar's width, so it ends flush
    // with the bar's right edge.
    c.Image1 = endCap(c.Picture2, "Image1", 6120, pictures::barEndRight());
    c.Image2 = endCap(c.Picture2, "Image2", 0, pictures::barEndLeft());
    // Right to left on the bar: name, place, verses, words, letters, order.
    struct Fact {
        int index;
        double left;
        double width;
    };
    // Each entry gives a lab index, not a screen slot. The lefts fall from 5160 to 360, so lab(0)
    // stands at the right and lab(2) at the left.
    const Fact facts[] = {{0, 5160, 900}, {5, 4320, 780}, {1, 3420, 840},
                          {3, 2520, 840}, {4, 1500, 960}, {2, 360, 1080}};
    // Indexed by lab index for the object names; static so the pointers stay valid after this call
    // returns.
    static const char* const names[] = {"lab(0)", "lab(1)", "lab(2)", "lab(3)",
                                        "lab(4)", "lab(5)", "lab(6)"};
    for (const Fact& f : facts) {
        QLabel* l = place(new QLabel(c.Picture2), names[f.index], {f.left, 60, f.width, 615});
        l->setAlignment(Qt::AlignCenter);
        l->setFont(controlFont(kFactFont, 8.25, true));
        l->setAutoFillBackground(true);
        setControlColours(l, kFactBack, kFactInk);
        // Stored by index, not by loop order, so lab(i) is always fact i wherever it stands on the
        // bar.
        c.lab[f.index] = l;
    }
    // The seventh label is zero-sized and hidden, so no slot of lab is left null.
    c.lab[6] = place(new QLabel(c.Picture2), names[6], {0, 0, 0, 0});
    c.lab[6]->hide();
}

} // namespace

ResultsControls createResultsControls(QWidget* area) {
    ResultsControls c;
    // Right-aligned text, in its design rectangle at the top left of the area.
    c.Text1 = place(new TextBox(area, Qt::AlignRight), "Text1", {50, 0, 7935, 1815});
    c.Text1->setFont(controlFont(QStringLiteral("Traditional Arabic"), 20.25, true));
    setControlColours(c.Text1, kVerseBack, kVerseInk);
    c.Text1->setAccessibleName(QStringLiteral("الآية"));
    createTafsirPanel(area, c);
    createFactBar(area, c);

    // The model is owned by the area; both lists show its rows, so their row numbers match.
    c.hits = new HitsModel(area);
    // Its left edge, 6235, plus its width, 2295, leaves 50 twips to a design width of 8580;
    // layOutAcross keeps that 50-twip margin.
    c.List1 = place(new HitList(c.hits, area), "List1", {6235, 0, 2295, 6129});
    // Right to left, so each entry's mark box stands at its right.
    c.List1->setLayoutDirection(Qt::RightToLeft);
    c.List1->setAccessibleName(QStringLiteral("نتائج البحث"));
    c.List1->setFont(controlFont(kFactFont, 11.25, true));
    setControlColours(c.List1, kListBack, kListInk);
    c.List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every entry is one line: the list need not measure thousands of them.
    c.List1->setUniformItemSizes(true);
    // QWidget::setStyle does not take ownership, so the style is parented to the list and freed
    // with it.
    c.List1->setStyle(new ResultListStyle(c.List1));
    c.List1->setItemDelegate(new HitRowDelegate(c.List1));

    // Tab reads right to left: the results list, then the verse beside it,
    // the tafsir tabs and the pane under them.
    QWidget* const order[] = {c.List1, c.Text1, c.Pic[0], c.Pic[1], c.Text2[0], c.Text2[1]};
    // Starts at 1 because setTabOrder links each widget to the one before it.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Zero-sized and hidden; it reads the same rows through HitVerseIds, so its row i is the
    // VerseId of List1's row i.
    c.List2 = place(new HitList(new HitVerseIds(c.hits), area), "List2", {0, 0, 0, 0});
    c.List2->hide();

    // Never shown; its pixmap is the texture that layOutResults tiles and backgroundTexture
    // returns.
    c.Picture1 = place(new QLabel(area), "Picture1", {0, 0, 750, 750});
    c.Picture1->setPixmap(pictures::backgroundTexture());
    c.Picture1->hide();
    return c;
}

} // namespace orvanta
