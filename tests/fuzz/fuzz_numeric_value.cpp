// The numeric value of a text, on the input read as UTF-8 and as code page
// 1256 (the data files' lines reach it that way, typed texts the other).
//
// Property: the value is that of the decimal number at the text's start,
// found here by a separate reading of the text and converted by the C
// library: leading blanks, an optional sign, digits, an optional point and
// digits.

#include "common/cp1256.h"
#include "common/numeric_value.h"
#include "fuzz_support.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

double referenceValue(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() &&
           (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        number += char(text[i++].unicode());
    bool digits = false;
    auto takeDigits = [&] {
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
            number += char(text[i++].unicode());
            digits = true;
        }
    };
    takeDigits();
    if (i < text.size() && text[i] == u'.') {
        number += '.';
        ++i;
        takeDigits();
    }
    if (!digits)
        return 0;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number.c_str(), nullptr, c);
}

void check(const QString& text) {
    const double value = common::numericValue(text);
    const double expected = referenceValue(text);
    // -0 (a sign before no digits) and 0 compare equal, as they should.
    FUZZ_CHECK(value == expected);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    fuzz::startQt((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    check(QString::fromUtf8(input));
    check(common::cp1256::decode(input));
    return 0;
}
