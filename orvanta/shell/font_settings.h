#pragma once

#include "orvanta/store/font_settings_values.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace orvanta {

// The values every window applies; the defaults until the first load.
const FontSettingsValues& FontSettings();

// Resets the shared values to the defaults, then overwrites them from the
// font file (fontFilePath()). A missing or unreadable file leaves the
// defaults.
void LoadFontSettings();

// Reads a font file: groups of three lines (name, size, bold), the last
// complete group winning. A group with fewer than three lines is ignored. A
// size line that is not a whole 16-bit number stops the reading there: the
// group's name has already been taken, its size and bold have not.
FontSettingsValues readFontSettings(const QString& path);

// Replaces the font file with one group of three lines: the name and the
// size as given, and the bold line ("True" or "False"). The folder is made
// first; the file is replaced whole or not at all. False when it could not
// be written.
bool writeFontSettings(const QString& path, const QString& name, const QString& size,
                       const QString& bold);

// A typed font size as a number of points, in single precision: blanks
// around it allowed, a fraction too. No value for text that is no number.
std::optional<float> fontSizeValue(QStringView text);

// The bold line read as a flag: "True" or "False" in any letter case, blanks
// around allowed. Anything else has no value, and applying it fails.
std::optional<bool> boldFlag(QStringView text);

} // namespace orvanta
