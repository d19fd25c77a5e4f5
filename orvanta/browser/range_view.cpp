/*
 * Narrows a surah to a verse range with three combos and runs the range build behind the search
 * button. The build slides the choice panel up in two timed phases. It then reads the verse file
 * once, handing each record the range accepts to a RangeTextBuilder while Label4 counts them. The
 * result fills the verse index and Text1, after which VerseIndex marks the first verse and shows
 * its tafsir. At each yield the runner may stop the build, and the build then changes nothing
 * more.
 */
#include "orvanta/browser/range_view.h"

#include "common/numeric_value.h"
#include "common/twips_geometry.h"
#include "orvanta/browser/browser_window.h"
#include "orvanta/browser/build_runner.h"
#include "orvanta/browser/range_choice.h"
#include "orvanta/browser/range_text.h"
#include "orvanta/browser/slide_panel.h"
#include "orvanta/browser/verse_index.h"
#include "orvanta/shell/message_box.h"
#include "orvanta/shell/picture_box.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/store/surah_info.h"
#include "orvanta/store/verse_file.h"
#include "orvanta/store/verse_record_reader.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace orvanta {

namespace {

// Used twice: Combo1's text is compared with it, and it is the text of the refusal message.
const QString kChooseSurah = QStringLiteral("حدد السورة");
// The first phase only clears the window; the second shows its parts.
constexpr qint64 kPhaseAMilliseconds = 10;
// Steps are in twips. A phase keeps stepping until its milliseconds have passed on the phase
// clock, so the distance covered depends on how many steps fit in that time.
constexpr double kPhaseAStep = 24;
constexpr qint64 kPhaseBMilliseconds = 100;
constexpr double kPhaseBStep = 50;

} // namespace

RangeView::RangeView(BrowserWindow* window, BuildRunner* builds, VerseIndex* index)
    : window_(window), builds_(builds), index_(index) {}

void RangeView::Combo1_Click() {
    const BrowserControls& c = window_->controls();
    c.Combo2->clear();
    LoadSurahInfo(qint16(c.Combo1->currentIndex() + 1));
    c.Combo2->addItems(firstVerseEntries(offeredVerseCount(SurahInfo().VerseCountText)));
    if (c.Combo2->count() >= 1) {
        c.Combo2->setCurrentIndex(0);
        // Called directly so that Combo3 is rebuilt for the new first verse, which leaves the
        // whole offered surah as the range.
        Combo2_Click();
    }
}

void RangeView::Combo2_Click() {
    const BrowserControls& c = window_->controls();
    c.Combo3->clear();
    c.Combo3->addItems(lastVerseEntries(c.Combo2->currentIndex(), c.Combo2->count()));
    if (c.Combo3->count() >= 1)
        c.Combo3->setCurrentIndex(c.Combo3->count() - 1);
}

void RangeView::Command4_Click() {
    window_->flattenButtons();
    const BrowserControls& c = window_->controls();
    // A refusal changes nothing else, and leaves a running build alone. Text
    // typed into the box is no choice of a surah either.
    if (c.Combo1->currentText() == kChooseSurah || c.Combo1->currentIndex() < 0) {
        showMessageBox(window_, kRefusalTitle, kChooseSurah);
        return;
    }
    QCursor::setPos(QCursor::pos() + QPoint(50, 50));
    builds_->run([this] { build(); });
}

void RangeView::build() {
    window_->setViewMode(0);
    matchCount_ = 0;
    if (slide())
        scan();
}

bool RangeView::slide() {
    const BrowserControls& c = window_->controls();
    const bool cleared = slidePanel(builds_, c.Picture2_0, kPhaseAStep, kPhaseAMilliseconds, [&c] {
        c.Text2[0]->setText(QString());
        c.Text2[1]->setText(QString());
        c.Label6->clear();
        c.Text1->setText(QString());
    });
    if (!cleared)
        return false;
    const bool shown = slidePanel(builds_, c.Picture2_0, kPhaseBStep, kPhaseBMilliseconds, [&c] {
        c.Picture10->show();
        c.Text1->show();
        c.List1->show();
        c.Label4->setText(QStringLiteral("فضلا انتظر قليلا"));
    });
    if (!shown || !builds_->yield())
        return false;
    window_->Form_Resize();
    // The slide stops raising the panel once its top is 30 twips or less, so this snaps it flush.
    // A top of 40 becomes 16 after one 24-twip step, then 0 here.
    if (common::twipsTop(c.Picture2_0) != 0) {
        c.Picture2_0->setBorderStyle(0);
        common::setTwipsTop(c.Picture2_0, 0);
    }
    return true;
}

void RangeView::scan() {
    const BrowserControls& c = window_->controls();
    // The range is taken once, as the choice stands when the reading
    // starts: a choice changed while the verses are read changes the combos
    // only, never the header, the caption or the index of this build.
    const int chosen = c.Combo1->currentIndex();
    const int surahNo = chosen + 1;
    const QString surahName = c.Combo1->itemText(chosen);
    const QString verseCount = c.Combo2->itemText(c.Combo2->count() - 1);
    RangeTextBuilder range(surahNo, common::numericValue(c.Combo2->currentText()),
                           common::numericValue(c.Combo3->currentText()), verseCount);
    VerseRecordReader reader;
    // If the file cannot be opened, the build goes on with no verses added.
    if (reader.open(verseFilePath())) {
        VerseRecord record;
        while (reader.next(record)) {
            // Records outside the range are skipped without a yield, so only a match gives the
            // runner a chance to stop the build.
            if (!range.matches(record))
                continue;
            // A break-off here returns before the index and Text1 are filled, and Label4 keeps the
            // count reached.
            if (!builds_->yield())
                return;
            matchCount_ += 1;
            c.Label4->setText(QStringLiteral("انتظر قليلا  ") + QString::number(matchCount_));
            range.add(record);
        }
        reader.close();
    }

    c.Label4->setText(QStringLiteral("سورة ") + surahName);
    {
        // Blocking List1's signals keeps currentRowChanged from calling VerseIndex::List1_Click
        // for every row while the list is rebuilt.
        const QSignalBlocker block(c.List1);
        c.List1->clear();
        c.List1->addItems(range.verseNumbers());
        if (c.List1->count() >= 1)
            c.List1->setCurrentRow(0);
    }
    // Text1 must be filled before showSelectedVerse, which looks for the chosen verse's marker in
    // Text1's text.
    c.Text1->setText(range.text());
    if (c.List1->count() >= 1)
        index_->showSelectedVerse();
}

} // namespace orvanta
