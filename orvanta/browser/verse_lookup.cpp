/*
 * Builds the brace marker that VerseIndex looks for in the page text. It also finds a verse record
 * by scanning the whole verse file, comparing surah and verse numbers as parsed numbers.
 */
#include "orvanta/browser/verse_lookup.h"

#include "common/numeric_value.h"
#include "orvanta/store/verse_record_reader.h"

namespace orvanta {

QString verseMarker(const QString& number) {
    return u'{' + number + u'}';
}

std::optional<VerseRecord> findVerse(const QString& verseFilePath, double surahNo, double ayahNo) {
    VerseRecordReader reader;
    if (!reader.open(verseFilePath))
        return std::nullopt;
    std::optional<VerseRecord> found;
    VerseRecord record;
    while (reader.next(record)) {
        if (common::numericValue(record.SurahNo) == surahNo &&
            common::numericValue(record.AyahNo) == ayahNo)
            found = record;
    }
    reader.close();
    return found;
}

} // namespace orvanta
