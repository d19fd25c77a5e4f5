#include "orvanta/search/result_entries.h"

#include "common/cp1256.h"
#include "common/rounding.h"
#include "orvanta/store/surah_info.h"
#include "orvanta/store/surah_table.h"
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
    // A search's hits come in surah order, so a surah is looked up once for
    // each run of its hits, and only the lines the entries need are decoded.
    // Each hit would load its surah's facts, yet only the name is shown: the
    // facts are loaded once, for the last hit that names a surah, which
    // leaves SurahInfo as loading them hit by hit would. A SurahNo that names
    // no surah loads nothing, so its entries keep the name before it.
    VerseRecordLines lines;
    QByteArray lookedUpSurahNo;
    bool lookedUp = false;
    QString surahName = SurahInfo().SurahName;
    std::optional<qint16> lastSurah;
    while (reader.nextLines(lines)) {
        const QByteArrayView surahNo = lines.line[1];
        if (!lookedUp || surahNo != lookedUpSurahNo) {
            const std::optional<qint16> number = common::toInt16(common::cp1256::decode(surahNo));
            if (const SurahRow* row = number ? surahRow(*number) : nullptr) {
                surahName = QString::fromUtf16(row->name);
                lastSurah = number;
            }
            lookedUpSurahNo = surahNo.toByteArray();
            lookedUp = true;
        }
        entries.texts.append(entryText(surahName, common::cp1256::decode(lines.line[3])));
        entries.verseIds.append(common::cp1256::decode(lines.line[0]));
    }
    if (lastSurah)
        LoadSurahInfo(*lastSurah);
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
