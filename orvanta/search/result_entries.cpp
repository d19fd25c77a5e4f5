#include "orvanta/search/result_entries.h"

#include "common/cp1256.h"
#include "orvanta/store/surah_info.h"
#include "orvanta/store/verse_record_reader.h"

namespace orvanta {

namespace {

QString entryText(const QString& surahName, QStringView ayahNo) {
    static const QString between = QStringLiteral(" :آية ");
    QString text;
    text.reserve(surahName.size() + between.size() + ayahNo.size());
    return text.append(surahName).append(between).append(ayahNo);
}

} // namespace

QString resultEntryText(const VerseRecord& record) {
    LoadSurahInfo(record);
    return entryText(SurahInfo().SurahName, record.AyahNo);
}

ResultEntries readResultEntries(const QString& resultsFile) {
    ResultEntries entries;
    VerseRecordReader reader;
    reader.open(resultsFile);
    // A search's hits come in surah order, so a surah's facts are loaded
    // once for each run of its hits, and only the lines the entries need are
    // decoded; SurahInfo is left as the last hit's load leaves it.
    VerseRecordLines lines;
    QByteArray loadedSurahNo;
    bool loaded = false;
    while (reader.nextLines(lines)) {
        const QByteArrayView surahNo = lines.line[1];
        if (!loaded || surahNo != loadedSurahNo) {
            VerseRecord surahOnly;
            surahOnly.SurahNo = common::cp1256::decode(surahNo);
            LoadSurahInfo(surahOnly);
            loadedSurahNo = surahNo.toByteArray();
            loaded = true;
        }
        entries.texts.append(
            entryText(SurahInfo().SurahName, common::cp1256::decode(lines.line[3])));
        entries.verseIds.append(common::cp1256::decode(lines.line[0]));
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
