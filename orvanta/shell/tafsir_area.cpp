/*
 * Builds and switches the two tafsir panes and their tabs. Index 0 is the first tafsir, and any
 * other index is taken as the second. Panes and tabs carry the tafsir's name as their tooltip,
 * which visibleTafsirName and showTafsirPane read back as the name to show.
 */
#include "orvanta/shell/tafsir_area.h"

#include "orvanta/shell/control_style.h"
#include "orvanta/shell/picture_box.h"
#include "orvanta/shell/shared_pictures.h"
#include "orvanta/shell/text_box.h"

#include <QLabel>
#include <QPainter>

namespace orvanta {

namespace {

const QColor kLightGreen(226, 243, 226);
const QColor kDarkGreen(0, 80, 40);

} // namespace

QString tafsirName(int i) {
    return i == 0 ? QStringLiteral("تفسير الجلالين") : QStringLiteral("التفسير الميسر");
}

TextBox* createTafsirPane(QWidget* area, int i) {
    auto* pane = place(new TextBox(area, Qt::AlignRight), i == 0 ? "Text2(0)" : "Text2(1)",
                       {0, 430, 6615, 2415});
    pane->setToolTip(tafsirName(i));
    pane->setAccessibleName(tafsirName(i));
    pane->setFont(controlFont(QStringLiteral("Traditional Arabic"), 15.75, true));
    if (i == 0) {
        setControlColours(pane, kLightGreen, kDarkGreen);
    } else {
        setControlColours(pane, kDarkGreen, Qt::white);
        // Hiding the pane here counts as an explicit hide, so TextBox::setText puts off laying out
        // its text until the tab shows the pane.
        pane->hide();
    }
    return pane;
}

PictureBox* createTafsirTab(QWidget* area, int i, double left) {
    auto* tab = place(new PictureBox(area), i == 0 ? "Pic(0)" : "Pic(1)", {left, 0, 1500, 450});
    // The transparent back colour lets the area show through the picture's rounded corners.
    tab->setBackColor(Qt::transparent);
    const QPixmap picture = i == 0 ? pictures::tafsirTab1() : pictures::tafsirTab2();
    // The picture is stretched to the tab's whole rect and painted once onto the canvas, where it
    // stays.
    QPainter(&tab->canvas()).drawPixmap(tab->rect(), picture);
    tab->setToolTip(tafsirName(i));
    tab->setCursor(Qt::PointingHandCursor);
    tab->actAsButton(tafsirName(i), QAccessible::PageTab);
    return tab;
}

QString visibleTafsirName(const TextBox* const panes[2]) {
    return (panes[1]->isHidden() ? panes[0] : panes[1])->toolTip();
}

void showTafsirPane(TextBox* const panes[2], QLabel* caption, int i) {
    // The caption takes the pane's tooltip, the tafsir's name, or is cleared when the pane has no
    // text.
    caption->setText(panes[i]->text().isEmpty() ? QString() : panes[i]->toolTip());
    panes[i]->show();
    // 1 - i picks the other pane only for i of 0 or 1.
    panes[1 - i]->hide();
}

} // namespace orvanta
