/*
 * Builds, once and on first use, a table of what the code page 1256 codec does with every byte and
 * every UTF-16 unit, and answers the code, decode, encode and first-unencodable queries from it.
 * The table is a function-local static, so it is built on the first call to any of these
 * functions.
 */
#include "common/cp1256.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace common {

namespace cp1256 {
namespace {

constexpr const char* kCodecName = "windows-1256";
constexpr int kNoCode = 63;

// The codec's mapping of the 256 bytes, looked up instead of asking the codec
// for every character: the search loops ask for codes character by character.
class CodeTable {
public:
    CodeTable() {
        codes_.fill(kNoCode);
        QByteArray everyByte(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            everyByte[b] = static_cast<char>(b);
        QStringDecoder decoder(kCodecName, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(everyByte);
        // If the codec does not give one character per byte, the table stays as filled: every code
        // is 63 and nothing is exact.
        if (decoded.size() != 256)
            return;
        QStringEncoder encoder(kCodecName, QStringEncoder::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            const QChar ch = decoded.at(b);
            chars_[b] = ch;
            // A character has a code only when it encodes back to its byte.
            const QByteArray back = encoder.encode(QStringView(&ch, 1));
            // Where two bytes decode to the same character, only the byte that encodes back to
            // itself gives that character its code.
            if (back.size() == 1 && static_cast<unsigned char>(back.at(0)) == b) {
                codes_[ch.unicode()] = static_cast<unsigned char>(b);
                exact_[ch.unicode()] = true;
            }
        }
    }
    int code(char16_t u) const { return codes_[u]; }
    bool exact(char16_t u) const { return exact_[u]; }
    QChar character(unsigned char byte) const { return chars_[byte]; }

private:
    std::array<unsigned char, 0x10000> codes_{};
    std::array<bool, 0x10000> exact_{};
    std::array<QChar, 256> chars_{};
};

const CodeTable& table() {
    static const CodeTable t;
    return t;
}

} // namespace

int code(QChar ch) {
    return table().code(ch.unicode());
}

QString decode(QByteArrayView bytes) {
    const CodeTable& t = table();
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (const char b : bytes)
        *d++ = t.character(static_cast<unsigned char>(b));
    return out;
}

QByteArray encode(QStringView text, bool* lossless) {
    const CodeTable& t = table();
    QByteArray out(text.size(), Qt::Uninitialized);
    bool ok = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        // Once one unit lacks an exact code, ok stays false, but the loop still writes a byte for
        // every UTF-16 unit.
        ok = ok && t.exact(u);
        out[i] = static_cast<char>(t.code(u));
    }
    if (lossless)
        *lossless = ok;
    return out;
}

qsizetype firstUnencodable(QStringView text) {
    const CodeTable& t = table();
    // The index counts UTF-16 units, the same units that encode writes one byte for.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!t.exact(text.at(i).unicode()))
            return i;
    return -1;
}

} // namespace cp1256

} // namespace common
