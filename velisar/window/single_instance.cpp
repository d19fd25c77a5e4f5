#include "velisar/window/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velisar {

SingleInstance::SingleInstance(const QString& lockFilePath) : lock_(lockFilePath) {}

bool SingleInstance::claim() {
    if (lock_.isLocked() || lock_.tryLock(0))
        return true;
    // Only a lock file held by a running copy means another Velisar. A lock
    // that cannot be made at all (a folder in its place, a runtime folder
    // that is not writable) must not keep the user from the program without
    // a word.
    if (lock_.error() == QLockFile::LockFailedError && QFileInfo(lock_.fileName()).isFile())
        return false;
    qWarning("Velisar: cannot make the lock file %s; a second copy will not be noticed",
             qUtf8Printable(lock_.fileName()));
    return true;
}

QString SingleInstance::defaultLockFilePath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/velisar.lock");
}

} // namespace velisar
