#include "velisar/link/libreoffice/writer_pipe_name.h"

#include <pwd.h>
#include <unistd.h>

namespace velisar {

QString writerPipeNameFor(const QByteArray& login) {
    QString name = QStringLiteral("velisar_");
    for (const char byte : login) {
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '_';
        name += plain ? QLatin1Char(byte) : QLatin1Char('_');
    }
    return name;
}

QString writerPipeName() {
    // The account, not $USER: sudo and su may leave $USER pointing at
    // someone else, and the pipe must be the one this user's office opens.
    const passwd* account = getpwuid(geteuid());
    return writerPipeNameFor(account ? QByteArray(account->pw_name)
                                     : QByteArray::number(geteuid()));
}

} // namespace velisar
