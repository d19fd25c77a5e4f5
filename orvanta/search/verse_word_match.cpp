#include "orvanta/search/verse_word_match.h"

#include "common/cp1256.h"
#include "orvanta/search/harakat.h"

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
}

bool VerseWordMatch::operator()(QByteArrayView ayahText) {
    if (!encodable_)
        return false;
    if (word_.isEmpty())
        return true; // the empty word is in every text
    QByteArrayView text = ayahText;
    if (!withDiacritics_) {
        const std::array<bool, 256>& haraka = harakaBytes();
        bare_.resize(ayahText.size());
        char* out = bare_.data();
        for (const char c : ayahText) {
            *out = c;
            out += !haraka[static_cast<unsigned char>(c)];
        }
        text = QByteArrayView(bare_.constData(), out - bare_.constData());
    }
    if (text.size() < word_.size())
        return false;
    return ::memmem(text.data(), size_t(text.size()), word_.constData(), size_t(word_.size())) !=
           nullptr;
}

} // namespace orvanta
