/*
 * Runs one word search. A guard object raises the shared running flag for as long as it lives.
 * scan walks the verse records through a cached scope check and a byte-level word matcher, and
 * appends each hit to the results file writer. runWordSearch then commits the file, reads it back
 * and fills the surface's lists. Because the scan yields to events before every record, the
 * running flag is what stops a second search from starting meanwhile. Any failure to open, append
 * or commit cancels the writer, and nothing is read back.
 */
#include "orvanta/search/word_search.h"

#include "common/cp1256.h"
#include "orvanta/search/harakat.h"
#include "orvanta/search/result_entries.h"
#include "orvanta/search/results_file_writer.h"
#include "orvanta/search/search_state.h"
#include "orvanta/search/search_surface.h"
#include "orvanta/search/verse_word_match.h"
#include "orvanta/store/verse_record_reader.h"

#include <optional>

namespace orvanta {

namespace {

// Raises the running flag while it lives; copying is deleted, so only the one object that raised
// the flag clears it.
class RunningSearch {
public:
    RunningSearch() { programState().WordSearchRunning = true; }
    ~RunningSearch() { programState().WordSearchRunning = false; }
    RunningSearch(const RunningSearch&) = delete;
    RunningSearch& operator=(const RunningSearch&) = delete;
};

// Whether a record is in the search's scope. Its juz changes only every few
// hundred records, so the answer for the last one is kept.
class ScopeCheck {
public:
    explicit ScopeCheck(const SearchRequest& request) : request_(request) {}
    bool operator()(QByteArrayView juzNo) {
        // The raw bytes of the juz field are compared, so decoding and parsing run only when the
        // juz changes; the first record always computes.
        if (!known_ || juzNo != juzNo_) {
            juzNo_ = juzNo.toByteArray();
            inScope_ = InScope(request_, common::cp1256::decode(juzNo));
            known_ = true;
        }
        return inScope_;
    }

private:
    const SearchRequest& request_;
    QByteArray juzNo_;
    bool known_ = false;
    bool inScope_ = false;
};

// Scans the verse file, writing the hits; false when writing failed.
bool scan(const SearchRequest& request, SearchSurface& surface, const QString& verseFile,
          ResultsFileWriter& writer) {
    const bool withDiacritics = request.Check1 == 1;
    VerseWordMatch holdsWord(request.Text1, withDiacritics);
    ScopeCheck inScope(request);
    int scannedCount = 0;
    int hitCount = 0;
    VerseRecordReader reader;
    reader.open(verseFile);
    VerseRecordLines record;
    while (reader.nextLines(record)) {
        surface.yieldToEvents();
        surface.DrawSearchProgress(++scannedCount);
        const bool hit = inScope(record.JuzNo()) && holdsWord(record.AyahText());
        // With diacritics, each record sets DiacriticsMode to 1 and hits are appended silently;
        // without, each hit also yields and updates the running count.
        if (withDiacritics) {
            DiacriticsMode = 1;
            // A failed append ends the scan at once; runWordSearch then cancels the writer.
            if (hit && !writer.append(record))
                return false;
        } else if (hit) {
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
    // Kept in an optional so the failure path can clear the running flag before the message box is
    // shown; on success the flag clears on return, after restoreDialog.
    std::optional<RunningSearch> runningSearch(std::in_place);

    surface.yieldToEvents();
    SearchWord = request.Text1;
    surface.prepareWindows();
    surface.showStatus(kSearchWaitText);
    // The word is kept as typed until the wait status is up, then replaced by its bare form for a
    // search without diacritics.
    if (request.Check1 != 1)
        SearchWord = bareSearchWord(request.Text1);

    ResultsFileWriter writer;
    // saved chains the steps: a failed open skips the scan and the commit, and the lists are
    // emptied either way.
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

    // The lists come from the file as committed, not from the records the scan matched, so the
    // count shown is the number of entries read back.
    const ResultEntries entries = readResultEntries(resultsFile);
    surface.addHits(entries);
    if (!entries.isEmpty())
        surface.showFirstHit();
    surface.showStatus(searchResultsText(static_cast<int>(entries.size())));
    surface.restoreDialog();
    return {SearchEnd::Done, static_cast<int>(entries.size())};
}

} // namespace orvanta
