#include "orvanta/shell/help_command.h"

#include "orvanta/shell/message_box.h"
#include "orvanta/shell/open_with_shell.h"
#include "orvanta/store/app_dir.h"
#include "orvanta/store/verse_file.h"

namespace orvanta {

QString helpFilePath() {
    return AppDir() + QStringLiteral("help.mht");
}

void showHelp(QWidget* owner) {
    const QString path = helpFilePath();
    if (dataFileExists(path))
        OpenWithShell(path);
    else
        showMessageBox(owner, kRefusalTitle, kHelpMissingText);
}

} // namespace orvanta
