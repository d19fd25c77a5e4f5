/*
 * Locates the verse file in the program folder and, at start-up, logs whether it is there, asking
 * the caller to show a message when it is not.
 */
#include "orvanta/store/verse_file.h"

#include "orvanta/store/app_dir.h"
#include "orvanta/store/data_log.h"

#include <QFileInfo>

namespace orvanta {

QString verseFilePath() {
    return AppDir() + QStringLiteral("qor");
}

bool dataFileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

void CheckVerseFile(const ShowMessage& show) {
    const bool found = dataFileExists(verseFilePath());
    qCInfo(orvantaData, "%s %s", found ? "verse file" : "no verse file at",
           qUtf8Printable(verseFilePath()));
    // An empty show callback only logs.
    if (!found && show)
        show(kMissingVerseFileTitle, kMissingVerseFileText);
}

} // namespace orvanta
