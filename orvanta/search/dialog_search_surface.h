#pragma once

#include "orvanta/search/search_surface.h"
#include "orvanta/shell/first_frame_hold.h"

#include <QPointer>

namespace orvanta {

class FindDialog;
class ResultsWindow;

// The windows a search started from the search dialog drives: the dialog's
// status line, progress bar and close button, the results window's lists and
// verse view.
class DialogSearchSurface : public SearchSurface {
public:
    DialogSearchSurface(FindDialog* dialog, ResultsWindow* results);

    void yieldToEvents() override;
    void prepareWindows() override;
    void DrawSearchProgress(int scannedCount) override;
    void showStatus(const QString& text) override;
    void showHitCount(int hitCount) override;
    void clearLists() override;
    void addHits(const ResultEntries& entries) override;
    void showFirstHit() override;
    void restoreDialog() override;
    void reportNotSaved(const QString& text) override;

private:
    // Either window may be gone when the program ends during a search.
    QPointer<FindDialog> dialog_;
    QPointer<ResultsWindow> results_;
    // The windows emptied for the search are not painted emptied in its
    // first frame.
    FirstFrameHold firstFrame_;
};

} // namespace orvanta
