/*
 * Stands in for the finder window by appending what the search asks of it to public lists, which
 * tests then compare. enterSearchMode clears the rows and the shown flag. yieldToEvents counts
 * each yield, then runs the onYield callback, the point where tests act mid-search.
 */
#include "fake_finder_view.h"

namespace velisar {

void FakeFinderView::yieldToEvents() {
    ++yields;
    // onYield may be empty, in which case the yield only counts.
    if (onYield)
        onYield();
}

void FakeFinderView::enterSearchMode() {
    calls.append(QStringLiteral("enter"));
    rows.clear();
    listShown = false;
}

void FakeFinderView::showProgress(const SearchProgress& pass) {
    progress.append(pass.text());
}

void FakeFinderView::addResultRow(const QString& entry) {
    calls.append(QStringLiteral("row"));
    rows.append(entry);
}

void FakeFinderView::leaveSearchMode(const QString& textBoxText) {
    calls.append(QStringLiteral("leave:") + textBoxText);
    textBox = textBoxText;
}

void FakeFinderView::showResults(const QString& countText) {
    calls.append(QStringLiteral("results:") + countText);
    listShown = true;
}

void FakeFinderView::showNothingFound(const QString& query, const VelisarMessage& message) {
    calls.append(QStringLiteral("nothingFound:") + query);
    textBox = query;
    messages.append(message);
}

} // namespace velisar
