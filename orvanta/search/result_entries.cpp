#include "orvanta/search/result_entries.h"

#include "common/cp1256.h"
#include "common/rounding.h"
#include "orvanta/store/surah_info.h"
#include "orvanta/store/surah_table.h"
#include "orvanta/store/verse_record_reader.h"

namespace orvanta {

namespace {

const QString kBetween = QStringLiteral(" :آية ");

QString entryText(const QString& surahName, QStringView ayahNo) {
    QString text;
    text.reserve(surahName.size() + kBetween.size() + ayahNo.size());
    return text.append(surahName).append(kBetween).append(ayahNo);
}

} // namespace

QString ResultEntries::text(qsizetype n) const {
    const Entry& e = entries_.at(size_t(n));
    return entryText(
        surahNames_.at(e.surahName),
        common::cp1256::decode(QByteArrayView(bytes_).sliced(e.ayahNoAt, e.ayahNoSize)));
}

QString ResultEntries::verseId(qsizetype n) const {
    const Entry& e = entries_.at(size_t(n));
    return common::cp1256::decode(
        QByteArrayView(bytes_).sliced(e.ayahNoAt + e.ayahNoSize, e.verseIdSize));
}

QStringList ResultEntries::all(QString (ResultEntries::*entry)(qsizetype) const) const {
    QStringList all;
    all.reserve(size());
    for (qsizetype n = 0; n < size(); ++n)
        all.append((this->*entry)(n));
    return all;
}

void ResultEntries::append(const QString& surahName, QByteArrayView ayahNo,
                           QByteArrayView verseId) {
    // Hits come in runs of one surah: a run shares its name.
    if (surahNames_.isEmpty() || surahNames_.constLast() != surahName)
        surahNames_.append(surahName);
    entries_.push_back({surahNames_.size() - 1, bytes_.size(), ayahNo.size(), verseId.size()});
    bytes_.append(ayahNo).append(verseId);
}

void ResultEntries::append(const ResultEntries& more) {
    if (isEmpty()) {
        *this = more;
        return;
    }
    const qsizetype names = surahNames_.size();
    const qsizetype bytes = bytes_.size();
    surahNames_.append(more.surahNames_);
    bytes_.append(more.bytes_);
    for (Entry e : more.entries_) {
        e.surahName += names;
        e.ayahNoAt += bytes;
        entries_.push_back(e);
    }
}

QString resultEntryText(const VerseRecord& record) {
    LoadSurahInfo(record);
    return entryText(SurahInfo().SurahName, record.AyahNo);
}

ResultEntries readResultEntries(const QString& resultsFile) {
    ResultEntries entries;
    VerseRecordReader reader;
    reader.open(resultsFile);
    // A search's hits come in surah order, so a surah is looked up once for
    // each run of its hits. Each hit would load its surah's facts, yet only
    // the name is shown: the facts are loaded once, for the last hit that
    // names a surah, which leaves SurahInfo as loading them hit by hit would.
    // A SurahNo that names no surah loads nothing, so its entries keep the
    // name before it.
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
        entries.append(surahName, lines.line[3], lines.line[0]);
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
