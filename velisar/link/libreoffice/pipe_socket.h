#pragma once

#include <QString>

namespace velisar {

// The socket of the office's pipe of this name for the user running
// Velisar: LibreOffice makes it at /tmp/OSL_PIPE_<user id>_<name>.
QString pipeSocketPath(const QString& pipeName);

// Why Velisar must not connect to that socket, or empty when it may: when
// nothing lies there (nobody listens) or it is a socket of this user. /tmp
// is open to every user, so another could put a socket of its own at that
// path before the user's Writer starts and would then be handed the words
// the user selects; the socket's owner tells the two apart.
QString untrustedPipeSocket(const QString& pipeName);

} // namespace velisar
