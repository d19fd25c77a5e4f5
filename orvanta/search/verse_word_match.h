#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

// Whether a verse text, as the verse file holds it in code page 1256, holds
// the searched word: with diacritics the text as it is, without them the
// text less its harakat (BareText). The answer is that of the decoded text,
// found on the bytes: the search asks it of every verse of the Mushaf.

namespace orvanta {

class VerseWordMatch {
public:
    VerseWordMatch(QStringView word, bool withDiacritics);

    bool operator()(QByteArrayView ayahText) const;

private:
    QByteArray word_;
    // A word the code page cannot carry is in no verse text read from it.
    bool encodable_ = true;
    bool withDiacritics_ = true;
    bool wordHasHaraka_ = false;
};

} // namespace orvanta
