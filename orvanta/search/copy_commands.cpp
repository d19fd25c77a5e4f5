/*
 * Wires the results window's copy menu to four commands. Each gathers text from the verse box, the
 * tafsir panes or the checked hits, puts it on the system clipboard and confirms with a message
 * box. The marked hits are read from the results file in List2's order. An empty verse box, or no
 * marked hit found, gives a refusal message and leaves the clipboard unchanged.
 */
#include "orvanta/search/copy_commands.h"

#include "orvanta/search/copy_texts.h"
#include "orvanta/search/hit_list.h"
#include "orvanta/search/results_window.h"
#include "orvanta/shell/message_box.h"
#include "orvanta/shell/switch_keyboard.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/store/user_files.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace orvanta {

namespace {

void putOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace

CopyCommands::CopyCommands(ResultsWindow* window, KeyboardLayouts& layouts)
    : QObject(window), window_(window), layouts_(&layouts) {
    const ResultsMenu& menu = window->menu();
    window->connectCommand(menu.coa, [this] { coa(); });
    window->connectCommand(menu.cot, [this] { cot(); });
    window->connectCommand(menu.cop_2, [this] { cop_2(); });
    window->connectCommand(menu.cop_3, [this] { cop_3(); });
}

void CopyCommands::coa() {
    // Here the input switch comes before the empty check, so a refusal still switches input. cot
    // and copyMarked switch only once there is something to copy.
    SwitchKeyboard(*layouts_, u"a");
    const QString verse = window_->controls().Text1->text();
    if (verse.isEmpty()) {
        showMessageBox(window_, kRefusalTitle, kNothingToCopyText);
        return;
    }
    putOnClipboard(verse);
    showMessageBox(window_, kProgramTitle, verseCopiedText());
}

void CopyCommands::cot() {
    const ResultsControls& c = window_->controls();
    const QString verse = c.Text1->text();
    if (verse.isEmpty()) {
        showMessageBox(window_, kRefusalTitle, kNothingToCopyText);
        return;
    }
    SwitchKeyboard(*layouts_, u"a");
    const VisibleTafsir visible{!c.Text2[0]->isHidden(), !c.Text2[1]->isHidden()};
    putOnClipboard(shownVerseWithTafsir(verse, c.Text2[0]->text(), c.Text2[1]->text(), visible));
    showMessageBox(window_, kProgramTitle, verseAndTafsirCopiedText());
}

void CopyCommands::cop_2() {
    copyMarked(false);
}

void CopyCommands::cop_3() {
    copyMarked(true);
}

void CopyCommands::copyMarked(bool withTafsir) {
    const ResultsControls& c = window_->controls();
    QStringList markedIds;
    // Checked entries are gathered top to bottom, the order copyMarkedVerses needs to read the
    // results file in one pass.
    for (int i = 0; i < c.List2->count(); ++i) {
        if (c.List2->checkState(i) == Qt::Checked)
            markedIds.append(c.List2->text(i));
    }
    const VisibleTafsir visible{!c.Text2[0]->isHidden(), !c.Text2[1]->isHidden()};
    const MarkedVersesCopy copy =
        copyMarkedVerses(resultsFilePath(), markedIds, withTafsir, visible);
    // Nothing found in the results file (none marked, or the file gone) is
    // nothing copied: the clipboard keeps what it holds.
    if (copy.count < 1) {
        showMessageBox(window_, kRefusalTitle, kNothingMarkedText);
        return;
    }
    SwitchKeyboard(*layouts_, u"a");
    putOnClipboard(copy.text);
    // The count in the message is the number of hits found in the file, which may be fewer than
    // the entries checked.
    showMessageBox(window_, kProgramTitle,
                   withTafsir ? markedVersesAndTafsirCopiedText(copy.count)
                              : markedVersesCopiedText(copy.count));
}

} // namespace orvanta
