/*
 * Adapts the generic search surface to the search dialog and the results window, forwarding each
 * call to whichever of the two still exists. prepareWindows and restoreDialog bracket a search.
 * The first holds both windows' first frame before emptying them, and the second releases it
 * before the dialog is restored.
 */
#include "orvanta/search/dialog_search_surface.h"

#include "orvanta/search/find_dialog.h"
#include "orvanta/search/results_window.h"
#include "orvanta/search/search_progress_box.h"
#include "orvanta/search/word_search.h"
#include "orvanta/shell/message_box.h"

#include <QCoreApplication>

namespace orvanta {

DialogSearchSurface::DialogSearchSurface(FindDialog* dialog, ResultsWindow* results)
    : dialog_(dialog), results_(results) {}

void DialogSearchSurface::yieldToEvents() {
    // Runs pending events in place, so a search loop calling this keeps the windows responsive and
    // may find them closed afterwards.
    QCoreApplication::processEvents();
}

void DialogSearchSurface::prepareWindows() {
    firstFrame_.hold({results_, dialog_});
    if (results_)
        results_->ClearVerseView();
    if (dialog_)
        dialog_->prepareForSearch();
}

void DialogSearchSurface::DrawSearchProgress(int scannedCount) {
    if (dialog_)
        dialog_->controls().Picture1->DrawSearchProgress(scannedCount);
}

void DialogSearchSurface::showStatus(const QString& text) {
    if (dialog_)
        dialog_->showStatus(text);
}

void DialogSearchSurface::showHitCount(int hitCount) {
    if (dialog_)
        dialog_->showLiveHitCount(hitCount);
}

void DialogSearchSurface::clearLists() {
    if (results_)
        results_->clearResultLists();
}

void DialogSearchSurface::addHits(const ResultEntries& entries) {
    if (results_)
        results_->addResults(entries);
}

void DialogSearchSurface::showFirstHit() {
    if (results_)
        results_->showFirstResult();
}

void DialogSearchSurface::restoreDialog() {
    firstFrame_.release();
    if (dialog_)
        dialog_->restoreAfterSearch();
}

void DialogSearchSurface::reportNotSaved(const QString& text) {
    showMessageBox(dialog_, kRefusalTitle, text);
}

} // namespace orvanta
