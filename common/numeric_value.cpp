#include "common/numeric_value.h"

#include <charconv>
#include <limits>
#include <string>

namespace common {

namespace {
// Line breaks are blanks too: the number of a two-line label stands after
// its CR LF.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
} // namespace

double numericValue(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    // The number's characters, converted as a whole: adding up digit by
    // digit is off in the last bits ("0.3" would not be 0.3).
    std::string number;
    bool nonZeroWhole = false;
    for (; i < n && isDigit(text[i]); ++i) {
        number += char(text[i].unicode());
        nonZeroWhole = nonZeroWhole || text[i] != u'0';
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        for (++i; i < n && isDigit(text[i]); ++i)
            number += char(text[i].unicode());
    }
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error == std::errc::result_out_of_range)
        // Too large when there are whole units, else too small to tell
        // from 0.
        value = nonZeroWhole ? std::numeric_limits<double>::infinity() : 0;
    else if (error != std::errc() || stop != end)
        value = 0; // no digits: "", "+", "."
    return negative ? -value : value;
}

} // namespace common
