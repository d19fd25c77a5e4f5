// The font file: the input is the file as a hand edit or another program
// may have left it.
//
// Properties: the values read are those of the last complete group of three
// lines, the reading stopping at a size that is no whole 16-bit number (the
// name of that group taken, its size and bold not); the values read, written
// back as the font dialog writes them, read back the same; the two helpers
// that apply a size and a bold line take any line.

#include "common/cp1256.h"
#include "common/rounding.h"
#include "fuzz_support.h"
#include "orvanta/shell/font_settings.h"

#include <QList>
#include <cmath>

using namespace orvanta;

namespace {

// The lines as the font file holds them: each ended by LF, a CR before it
// belonging to the line end; the last line may lack its end.
QList<QString> fileLines(QByteArrayView bytes) {
    QList<QString> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(common::cp1256::decode(line));
        start = end + 1;
    }
    return lines;
}

FontSettingsValues expectedValues(const QList<QString>& lines) {
    FontSettingsValues values;
    for (qsizetype first = 0; first + 3 <= lines.size(); first += 3) {
        values.DisplayFontName = lines[first];
        const std::optional<qint16> size = common::toInt16(lines[first + 1]);
        if (!size)
            break;
        values.DisplayFontSize = *size;
        values.DisplayFontBold = lines[first + 2];
    }
    return values;
}

bool same(const FontSettingsValues& a, const FontSettingsValues& b) {
    return a.DisplayFontName == b.DisplayFontName && a.DisplayFontSize == b.DisplayFontSize &&
           a.DisplayFontBold == b.DisplayFontBold;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    fuzz::startQt((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    const QString path = fuzz::scratchPath(QStringLiteral("kt"));
    fuzz::writeFile(path, input);

    const FontSettingsValues read = readFontSettings(path);
    const QList<QString> lines = fileLines(input);
    FUZZ_CHECK(same(read, expectedValues(lines)));

    const QString again = fuzz::scratchPath(QStringLiteral("kt-again"));
    FUZZ_CHECK(writeFontSettings(again, read.DisplayFontName, QString::number(read.DisplayFontSize),
                                 read.DisplayFontBold));
    FUZZ_CHECK(same(readFontSettings(again), read));

    for (const QString& line : lines) {
        if (const std::optional<float> points = fontSizeValue(line))
            FUZZ_CHECK(std::isfinite(*points));
        if (const std::optional<bool> bold = boldFlag(line))
            FUZZ_CHECK(line.trimmed().compare(*bold ? u"True" : u"False", Qt::CaseInsensitive) ==
                       0);
    }
    return 0;
}
