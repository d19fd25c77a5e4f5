#include "orvanta/search/word_search.h"

#include "orvanta/search/harakat.h"
#include "orvanta/search/result_entries.h"
#include "orvanta/search/results_file_writer.h"
#include "orvanta/search/search_state.h"
#include "orvanta/search/search_surface.h"
#include "orvanta/store/verse_record_reader.h"

#include <optional>

namespace orvanta {

namespace {

class RunningSearch {
public:
    RunningSearch() { programState().WordSearchRunning = true; }
    ~RunningSearch() { programState().WordSearchRunning = false; }
    RunningSearch(const RunningSearch&) = delete;
    RunningSearch& operator=(const RunningSearch&) = delete;
};

// Scans the verse file, writing the hits; false when writing failed.
bool scan(const SearchRequest& request, SearchSurface& surface, const QString& verseFile,
          ResultsFileWriter& writer) {
    const bool withDiacritics = request.Check1 == 1;
    int scannedCount = 0;
    int hitCount = 0;
    VerseRecordReader reader;
    reader.open(verseFile);
    VerseRecord record;
    while (reader.next(record)) {
        surface.yieldToEvents();
        surface.DrawSearchProgress(++scannedCount);
        const bool inScope = InScope(request, record.JuzNo);
        if (withDiacritics) {
            DiacriticsMode = 1;
            if (inScope && record.AyahText.contains(request.Text1) && !writer.append(record))
                return false;
        } else if (inScope && BareText(record.AyahText).contains(request.Text1)) {
            if (!writer.append(record))
                return false;
            surface.yieldToEvents();
            ++hitCount;
            surface.showHitCount(hitCount);
        }
    }
    return true;
}

} // namespace

QString searchResultsText(int count) {
    return kSearchResultsText + u' ' + QString::number(count);
}

bool wordSearchRunning() {
    return programState().WordSearchRunning;
}

SearchOutcome runWordSearch(const SearchRequest& request, SearchSurface& surface,
                            const QString& verseFile, const QString& resultsFile) {
    if (wordSearchRunning())
        return {SearchEnd::Ignored, 0};
    std::optional<RunningSearch> runningSearch(std::in_place);

    surface.yieldToEvents();
    SearchWord = request.Text1;
    surface.prepareWindows();
    surface.showStatus(kSearchWaitText);
    if (request.Check1 != 1)
        SearchWord = bareSearchWord(request.Text1);

    ResultsFileWriter writer;
    bool saved = writer.open(resultsFile);
    surface.clearLists();
    saved = saved && scan(request, surface, verseFile, writer);
    saved = saved && writer.commit();
    if (!saved) {
        writer.cancel();
        surface.showStatus(kResultsNotSavedText);
        surface.restoreDialog();
        runningSearch.reset();
        surface.reportNotSaved(kResultsNotSavedText);
        return {SearchEnd::NotSaved, 0};
    }

    const ResultEntries entries = readResultEntries(resultsFile);
    surface.addHits(entries.texts, entries.verseIds);
    if (!entries.texts.isEmpty())
        surface.showFirstHit();
    surface.showStatus(searchResultsText(static_cast<int>(entries.texts.size())));
    surface.restoreDialog();
    return {SearchEnd::Done, static_cast<int>(entries.texts.size())};
}

} // namespace orvanta
