/*
 * Supplies the fixed pipe name the Writer link connects on.
 */
#include "velisar/link/libreoffice/writer_pipe_name.h"

namespace velisar {

QString writerPipeName() {
    return QStringLiteral("velisar");
}

} // namespace velisar
