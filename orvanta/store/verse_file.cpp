#include "orvanta/store/verse_file.h"

#include "orvanta/store/app_dir.h"

#include <QFileInfo>

namespace orvanta {

QString verseFilePath() {
    return AppDir() + QStringLiteral("qor");
}

bool dataFileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

void CheckVerseFile(const ShowMessage& show) {
    if (!dataFileExists(verseFilePath()) && show)
        show(kMissingVerseFileTitle, kMissingVerseFileText);
}

} // namespace orvanta
