/*
 * Registers Qt font substitutions so the Windows face names in settings and designs find installed
 * Arabic faces. Naskh names go to Amiri, then Noto Naskh Arabic. Interface names go to Noto Sans
 * Arabic, then DejaVu Sans. Qt tries a name's substitutes in the order given.
 */
#include "orvanta/shell/font_substitutions.h"

#include <QFont>
#include <QStringList>

namespace orvanta {

void installFontSubstitutions() {
    const QStringList naskh = {QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic")};
    const QStringList sans = {QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("DecoType Naskh Special"), naskh);
    QFont::insertSubstitutions(QStringLiteral("Traditional Arabic"), naskh);
    // Same Naskh faces, with DejaVu Serif tried last.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               naskh + QStringList{QStringLiteral("DejaVu Serif")});
    // Noto Naskh Arabic comes before Amiri here, the reverse of the shared Naskh list.
    QFont::insertSubstitutions(QStringLiteral("Simplified Arabic"),
                               {QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Amiri")});
    QFont::insertSubstitutions(QStringLiteral("Andalus"),
                               {QStringLiteral("Noto Kufi Arabic"), QStringLiteral("Amiri")});
    QFont::insertSubstitutions(QStringLiteral("Arabic Transparent"), sans);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}

} // namespace orvanta
