#include "common/sharp_picture.h"

#include <QGuiApplication>

namespace common {

QString doubleSizeName(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(u'/');
    QString name = path;
    name.insert(dot > slash ? dot : path.size(), QStringLiteral("@2x"));
    return name;
}

QPixmap sharpPicture(const QString& path) {
    // The largest ratio of all screens: a window moved to the sharper
    // screen keeps its pictures sharp, and Qt scales them down on the other.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1) {
        // QPixmap keeps a file it has loaded in its cache, so every window
        // gets the same picture data.
        QPixmap sharp(doubleSizeName(path));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return QPixmap(path);
}

} // namespace common
