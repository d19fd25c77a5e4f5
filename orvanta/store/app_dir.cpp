/*
 * Keeps the program folder in the shared program state, always with one trailing separator,
 * however it was set.
 */
#include "orvanta/store/app_dir.h"

#include "orvanta/store/program_state.h"

#include <QCoreApplication>
#include <QDir>

namespace orvanta {

QString withTrailingSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

const QString& AppDir() {
    QString& value = programState().AppDir;
    // Empty means not yet set, so the first read takes the executable's folder.
    if (value.isEmpty())
        value = withTrailingSeparator(QCoreApplication::applicationDirPath());
    return value;
}

void setAppDir(const QString& folder) {
    programState().AppDir = withTrailingSeparator(folder);
}

} // namespace orvanta
