/*
 * Finds the stretch of a verse that spells a bare word with marks in between, and the selection to
 * make for it.
 */
#include "orvanta/search/matching_walk.h"

#include "orvanta/search/harakat.h"

namespace orvanta {

QString matchingWalk(QStringView verseText, QStringView word) {
    QString h;
    qsizetype k = 0; // the next character of the word to match
    for (const QChar c : verseText) {
        if (k < word.size() && word[k] == c) {
            h.append(c);
            if (++k >= word.size())
                break;
        } else if (!h.isEmpty() && isMarkCode(c)) {
            h.append(c);
        } else {
            h.clear();
            k = 0;
        }
    }
    return h;
}

std::optional<TextSpan> selectionSpan(QStringView verseText, QStringView h) {
    const qsizetype start = verseText.indexOf(h);
    if (start < 0)
        return std::nullopt;
    // For example, a 4-character H at start 10 in a 14-character text gives min(5, 4) = 4.
    const qsizetype length = std::min(h.size() + 1, verseText.size() - start);
    return TextSpan{start, length};
}

} // namespace orvanta
