#include "common/qt_arabic_strings.h"
#include "orvanta/app/window_flow.h"
#include "orvanta/shell/font_substitutions.h"

#include <QApplication>

using namespace orvanta;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    common::installQtArabicStrings();
    installFontSubstitutions();

    WindowFlow windows;
    windows.start();
    return app.exec();
}
