// The word search over any verse file, with the selection of the found word
// as the results window makes it. The input's first line is the search
// dialog, "F|Combo1|Combo2|Combo3|word": the low bits of F's code say with
// diacritics (1), the scope (2 and 4: whole Mushaf, one juz, a range) and
// whether the line is UTF-8 rather than code page 1256 (8). The rest of the
// input is the verse file.
//
// Properties: the results file holds, byte for byte, exactly the records a
// plain scan of the verse file finds in scope and holding the word, in file
// order; the lists match it entry for entry; every hit is found again in the
// results file by its VerseId, and copied from it when all are marked; the
// stretch the results window selects lies in the shown text and spells the
// searched word (with diacritics) or a start of it with the verse's marks
// taken along (without).

#include "common/cp1256.h"
#include "common/numeric_value.h"
#include "fuzz_support.h"
#include "orvanta/search/copy_texts.h"
#include "orvanta/search/matching_walk.h"
#include "orvanta/search/result_entries.h"
#include "orvanta/search/search_state.h"
#include "orvanta/search/search_surface.h"
#include "orvanta/search/word_search.h"
#include "orvanta/store/surah_info.h"

#include <QStringList>

using namespace orvanta;

namespace {

class RecordingSurface : public SearchSurface {
public:
    QStringList texts;
    QStringList ids;

    void yieldToEvents() override {}
    void prepareWindows() override {}
    void DrawSearchProgress(int) override {}
    void showStatus(const QString&) override {}
    void showHitCount(int) override {}
    void clearLists() override {
        texts.clear();
        ids.clear();
    }
    void addHits(const ResultEntries& entries) override {
        texts << entries.texts();
        ids << entries.verseIds();
    }
    void showFirstHit() override {}
    void restoreDialog() override {}
    void reportNotSaved(const QString&) override { FUZZ_CHECK(false); }
};

// The characters of code 240 and above in code page 1256: the eight harakat
// and eight others.
bool isMark(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x064B && u <= 0x0652) || u == 0x00F4 || u == 0x00F7 || u == 0x00F9 ||
           u == 0x00FB || u == 0x00FC || u == 0x200E || u == 0x200F || u == 0x06D2;
}

QString withoutMarks(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (!isMark(c))
            out += c;
    return out;
}

QString withoutHarakat(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.unicode() < 0x064B || c.unicode() > 0x0652)
            out += c;
    return out;
}

SearchRequest parseRequest(QByteArrayView line) {
    SearchRequest request;
    const int flags = line.isEmpty() ? 0 : static_cast<unsigned char>(line[0]);
    const QString text = flags & 8 ? QString::fromUtf8(line) : common::cp1256::decode(line);
    const QStringList fields = text.split(u'|');
    request.Check1 = flags & 1;
    const int scope = (flags >> 1) & 3;
    request.Scope = scope == 1   ? SearchScope::OneJuz
                    : scope == 2 ? SearchScope::JuzRange
                                 : SearchScope::WholeMushaf;
    if (fields.size() > 1)
        request.Combo1 = fields[1];
    if (fields.size() > 2)
        request.Combo2 = fields[2];
    if (fields.size() > 3)
        request.Combo3 = fields[3];
    if (fields.size() > 4)
        request.Text1 = fields.mid(4).join(u'|');
    return request;
}

bool inScope(const SearchRequest& request, const QString& juzLine) {
    const double juz = common::numericValue(juzLine);
    switch (request.Scope) {
    case SearchScope::WholeMushaf:
        return juz >= 1;
    case SearchScope::OneJuz:
        return juz == common::numericValue(request.Combo1);
    case SearchScope::JuzRange:
        return common::numericValue(request.Combo2) <= juz &&
               juz <= common::numericValue(request.Combo3);
    }
    return false;
}

// The selection of the found word, as the results window makes it.
void checkSelection(const VerseRecord& record, const SearchRequest& request) {
    const QString t = shownVerseText(record, QStringLiteral("الفاتحة"));
    const QString h = request.Check1 == 1 ? SearchWord : matchingWalk(t, SearchWord);
    const std::optional<TextSpan> span = selectionSpan(t, h);
    FUZZ_CHECK(span.has_value());
    FUZZ_CHECK(span->start >= 0 && span->start + span->length <= t.size());
    FUZZ_CHECK(QStringView(t).mid(span->start, h.size()) == h);
    FUZZ_CHECK(span->length == std::min(h.size() + 1, t.size() - span->start));
    if (request.Check1 == 1)
        return;
    // The word's letters in order, marks in between; a match cut short only
    // by the end of the text.
    const QString letters = withoutMarks(h);
    FUZZ_CHECK(SearchWord.startsWith(letters));
    if (!h.isEmpty() && letters != SearchWord)
        FUZZ_CHECK(t.endsWith(h));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    fuzz::startQt((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    const auto [dialog, fileBytes] = fuzz::splitFirstLine(input);
    const SearchRequest request = parseRequest(dialog);
    const QString verseFile = fuzz::scratchPath(QStringLiteral("qor"));
    const QString resultsFile = fuzz::scratchPath(QStringLiteral("find"));
    fuzz::writeFile(verseFile, fileBytes);
    // What earlier searches left: each input starts from a fresh program.
    SearchWord.clear();
    DiacriticsMode = 0;
    LoadSurahInfo(qint16(1));

    RecordingSurface surface;
    const SearchOutcome outcome = runWordSearch(request, surface, verseFile, resultsFile);
    FUZZ_CHECK(outcome.end == SearchEnd::Done);
    FUZZ_CHECK(!wordSearchRunning());

    QList<QList<QByteArray>> hits;
    QByteArray hitBytes;
    for (const QList<QByteArray>& lines : fuzz::plainRecords(fileBytes)) {
        const QString text = common::cp1256::decode(lines[4]);
        const QString searched = request.Check1 == 1 ? text : withoutHarakat(text);
        if (!inScope(request, common::cp1256::decode(lines[5])) ||
            !searched.contains(request.Text1))
            continue;
        hits.append(lines);
        for (const QByteArray& line : lines)
            hitBytes += line + "\r\n";
    }
    FUZZ_CHECK(fuzz::readFile(resultsFile) == hitBytes);
    FUZZ_CHECK(outcome.hits == hits.size());
    FUZZ_CHECK(surface.ids.size() == hits.size() && surface.texts.size() == hits.size());
    for (qsizetype i = 0; i < hits.size(); ++i) {
        FUZZ_CHECK(surface.ids[i] == common::cp1256::decode(hits[i][0]));
        FUZZ_CHECK(surface.texts[i].endsWith(QStringLiteral(" :آية ") +
                                             common::cp1256::decode(hits[i][3])));
    }
    FUZZ_CHECK(SearchWord == (request.Check1 == 1 ? request.Text1 : withoutMarks(request.Text1)));
    // Set by every record a search with diacritics reads.
    const bool anyRecord = !fuzz::plainRecords(fileBytes).isEmpty();
    FUZZ_CHECK(DiacriticsMode == (request.Check1 == 1 && anyRecord ? 1 : 0));

    // Copying every hit, as the copy commands do when all are marked, reads
    // each of them once from the results file.
    const MarkedVersesCopy copy = copyMarkedVerses(resultsFile, surface.ids, false, {});
    FUZZ_CHECK(copy.count == hits.size());

    // The results window finds each hit by its id (the last of equal ids)
    // and selects the word in it.
    for (qsizetype i = 0; i < hits.size() && i < 32; ++i) {
        const std::optional<VerseRecord> found = findResult(resultsFile, surface.ids[i]);
        FUZZ_CHECK(found.has_value() && found->VerseId == surface.ids[i]);
        qsizetype last = i;
        for (qsizetype j = i + 1; j < hits.size(); ++j)
            if (surface.ids[j] == surface.ids[i])
                last = j;
        for (int line = 0; line < VerseRecord::kLineCount; ++line)
            FUZZ_CHECK(common::cp1256::encode(found->line(line)) == hits[last][line]);
        checkSelection(*found, request);
    }
    return 0;
}
