#include "orvanta/search/verse_word_match.h"

#include "common/cp1256.h"
#include "orvanta/search/harakat.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace orvanta {

namespace {

// The bytes that decode to one of the eight harakat.
const std::array<bool, 256>& harakaBytes() {
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            t[b] = IsHaraka(common::cp1256::decode(QByteArrayView(&byte, 1)));
        }
        return t;
    }();
    return table;
}

} // namespace

VerseWordMatch::VerseWordMatch(QStringView word, bool withDiacritics)
    : withDiacritics_(withDiacritics) {
    word_ = common::cp1256::encode(word, &encodable_);
    const std::array<bool, 256>& haraka = harakaBytes();
    wordHasHaraka_ = std::any_of(word_.cbegin(), word_.cend(),
                                 [&](char c) { return haraka[static_cast<unsigned char>(c)]; });
}

bool VerseWordMatch::operator()(QByteArrayView ayahText) const {
    if (!encodable_)
        return false;
    if (word_.isEmpty())
        return true; // the empty word is in every text
    // Leaving out harakat only shortens a text.
    if (ayahText.size() < word_.size())
        return false;
    if (withDiacritics_) {
        return ::memmem(ayahText.data(), size_t(ayahText.size()), word_.constData(),
                        size_t(word_.size())) != nullptr;
    }
    // The text less its harakat holds none, so a word with one is never in it.
    if (wordHasHaraka_)
        return false;
    // The word's letters one after another with nothing but harakat between
    // them is the word in the text less its harakat: no bare copy is made.
    const std::array<bool, 256>& haraka = harakaBytes();
    const char* const word = word_.constData();
    const qsizetype length = word_.size();
    const char* const end = ayahText.data() + ayahText.size();
    for (const char* start = ayahText.data();; ++start) {
        start = static_cast<const char*>(std::memchr(start, word[0], size_t(end - start)));
        if (!start)
            return false;
        qsizetype matched = 1;
        for (const char* p = start + 1; matched < length; ++p) {
            // Too little text for this start, so for any later one.
            if (p == end)
                return false;
            if (haraka[static_cast<unsigned char>(*p)])
                continue;
            if (*p != word[matched])
                break;
            ++matched;
        }
        if (matched == length)
            return true;
    }
}

} // namespace orvanta
