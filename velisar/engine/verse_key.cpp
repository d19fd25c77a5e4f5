/*
 * Reads and writes verse keys, and finds them in a text by jumping from slash to slash.
 */
#include "velisar/engine/verse_key.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <iterator>

namespace velisar {

int windowValue(QStringView window) {
    int value = 0;
    bool anyDigit = false;
    for (const QChar ch : window) {
        // Blanks are skipped even between digits: "2 5" reads as 25.
        if (ch == u' ' || ch == u'\t' || ch == u'\n')
            continue;
        if (ch < u'0' || ch > u'9')
            break;
        value = value * 10 + (ch.unicode() - u'0');
        anyDigit = true;
    }
    return anyDigit ? value : 0;
}

int verseNumberBefore(QStringView text, qsizetype slashIndex) {
    // Widest window first: in "ab7/", "ab7" and "b7" begin with no digit and give 0, then "7"
    // gives 7.
    for (const qsizetype width : {3, 2, 1}) {
        const qsizetype from = std::max<qsizetype>(0, slashIndex - width);
        const int value = windowValue(text.sliced(from, slashIndex - from));
        if (value > 0)
            return value;
    }
    return 0;
}

int surahNumberAfter(QStringView text, qsizetype slashIndex) {
    return windowValue(text.mid(slashIndex + 1, 3));
}

QString verseKey(int verse, int surah) {
    return VerseKeyText(verse, surah).view().toString();
}

qsizetype indexOfKey(QStringView text, QStringView key, qsizetype from) {
    const qsizetype beforeSlash = key.indexOf(u'/');
    if (beforeSlash < 0)
        return text.indexOf(key, from);
    // A match starting at from or later has its slash at least beforeSlash further on.
    for (qsizetype slash = text.indexOf(u'/', std::max<qsizetype>(from, 0) + beforeSlash);
         slash >= 0; slash = text.indexOf(u'/', slash + 1)) {
        const qsizetype start = slash - beforeSlash;
        // Later slashes give later starts, so once one overruns the text all do.
        if (start + key.size() > text.size())
            return -1;
        if (text.sliced(start, key.size()) == key)
            return start;
    }
    return -1;
}

int writeDecimal(qint64 n, char16_t* out) {
    char digits[20];
    // Twenty characters hold every qint64, the minus sign of the lowest included.
    const char* const end = std::to_chars(std::begin(digits), std::end(digits), n).ptr;
    std::copy(static_cast<const char*>(digits), end, out);
    return int(end - digits);
}

VerseKeyText::VerseKeyText(int verse, int surah) {
    size_ = writeDecimal(verse, chars_);
    chars_[size_++] = u'/';
    size_ += writeDecimal(surah, chars_ + size_);
}

} // namespace velisar
