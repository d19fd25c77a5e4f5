/*
 * Registers, once at start-up, the installed faces that stand in for the two Arabic font names;
 * QFont tries each substitute in its listed order.
 */
#include "velisar/window/velisar_fonts.h"

#include <QFont>
#include <QStringList>

namespace velisar {

void mapVelisarFonts() {
    QFont::insertSubstitutions(QStringLiteral("Traditional Arabic"),
                               {QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic")});
    QFont::insertSubstitutions(QStringLiteral("Simplified Arabic"),
                               {QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")});
}

} // namespace velisar
