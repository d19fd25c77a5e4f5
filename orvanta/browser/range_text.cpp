/*
 * Builds the text of a verse range. RangeTextBuilder keeps the records of one surah whose verse
 * numbers fall in the inclusive range, appending each verse piece and its number. When the range
 * starts at 1, the first matching record also builds the header, once.
 */
#include "orvanta/browser/range_text.h"

#include "common/numeric_value.h"
#include "orvanta/browser/page_text.h"

namespace orvanta {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

QString rangeHeader(const SurahInfoTexts& info, const QString& verseCount) {
    return kLineEnd + QStringLiteral("~§§  ") + info.SurahName + u'(' + info.RevelationPlace +
           u')' + verseCount + QStringLiteral("  §§~") + kLineEnd;
}

RangeTextBuilder::RangeTextBuilder(double surahNo, double first, double last,
                                   const QString& verseCount)
    : surahNo_(surahNo), first_(first), last_(last), verseCount_(verseCount) {}

bool RangeTextBuilder::matches(const VerseRecord& record) const {
    const double ayahNo = common::numericValue(record.AyahNo);
    // Both ends are inclusive: for surah 2, verses 5 to 7, only records 5, 6 and 7 of surah 2
    // pass.
    return common::numericValue(record.SurahNo) == surahNo_ && ayahNo >= first_ && last_ >= ayahNo;
}

bool RangeTextBuilder::add(const VerseRecord& record) {
    if (!matches(record))
        return false;
    // headerShown_ ensures only the first matching record builds the header.
    if (first_ == 1 && !headerShown_) {
        LoadSurahInfo(record);
        header_ = rangeHeader(SurahInfo(), verseCount_);
        headerShown_ = true;
    }
    verses_ += versePiece(record);
    // The verse number is turned into a number and back, so the index shows it as plain decimal
    // text.
    numbers_.append(QString::number(common::numericValue(record.AyahNo)));
    return true;
}

} // namespace orvanta
