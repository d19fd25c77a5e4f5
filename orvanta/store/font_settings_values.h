#pragma once

#include <QString>

namespace orvanta {

// The display font of the verse text boxes, as the font file keeps it.
struct FontSettingsValues {
    QString DisplayFontName = QStringLiteral("DecoType Naskh Special");
    qint16 DisplayFontSize = 25;
    // "True" or "False"; kept as text and only read as a flag when applied.
    QString DisplayFontBold = QStringLiteral("True");
};

} // namespace orvanta
