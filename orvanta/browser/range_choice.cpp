#include "orvanta/browser/range_choice.h"

#include "common/numeric_value.h"

namespace orvanta {

namespace {

constexpr qsizetype kVerseCountLabelLength = 11;

QStringList numberTexts(int from, int to) {
    QStringList texts;
    for (int n = from; n <= to; ++n)
        texts.append(QString::number(n));
    return texts;
}

} // namespace

int offeredVerseCount(const QString& verseCountText) {
    // The count stands on the label's second line, after its CR LF.
    return qMax(0,
                int(common::numericValue(QStringView(verseCountText).mid(kVerseCountLabelLength))));
}

QStringList firstVerseEntries(int verseCount) {
    return numberTexts(1, verseCount);
}

QStringList lastVerseEntries(int p, int entryCount) {
    return numberTexts(p + 2, entryCount);
}

} // namespace orvanta
