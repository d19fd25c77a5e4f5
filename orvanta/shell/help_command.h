#pragma once

#include <QString>

class QWidget;

namespace orvanta {

// The help document: AppDir followed by "help.mht".
QString helpFilePath();

// The program's own viewer for the help document, beside the program.
QString helpViewerPath();

inline const QString kHelpMissingText = QStringLiteral("ملف التعليمات غير موجود");

// The help command ("تعليمات"): opens the help document, or tells the user,
// titled "عفوا", that it is missing. A file counts whatever its
// permissions; a folder of that name does not. The document goes to the
// viewer beside the program; only when that is missing or cannot be
// started, to the desktop's program for it. Nothing is reported when
// neither opens it.
void showHelp(QWidget* owner);

} // namespace orvanta
