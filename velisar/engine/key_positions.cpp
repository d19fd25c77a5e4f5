/*
 * Maps every "verse/surah" key in one text to the index where it first occurs, so lookups cost a
 * hash read. update() scans the text once and fills first_; firstIndexOf() reads it, falling back
 * to a plain search for numbers beyond three digits.
 */
#include "velisar/engine/key_positions.h"

#include "velisar/engine/verse_key.h"

namespace velisar {

namespace {

bool isDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

// A number as the keys write it: no leading zero unless it is "0" itself.
// Other digit strings can never be asked for.
bool isWrittenNumber(QStringView digits) {
    return digits.size() == 1 || digits.front() != u'0';
}

int digitsValue(QStringView digits) {
    int value = 0;
    for (const QChar ch : digits)
        value = value * 10 + (ch.unicode() - u'0');
    return value;
}

} // namespace

void KeyPositions::update(const QString& text) {
    // The same shared data and length means the same text, so the map still holds.
    if (text.constData() == text_.constData() && text.size() == text_.size())
        return;
    text_ = text;
    first_.clear();
    const QStringView view(text_);
    // Slashes come left to right, so the first position recorded for a key is its earliest. "15/2"
    // gives "5/2" at the 5 and "15/2" at the 1.
    for (qsizetype slash = view.indexOf(u'/'); slash >= 0; slash = view.indexOf(u'/', slash + 1)) {
        for (int before = 1; before <= kMaxDigits; ++before) {
            if (slash - before < 0 || !isDigit(view[slash - before]))
                break;
            const QStringView verse = view.sliced(slash - before, before);
            for (int after = 1; after <= kMaxDigits; ++after) {
                if (slash + after >= view.size() || !isDigit(view[slash + after]))
                    break;
                const QStringView surah = view.sliced(slash + 1, after);
                if (!isWrittenNumber(verse) || !isWrittenNumber(surah))
                    continue;
                // Both numbers are below kLimit, so 255/2 packs to 255002 without clashing.
                const int key = digitsValue(verse) * kLimit + digitsValue(surah);
                if (!first_.contains(key))
                    first_.insert(key, slash - before);
            }
        }
    }
}

qsizetype KeyPositions::firstIndexOf(int verse, int surah) const {
    // These keys cannot be packed into first_, so the text itself is searched.
    if (verse < 0 || surah < 0 || verse >= kLimit || surah >= kLimit)
        return text_.indexOf(verseKey(verse, surah));
    return first_.value(verse * kLimit + surah, -1);
}

} // namespace velisar
