/*
 * Keeps the display font settings in the shared program state and moves them to and from the font
 * file. The file holds cp1256 text in groups of three CRLF-ended lines. LoadFontSettings replaces
 * the shared values with what readFontSettings gets from the file. writeFontSettings replaces the
 * file, and fontSizeValue and boldFlag read typed values.
 */
#include "orvanta/shell/font_settings.h"

#include "common/cp1256.h"
#include "common/rounding.h"
#include "orvanta/store/program_state.h"
#include "orvanta/store/user_files.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>

namespace orvanta {

namespace {

// Drops one trailing LF and then one CR, so CRLF and LF files read alike; a last line with neither
// is kept whole.
QString readLine(QFile& file) {
    QByteArray bytes = file.readLine();
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return common::cp1256::decode(bytes);
}

} // namespace

const FontSettingsValues& FontSettings() {
    return programState().FontSettings;
}

void LoadFontSettings() {
    programState().FontSettings = readFontSettings(fontFilePath());
}

FontSettingsValues readFontSettings(const QString& path) {
    FontSettingsValues values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    // Each pass reads one group. A group cut short at the end returns what the previous complete
    // group set. Example: the lines A, 20, True, B leave A, 20, True.
    while (!file.atEnd()) {
        QString lines[3];
        for (QString& line : lines) {
            if (file.atEnd())
                return values;
            line = readLine(file);
        }
        values.DisplayFontName = lines[0];
        const std::optional<qint16> size = common::toInt16(lines[1]);
        if (!size)
            return values;
        values.DisplayFontSize = *size;
        values.DisplayFontBold = lines[2];
    }
    return values;
}

bool writeFontSettings(const QString& path, const QString& name, const QString& size,
                       const QString& bold) {
    makeFolderFor(path);
    // QSaveFile writes to a temporary file, and only a successful commit replaces the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString lines = name + QStringLiteral("\r\n") + size + QStringLiteral("\r\n") + bold +
                          QStringLiteral("\r\n");
    file.write(common::cp1256::encode(lines));
    return file.commit();
}

std::optional<float> fontSizeValue(QStringView text) {
    bool ok = false;
    // toFloat reads with the C locale: "22.5" with a dot. Trimming allows blanks around the
    // number.
    const float points = text.trimmed().toFloat(&ok);
    // Qt reads "nan" and "inf" as numbers; a typed size never means them.
    if (!ok || !std::isfinite(points))
        return std::nullopt;
    return points;
}

std::optional<bool> boldFlag(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

} // namespace orvanta
