/*
 * Builds the text of one Mushaf page. pageText feeds every record of the verse file to
 * PageTextBuilder, which keeps only that page's records and puts the surah header in front of each
 * verse 1.
 */
#include "orvanta/browser/page_text.h"

#include "common/numeric_value.h"
#include "orvanta/store/verse_record_reader.h"

namespace orvanta {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// One verse as a page shows it: the surah header when it is verse 1, then
// the verse piece.
QString pagePiece(const VerseRecord& record, const SurahInfoTexts& info) {
    // The header is added only when the verse number reads as 1 numerically.
    const QString header = common::numericValue(record.AyahNo) == 1 ? surahHeader(info) : QString();
    return header + versePiece(record);
}

} // namespace

QString surahHeader(const SurahInfoTexts& info) {
    QString verseCount = info.VerseCountText;
    // Line ends inside the verse-count text become spaces, so the name line of the header stays
    // one line.
    verseCount.replace(kLineEnd, QStringLiteral(" "));
    // The decorated lines have 28 cedillas above and 24 degree signs below.
    return kLineEnd + QString(28, QChar(0x00B8)) + kLineEnd + QStringLiteral("~§§  ") +
           info.SurahName + u'(' + info.RevelationPlace + u')' + verseCount +
           QStringLiteral("  §§~") + kLineEnd + QString(24, QChar(0x00B0)) + kLineEnd;
}

QString versePiece(const VerseRecord& record) {
    return record.AyahText + u'{' + record.AyahNo + QStringLiteral("} ");
}

void PageTextBuilder::add(const VerseRecord& record) {
    // Page numbers are compared as numbers, not as text.
    if (common::numericValue(record.PageNo) != page_)
        return;
    // The surah facts must be loaded before SurahInfo() is read.
    LoadSurahInfo(record);
    text_ += pagePiece(record, SurahInfo());
}

QString pageText(const QString& verseFilePath, double page) {
    PageTextBuilder builder(page);
    VerseRecordReader reader;
    // A file that cannot be opened gives an empty page text.
    if (!reader.open(verseFilePath))
        return {};
    VerseRecord record;
    while (reader.next(record))
        builder.add(record);
    reader.close();
    return builder.text();
}

} // namespace orvanta
