/*
 * Maps the fixed Windows file names the program uses onto files under the user's data folder, and
 * creates their folders before writing.
 */
#include "orvanta/store/user_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvanta {

QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Orvanta");
}

QString userPath(QStringView windowsPath) {
    QStringView rest = windowsPath;
    // A drive prefix such as "C:" is dropped only when its first character is a letter.
    if (rest.size() >= 2 && rest[1] == u':' && rest[0].isLetter())
        rest = rest.mid(2);
    QString relative = rest.toString();
    relative.replace(u'\\', u'/');
    // Leading separators go, so that "C:\find" ends as userDataFolder() + "/find" with a single
    // separator between.
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    return userDataFolder() + u'/' + relative;
}

QString resultsFilePath() {
    return userPath(u"C:\\find");
}

QString fontFilePath() {
    return userPath(u"c:\\kt");
}

QString leftoverInstallerPath() {
    return userPath(u"C:\\Program Files\\Orvanta1\\setup.exe");
}

bool makeFolderFor(const QString& filePath) {
    return QDir().mkpath(QFileInfo(filePath).path());
}

} // namespace orvanta
