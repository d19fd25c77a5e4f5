/*
 * Shows a chosen page through the shared build runner. build switches to view mode 1 and widens
 * the page text, then slides the panel. Only when the slide completes does showPage read Combo4
 * and fill the text. A build broken off during the slide shows nothing.
 */
#include "orvanta/browser/page_view.h"

#include "common/numeric_value.h"
#include "common/twips_geometry.h"
#include "orvanta/browser/browser_window.h"
#include "orvanta/browser/build_runner.h"
#include "orvanta/browser/page_text.h"
#include "orvanta/browser/slide_panel.h"
#include "orvanta/shell/font_settings.h"
#include "orvanta/shell/picture_box.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/store/verse_file.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace orvanta {

namespace {

// At 24 twips per step, the panel slide takes 0.4 s.
constexpr qint64 kSlideMilliseconds = 400;
constexpr double kSlideStep = 24; // twips per step

} // namespace

PageView::PageView(BrowserWindow* window, BuildRunner* builds) : window_(window), builds_(builds) {}

void PageView::showChosenPage() {
    builds_->run([this] { build(); });
}

void PageView::build() {
    const BrowserControls& c = window_->controls();
    window_->setViewMode(1);
    common::setTwipsWidth(c.Text1, window_->ScaleWidth() - 6);
    // A false return from the slide means this build was broken off, so the page is not shown.
    if (slide())
        showPage();
}

bool PageView::slide() {
    const BrowserControls& c = window_->controls();
    // The clearing step is handed to slidePanel, which empties the page text, the verse index, the
    // status line, the tafsir label and both tafsir panes.
    return slidePanel(builds_, c.Picture2_0, kSlideStep, kSlideMilliseconds, [&c] {
        c.Label6->clear();
        c.Text1->setText(QString());
        c.List1->clear();
        c.Label4->clear();
        c.Text2[0]->setText(QString());
        c.Text2[1]->setText(QString());
    });
}

void PageView::showPage() {
    const BrowserControls& c = window_->controls();
    // The panel loses its frame and stays pinned at the top.
    c.Picture2_0->setBorderStyle(0);
    common::setTwipsTop(c.Picture2_0, 0);
    c.Picture10->show();
    c.Text1->show();
    c.List1->show();
    common::setTwipsHeight(c.Text1,
                           window_->ScaleHeight() - common::twipsHeight(c.Picture2_0) - 10);

    // Combo4 is read only after the slide, so the page chosen last is the one shown.
    const QString page = c.Combo4->currentText();
    c.Text1->setText(pageText(verseFilePath(), common::numericValue(page)));
    // The font settings are loaded before ApplyTextFont at the end, after the text is set.
    LoadFontSettings();
    c.Label4->setText(QStringLiteral("هذه الصفحة رقم ") + page);
    window_->ApplyTextFont();
}

} // namespace orvanta
