#pragma once

#include "orvanta/store/user_files.h"

#include <QFile>

// Makes an empty file, and its folder when missing.

namespace orvanta {

inline bool touch(const QString& path) {
    makeFolderFor(path);
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

} // namespace orvanta
