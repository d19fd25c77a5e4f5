#include "orvanta/shell/help_command.h"

#include "orvanta/shell/message_box.h"
#include "orvanta/shell/open_with_shell.h"
#include "orvanta/store/app_dir.h"
#include "orvanta/store/verse_file.h"

#include <QFileInfo>
#include <QProcess>

namespace orvanta {

QString helpFilePath() {
    return AppDir() + QStringLiteral("help.mht");
}

QString helpViewerPath() {
    return AppDir() + QStringLiteral("orvanta-help-viewer");
}

void showHelp(QWidget* owner) {
    const QString path = helpFilePath();
    if (!dataFileExists(path)) {
        showMessageBox(owner, kRefusalTitle, kHelpMissingText);
        return;
    }
    // The desktop's file opener types a web archive by its content, which
    // reads as an e-mail message, so the association for web archives is
    // never asked and the archive goes to the web browser, which shows it
    // raw. The viewer that came with the program knows the file for what it
    // is.
    const QFileInfo viewer(helpViewerPath());
    if (viewer.isFile() && viewer.isExecutable() &&
        QProcess::startDetached(viewer.filePath(), {path}))
        return;
    OpenWithShell(path);
}

} // namespace orvanta
