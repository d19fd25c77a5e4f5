/*
 * Two or more scheme characters before a colon keep a tolerant URL: "mailto:x" stays a link,
 * "C:\x" becomes a file.
 */
#include "orvanta/shell/shell_url.h"

#include <QRegularExpression>

namespace orvanta {

QUrl shellUrl(const QString& target) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch())
        return QUrl(target, QUrl::TolerantMode);
    return QUrl::fromLocalFile(target);
}

} // namespace orvanta
