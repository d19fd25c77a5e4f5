#pragma once

#include <QStringView>

// Reading a verse key ("verse/surah") around its slash in the plain text.
// The numbers are read from short windows of characters, so that the
// separator between a verse and its key may be a space or a line break.

// The number formed by the leading decimal digits of window once spaces,
// tabs and line feeds are taken out; 0 when it then begins with no digit.

namespace velisar {

int windowValue(QStringView window);

// The verse number from the characters just before the slash at slashIndex:
// the first of the last three, two or one characters whose value is above 0;
// 0 when there is none (the slash has no key digits before it). Near the
// start of the text the windows hold what there is.
int verseNumberBefore(QStringView text, qsizetype slashIndex);

// The surah number from the three characters just after the slash.
int surahNumberAfter(QStringView text, qsizetype slashIndex);

// The first occurrence of key, a verse key, in text at or after from (0 or
// more); -1 if none. The answer of text.indexOf(key, from), found by going
// from slash to slash: a text with few of them is passed over faster than
// character by character. A key with no slash is looked for as any text.
qsizetype indexOfKey(QStringView text, QStringView key, qsizetype from);

// Writes n in decimal ASCII digits, a minus sign first when it is negative,
// as QString::number does, to out (room for 20 characters); returns the
// number of characters written.
int writeDecimal(qint64 n, char16_t* out);

// The key as the vocalised text carries it: "255/2".
QString verseKey(int verse, int surah);

// The same key written into the object itself: the search looks up two keys
// for every row it lists, and a string of its own for each cost more than
// finding them.
class VerseKeyText {
public:
    VerseKeyText(int verse, int surah);
    QStringView view() const { return QStringView(chars_, size_); }
    qsizetype size() const { return size_; }

private:
    // Two numbers of up to 20 characters and the slash.
    char16_t chars_[41];
    qsizetype size_ = 0;
};

} // namespace velisar
