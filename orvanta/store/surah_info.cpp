/*
 * Turns a surah's built-in table row into the display texts the windows show, and stores them in
 * the shared program state; the record overload first reads the surah number from its text.
 */
#include "orvanta/store/surah_info.h"

#include "common/rounding.h"
#include "orvanta/store/program_state.h"
#include "orvanta/store/surah_table.h"

namespace orvanta {

namespace {

QString countText(const char16_t* label, int count) {
    return QString::fromUtf16(label) + QStringLiteral("\r\n") + QString::number(count);
}

} // namespace

void SurahInfoTexts::load(int surahNo) {
    const SurahRow* row = surahRow(surahNo);
    // A number outside 1..114 gets no row and leaves the earlier texts as they were.
    if (!row)
        return;
    SurahName = QString::fromUtf16(row->name);
    VerseCountText = countText(u"عدد آياتها ", row->verseCount);
    RevelationOrderText = countText(u"ترتيب التنزيل  ", row->revelationOrder);
    WordCountText = countText(u"عدد كلماتها  ", row->wordCount);
    LetterCountText = countText(u"عدد حروفها  ", row->letterCount);
    RevelationPlace = row->medinan ? QStringLiteral("مدنية") : QStringLiteral("مكية");
}

const SurahInfoTexts& SurahInfo() {
    return programState().SurahInfo;
}

void LoadSurahInfo(qint16 surahNo) {
    programState().SurahInfo.load(surahNo);
}

void LoadSurahInfo(const VerseRecord& record) {
    // toInt16 rounds half to even and rejects text that is not wholly a number, so "22.5" loads
    // surah 22 and "22pt" loads nothing.
    if (const std::optional<qint16> surahNo = common::toInt16(record.SurahNo))
        LoadSurahInfo(*surahNo);
}

} // namespace orvanta
