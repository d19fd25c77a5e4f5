/*
 * Builds the path where the office puts this user's pipe socket and checks what lies there with
 * lstat, so a symbolic link is judged as itself and is not followed. Only a socket owned by the
 * effective user id passes.
 */
#include "velisar/link/libreoffice/pipe_socket.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace velisar {

QString pipeSocketPath(const QString& pipeName) {
    return QStringLiteral("/tmp/OSL_PIPE_%1_%2").arg(geteuid()).arg(pipeName);
}

QString untrustedPipeSocket(const QString& pipeName) {
    const QString path = pipeSocketPath(pipeName);
    struct stat status = {};
    // A failed lstat, such as nothing at the path, gives an empty answer, the same as an
    // acceptable socket.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    if (!S_ISSOCK(status.st_mode))
        return QStringLiteral("%1 is no socket").arg(path);
    if (status.st_uid != geteuid())
        return QStringLiteral("%1 belongs to user id %2, not to this user")
            .arg(path)
            .arg(status.st_uid);
    return {};
}

} // namespace velisar
