/*
 * Hands shellUrl's URL to QDesktopServices; an empty target or a missing local file stops it
 * first, while links go unchecked.
 */
#include "orvanta/shell/open_with_shell.h"

#include "orvanta/shell/shell_url.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace orvanta {

void OpenWithShell(const QString& target) {
    if (target.isEmpty())
        return;
    const QUrl url = shellUrl(target);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return;
    QDesktopServices::openUrl(url);
}

} // namespace orvanta
