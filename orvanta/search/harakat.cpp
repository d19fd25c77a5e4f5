/*
 * Tells Arabic harakat and code-page marks from other characters with one test per character, and
 * strips them from a typed word or from a verse text.
 */
#include "orvanta/search/harakat.h"

#include "common/cp1256.h"

namespace orvanta {

namespace {

constexpr char16_t kFirstHaraka = 0x064B; // fathatan
constexpr char16_t kLastHaraka = 0x0652;  // sukun
// A threshold on code page 1256 codes, not on Unicode values.
constexpr int kFirstMarkCode = 240;

} // namespace

bool IsHaraka(QChar ch) {
    return ch.unicode() >= kFirstHaraka && ch.unicode() <= kLastHaraka;
}

// Wider than IsHaraka. bareSearchWord strips the typed word with this test, while BareText strips
// verse text with the narrower harakat range.
bool isMarkCode(QChar ch) {
    return common::cp1256::code(ch) >= kFirstMarkCode;
}

bool IsHaraka(QStringView text) {
    return text.size() == 1 && IsHaraka(text.front());
}

QString bareSearchWord(QStringView typed) {
    QString kept;
    kept.reserve(typed.size());
    for (const QChar ch : typed)
        if (!isMarkCode(ch))
            kept.append(ch);
    return kept;
}

QString BareText(QStringView ayahText) {
    // Built for every verse of every search: written straight into place.
    QString bare(ayahText.size(), Qt::Uninitialized);
    QChar* out = bare.data();
    for (const QChar ch : ayahText)
        if (!IsHaraka(ch))
            *out++ = ch;
    bare.truncate(out - bare.constData());
    return bare;
}

} // namespace orvanta
