#include "orvanta/search/result_entries.h"

#include "orvanta/store/surah_info.h"
#include "orvanta/store/verse_record_reader.h"

namespace orvanta {

QString resultEntryText(const VerseRecord& record) {
    LoadSurahInfo(record);
    return SurahInfo().SurahName + QStringLiteral(" :آية ") + record.AyahNo;
}

ResultEntries readResultEntries(const QString& resultsFile) {
    ResultEntries entries;
    VerseRecordReader reader;
    reader.open(resultsFile);
    VerseRecord record;
    while (reader.next(record)) {
        entries.texts.append(resultEntryText(record));
        entries.verseIds.append(record.VerseId);
    }
    return entries;
}

std::optional<VerseRecord> findResult(const QString& resultsFile, const QString& verseId) {
    std::optional<VerseRecord> found;
    VerseRecordReader reader;
    reader.open(resultsFile);
    VerseRecord record;
    while (reader.nextWithId(verseId, record))
        found = record;
    return found;
}

QString shownVerseText(const VerseRecord& record, const QString& surahName) {
    return QStringLiteral(" {") + record.AyahText + QStringLiteral(" }") + surahName +
           record.AyahNo;
}

} // namespace orvanta
