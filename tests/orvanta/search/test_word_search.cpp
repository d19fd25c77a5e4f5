/*
 * Runs runWordSearch over the fixture's built verse file against a RecordingSurface that logs
 * every window call. Each test then checks the results file, the listed entries, the status texts,
 * the progress counts, the yields and the shared state afterward: SearchWord, DiacriticsMode,
 * wordSearchRunning and SurahInfo. The expected hits come from the fixture's expectedHits, and the
 * results file is compared byte for byte with recordBytes of those hits. Before each test, init
 * calls startFreshRun and removes the results file "find" in a temporary folder that all tests
 * share. Further tests start a second search during a scan, make the results location unwritable
 * or too small, remove the verse file, and check how readResultEntries names surahs.
 */
#include "orvanta/search/result_entries.h"
#include "orvanta/search/search_state.h"
#include "orvanta/search/search_surface.h"
#include "orvanta/search/word_search.h"
#include "orvanta/store/surah_info.h"
#include "search_fixture.h"
#include "tests/orvanta/fresh_run.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace orvanta;

namespace {

// Writes down everything a search asks of its windows.
class RecordingSurface : public SearchSurface {
public:
    // One name per call, with consecutive status calls collapsed (see showStatus), so tests can
    // compare the whole sequence of window steps.
    QStringList calls; // in order; progress and yields are counted apart
    QStringList statuses;
    QList<int> progress;
    int yields = 0;
    QStringList texts;
    QStringList ids;
    QString reported;
    // Lets a test run code from inside the search's scan; searchDuringASearchIsIgnored uses it to
    // start a second search at the 3000th yield.
    std::function<void()> onYield;

    void yieldToEvents() override {
        ++yields;
        if (onYield)
            onYield();
    }
    void prepareWindows() override { calls << QStringLiteral("prepare"); }
    // Keeps each count the search reports; searches() expects 6236 entries running from 1 to 6236.
    void DrawSearchProgress(int count) override { progress << count; }
    // Routes through showStatus with searchResultsText, so hit counts land in statuses like any
    // other text.
    void showHitCount(int count) override { showStatus(searchResultsText(count)); }
    void showStatus(const QString& text) override {
        statuses << text;
        // A run of status texts logs a single "status" in calls, while statuses keeps every text;
        // the per-hit counts of a live search therefore show as one entry.
        if (calls.isEmpty() || calls.last() != QStringLiteral("status"))
            calls << QStringLiteral("status");
    }
    // Empties texts and ids, so they end holding only what was added after this search's clear.
    void clearLists() override {
        calls << QStringLiteral("clear");
        texts.clear();
        ids.clear();
    }
    void addHits(const ResultEntries& entries) override {
        calls << QStringLiteral("add");
        texts << entries.texts();
        ids << entries.verseIds();
    }
    void showFirstHit() override { calls << QStringLiteral("first"); }
    void restoreDialog() override { calls << QStringLiteral("restore"); }
    void reportNotSaved(const QString& text) override {
        calls << QStringLiteral("report");
        reported = text;
    }
};

// Builds a request in field order: word, Check1 (1 means searching with diacritics in these
// tests), scope, then Combo1 to Combo3. The default combos count for nothing under WholeMushaf.
SearchRequest request(const QString& word, int check1 = 0,
                      SearchScope scope = SearchScope::WholeMushaf, const QString& combo1 = "1",
                      const QString& combo2 = "1", const QString& combo3 = "2") {
    return {word, check1, scope, combo1, combo2, combo3};
}

} // namespace

class TestWordSearch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void searches_data();
    void searches();
    void wordTwiceInOneVerse();
    void noHits();
    void twoSearchesInARow();
    void diacriticsModeOnlySetByADiacriticsSearch();
    void searchDuringASearchIsIgnored();
    void resultsLocationNotWritable();
    void failedWriteNeverReadBack();
    void verseFileMissing();
    void readBackOfSurahNumbers_data();
    void readBackOfSurahNumbers();

private:
    // Lives as long as the test object, so every test's results file is "find" in the same folder.
    QTemporaryDir dir_;
    QString results_;
};

void TestWordSearch::init() {
    startFreshRun();
    results_ = dir_.filePath(QStringLiteral("find"));
    // Removed so each test starts with no results from an earlier test; noHits and
    // readBackOfSurahNumbers write one on purpose.
    QFile::remove(results_);
}

void TestWordSearch::searches_data() {
    // hits is the exact count expectedHits must give; -1 only demands at least one hit. searchWord
    // is the SearchWord expected after the run.
    QTest::addColumn<SearchRequest>("request");
    QTest::addColumn<int>("hits");
    QTest::addColumn<QString>("searchWord");
    const auto one = SearchScope::OneJuz;
    const auto range = SearchScope::JuzRange;
    const QString allah = QStringLiteral("الله");
    // The verse file stores this order of marks; wordTwiceInOneVerse counts this form in a verse's
    // text.
    const QString allahMarked = QStringLiteral("الل\u0651\u064Eه"); // shadda before fatha
    QTest::newRow("frequent word") << request(allah) << 1745 << allah;
    QTest::newRow("rare word") << request(QStringLiteral("زيتونة")) << 1
                               << QStringLiteral("زيتونة");
    QTest::newRow("with diacritics") << request(allahMarked, 1) << 1745 << allahMarked;
    // The marks stay in the searched text but not in the verse text.
    QTest::newRow("marked word without diacritics") << request(allahMarked) << 0 << allah;
    // Only verses holding the exact unmarked letters.
    QTest::newRow("bare word with diacritics")
        << request(QStringLiteral("موسى"), 1) << 115 << QStringLiteral("موسى");
    // Bare matching finds 131 verses, 16 more than the 115 found by matching with diacritics.
    QTest::newRow("same word without diacritics")
        << request(QStringLiteral("موسى")) << 131 << QStringLiteral("موسى");
    // Blanks are part of the searched word: " من " finds 1987 verses against 2960 for "من", and
    // SearchWord keeps the blanks.
    QTest::newRow("blanks around the word")
        << request(QStringLiteral(" من ")) << 1987 << QStringLiteral(" من ");
    QTest::newRow("no blanks") << request(QStringLiteral("من")) << 2960 << QStringLiteral("من");
    // Range rows only demand some hits. The reversed range and the juz typed as "juz" give none,
    // as InScope rules.
    QTest::newRow("juz 5 to 7") << request(allah, 0, range, "1", "5", "7") << -1 << allah;
    QTest::newRow("juz 7 to 5") << request(allah, 0, range, "1", "7", "5") << 0 << allah;
    QTest::newRow("juz 30") << request(allah, 0, one, "30") << -1 << allah;
    QTest::newRow("juz typed as text") << request(allah, 0, one, "juz") << 0 << allah;
}

void TestWordSearch::searches() {
    QFETCH(SearchRequest, request);
    QFETCH(int, hits);
    // The fixture's independent answer; the hits column pins its size so the oracle itself is
    // checked too.
    const QList<VerseRecord> expected = expectedHits(request);
    if (hits >= 0)
        QCOMPARE(expected.size(), hits);
    else
        QVERIFY(!expected.isEmpty());

    RecordingSurface surface;
    // Returns how the search ended and how many hits it counted; every row here must end Done.
    const SearchOutcome outcome = runWordSearch(request, surface, builtVerseFile(), results_);
    QCOMPARE(outcome.end, SearchEnd::Done);
    QCOMPARE(outcome.hits, expected.size());

    // The file holds every hit once, line for line as read, in file order;
    // the lists agree with it entry for entry.
    QCOMPARE(fileBytes(results_), recordBytes(expected));
    QCOMPARE(surface.texts.size(), expected.size());
    QCOMPARE(surface.ids.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(surface.ids[i], expected[i].VerseId);
        QCOMPARE(surface.texts[i], entryText(expected[i]));
    }
    QTEST(SearchWord, "searchWord");
    // A search with Check1 set to 1 leaves DiacriticsMode at 1; every other search in these rows
    // leaves it at 0.
    QCOMPARE(int(DiacriticsMode), request.Check1 == 1 ? 1 : 0);

    // The whole file is read whatever the scope: the bar runs to its end.
    QCOMPARE(surface.progress.size(), 6236);
    // One progress call per verse, counting from 1, even when the scope admits only a few juz.
    QCOMPARE(surface.progress.first(), 1);
    QCOMPARE(surface.progress.last(), 6236);
    // Without diacritics, hits are shown as they are found: each hit adds one yield and one
    // status. For the rare word, that gives 1 + 6236 + 1 = 6238 yields.
    const bool live = request.Check1 != 1;
    QCOMPARE(surface.yields, 1 + 6236 + (live ? expected.size() : 0));

    // The wait text first, then live counts 1..n, then the final count. A live search with one hit
    // gives: wait text, count 1, count 1.
    QStringList statuses{kSearchWaitText};
    for (int n = 1; live && n <= expected.size(); ++n)
        statuses << searchResultsText(n);
    statuses << searchResultsText(expected.size());
    QCOMPARE(surface.statuses, statuses);
    // The wait status comes before the clear. A live search's collapsed hit counts form one
    // "status" before "add", and the final count is a new "status" after "add" or "first".
    QStringList calls{"prepare", "status", "clear"};
    if (live && !expected.isEmpty())
        calls << QStringLiteral("status");
    calls << QStringLiteral("add");
    if (!expected.isEmpty())
        calls << QStringLiteral("first");
    calls << QStringLiteral("status") << QStringLiteral("restore");
    QCOMPARE(surface.calls, calls);
    // The running flag is down again once runWordSearch returns.
    QVERIFY(!wordSearchRunning());
}

void TestWordSearch::wordTwiceInOneVerse() {
    RecordingSurface surface;
    runWordSearch(request(QStringLiteral("الله")), surface, builtVerseFile(), results_);
    // No verse id is listed twice, even where the verse repeats the word.
    const QSet<QString> unique(surface.ids.cbegin(), surface.ids.cend());
    QCOMPARE(unique.size(), surface.ids.size());
    // 2:80 names Allah three times and is listed once.
    int listed = 0;
    // Reads the records back from the results file, so the check covers what was written, not only
    // what was listed.
    for (const VerseRecord& v : readRecords(results_)) {
        if (v.SurahNo == QStringLiteral("2") && v.AyahNo == QStringLiteral("80")) {
            ++listed;
            QCOMPARE(v.AyahText.count(QStringLiteral("الل\u0651\u064Eه")), 3);
        }
    }
    QCOMPARE(listed, 1);
}

void TestWordSearch::noHits() {
    // A leftover file with one record's worth of lines; a search with no hits must empty it rather
    // than keep these lines.
    QFile old(results_);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("1\r\n1\r\n1\r\n1\r\nx\r\n1\r\n\r\n\r\n");
    old.close();
    RecordingSurface surface;
    const SearchOutcome outcome =
        runWordSearch(request(QStringLiteral("qqq")), surface, builtVerseFile(), results_);
    QCOMPARE(outcome.end, SearchEnd::Done);
    QCOMPARE(outcome.hits, 0);
    QVERIFY(QFile::exists(results_));
    // The file still exists but is empty.
    QCOMPARE(QFileInfo(results_).size(), 0);
    QVERIFY(surface.texts.isEmpty());
    QVERIFY(!surface.calls.contains(QStringLiteral("first")));
    QCOMPARE(surface.statuses.last(), QStringLiteral("نتائج البحث 0"));
}

// The second search must replace the first one's file contents and draw its lists afresh.
void TestWordSearch::twoSearchesInARow() {
    RecordingSurface first;
    runWordSearch(request(QStringLiteral("موسى")), first, builtVerseFile(), results_);
    QCOMPARE(first.ids.size(), 131);
    RecordingSurface second;
    runWordSearch(request(QStringLiteral("يوسف")), second, builtVerseFile(), results_);
    const QList<VerseRecord> expected = expectedHits(request(QStringLiteral("يوسف")));
    QCOMPARE(second.ids.size(), expected.size());
    QCOMPARE(readRecords(results_), expected);
    // The clear comes third, after prepare and the wait status, before any hit is shown.
    QCOMPARE(second.calls.indexOf(QStringLiteral("clear")), 2);
}

// Only a search with diacritics changes DiacriticsMode: a bare search leaves it at 1 or 0 as it
// found it.
void TestWordSearch::diacriticsModeOnlySetByADiacriticsSearch() {
    RecordingSurface surface;
    DiacriticsMode = 1;
    runWordSearch(request(QStringLiteral("سندس")), surface, builtVerseFile(), results_);
    QCOMPARE(int(DiacriticsMode), 1);
    DiacriticsMode = 0;
    runWordSearch(request(QStringLiteral("سندس")), surface, builtVerseFile(), results_);
    QCOMPARE(int(DiacriticsMode), 0);
    runWordSearch(request(QStringLiteral("سندس"), 1), surface, builtVerseFile(), results_);
    QCOMPARE(int(DiacriticsMode), 1);
}

void TestWordSearch::searchDuringASearchIsIgnored() {
    RecordingSurface outer;
    RecordingSurface inner;
    int tries = 0;
    QList<SearchEnd> innerEnds;
    // Runs inside the outer scan; QVERIFY here also checks that the flag stays up throughout the
    // scan.
    outer.onYield = [&] {
        QVERIFY(wordSearchRunning());
        // A second search in the middle of the scan.
        if (++tries == 3000)
            innerEnds << runWordSearch(request(QStringLiteral("الله")), inner, builtVerseFile(),
                                       results_)
                             .end;
    };
    const SearchOutcome outcome =
        runWordSearch(request(QStringLiteral("موسى")), outer, builtVerseFile(), results_);
    // The inner search ends Ignored at once: no window calls, no yields, and the outer search's
    // hits and file are unaffected.
    QCOMPARE(innerEnds, QList<SearchEnd>{SearchEnd::Ignored});
    QVERIFY(inner.calls.isEmpty());
    QCOMPARE(inner.yields, 0);
    QCOMPARE(outcome.hits, 131);
    QCOMPARE(readRecords(results_), expectedHits(request(QStringLiteral("موسى"))));
    QVERIFY(!wordSearchRunning());
}

void TestWordSearch::resultsLocationNotWritable() {
    // A folder with a child at the results path makes the file impossible to open for writing.
    QVERIFY(QDir().mkpath(results_ + QStringLiteral("/taken")));
    RecordingSurface surface;
    const SearchOutcome outcome =
        runWordSearch(request(QStringLiteral("موسى")), surface, builtVerseFile(), results_);
    // The folder is removed before the checks, so a failing check cannot leave it behind for later
    // tests, whose init only removes files.
    QVERIFY(QDir(results_).removeRecursively());
    QCOMPARE(outcome.end, SearchEnd::NotSaved);
    QCOMPARE(outcome.hits, 0);
    QVERIFY(surface.texts.isEmpty());
    // No add and no first. The not-saved text is shown as a status before restore, and the report
    // comes last, after restore.
    QCOMPARE(surface.calls,
             (QStringList{"prepare", "status", "clear", "status", "restore", "report"}));
    QCOMPARE(surface.statuses.last(), kResultsNotSavedText);
    QCOMPARE(surface.reported, kResultsNotSavedText);
    QVERIFY(!wordSearchRunning());
}

void TestWordSearch::failedWriteNeverReadBack() {
    RecordingSurface first;
    runWordSearch(request(QStringLiteral("موسى")), first, builtVerseFile(), results_);
    const QByteArray old = fileBytes(results_);
    // The first search's file is under 60,000 bytes, so it fits within the limit set below.
    QVERIFY(old.size() < 60 * 1000);

    RecordingSurface second;
    SearchOutcome outcome;
    {
        // Room for the old hits, not for the new ones.
        const FileSizeLimit limit(60 * 1000);
        outcome =
            runWordSearch(request(QStringLiteral("الله")), second, builtVerseFile(), results_);
    }
    QCOMPARE(outcome.end, SearchEnd::NotSaved);
    // The failed write leaves the earlier file byte for byte as it was.
    QCOMPARE(fileBytes(results_), old);
    // The lists are still cleared, but nothing from the failed write is added or shown.
    QVERIFY(!second.calls.contains(QStringLiteral("add")));
    QVERIFY(!second.calls.contains(QStringLiteral("first")));
    QVERIFY(second.calls.contains(QStringLiteral("clear")));
    QCOMPARE(second.calls.mid(second.calls.size() - 2),
             (QStringList{QStringLiteral("restore"), QStringLiteral("report")}));
    // Only "find" remains in the folder: the failed write leaves no other file behind.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("find")});
}

void TestWordSearch::verseFileMissing() {
    RecordingSurface surface;
    // The verse file path names nothing in the test folder.
    const SearchOutcome outcome = runWordSearch(request(QStringLiteral("الله")), surface,
                                                dir_.filePath(QStringLiteral("qor")), results_);
    // A missing verse file still ends Done, with 0 hits, an empty results file and no progress
    // drawn.
    QCOMPARE(outcome.end, SearchEnd::Done);
    QCOMPARE(outcome.hits, 0);
    QCOMPARE(QFileInfo(results_).size(), 0);
    QVERIFY(surface.progress.isEmpty());
    QCOMPARE(surface.statuses.last(), QStringLiteral("نتائج البحث 0"));
}

// The read-back names each entry's surah as loading that hit's surah facts
// would: a SurahNo read as a whole number ("22.5" is 22), one that names no
// surah keeping the name before it; SurahInfo ends as the last hit that
// names a surah leaves it.
void TestWordSearch::readBackOfSurahNumbers_data() {
    // Each row gives the SurahNo texts written, the surah loaded beforehand, the surah each entry
    // should name, and the surah loaded at the end.
    QTest::addColumn<QStringList>("surahNos");
    QTest::addColumn<int>("loadedBefore"); // 0: nothing loaded
    QTest::addColumn<QList<int>>("named"); // the surah each entry names
    QTest::addColumn<int>("loadedAfter");
    QTest::newRow("runs of surahs")
        << QStringList{"2", "2", "3", "114"} << 0 << QList<int>{2, 2, 3, 114} << 114;
    // Worked through: "abc" keeps 2; "22.5" reads as 22; "999" and "0" name no surah and keep 22.
    // SurahInfo ends at 22.
    QTest::newRow("numbers naming no surah")
        << QStringList{"2", "abc", "22.5", "999", "0"} << 0 << QList<int>{2, 2, 22, 22, 22} << 22;
    // "x" names no surah, so the first entry uses surah 1, loaded before the read-back.
    QTest::newRow("no surah before the first that names one")
        << QStringList{"x", "5"} << 1 << QList<int>{1, 5} << 5;
    // 115 names no surah either, so both entries and SurahInfo stay at the surah 7 loaded
    // beforehand.
    QTest::newRow("none names a surah") << QStringList{"x", "115"} << 7 << QList<int>{7, 7} << 7;
}

void TestWordSearch::readBackOfSurahNumbers() {
    QFETCH(QStringList, surahNos);
    QFETCH(int, loadedBefore);
    QFETCH(QList<int>, named);
    QFETCH(int, loadedAfter);
    QList<VerseRecord> records;
    for (qsizetype i = 0; i < surahNos.size(); ++i) {
        VerseRecord r;
        // Verse ids 100, 101, … and ayah numbers 1, 2, … make each entry's expected id and text
        // predictable.
        r.VerseId = QString::number(100 + i);
        r.SurahNo = surahNos[i];
        r.AyahNo = QString::number(i + 1);
        records << r;
    }
    QFile file(results_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(recordBytes(records));
    file.close();
    if (loadedBefore > 0)
        LoadSurahInfo(qint16(loadedBefore));

    const ResultEntries entries = readResultEntries(results_);
    QCOMPARE(entries.size(), named.size());
    for (qsizetype i = 0; i < named.size(); ++i) {
        const QString name = QString::fromUtf16(surahRow(named[i])->name);
        // Each entry reads as the surah's name, then " :آية ", then the ayah number.
        QCOMPARE(entries.text(i), name + QStringLiteral(" :آية ") + QString::number(i + 1));
        QCOMPARE(entries.verseId(i), records[i].VerseId);
    }
    SurahInfoTexts expected;
    expected.load(loadedAfter);
    // All four SurahInfo texts must equal a fresh load of loadedAfter, so the read-back leaves
    // SurahInfo exactly as loading that surah would.
    QCOMPARE(SurahInfo().SurahName, expected.SurahName);
    QCOMPARE(SurahInfo().VerseCountText, expected.VerseCountText);
    QCOMPARE(SurahInfo().RevelationOrderText, expected.RevelationOrderText);
    QCOMPARE(SurahInfo().RevelationPlace, expected.RevelationPlace);
}

QTEST_APPLESS_MAIN(TestWordSearch)
#include "test_word_search.moc"
