/*
 * Starts Orvanta: sets up the application in right-to-left Arabic, then hands control to the
 * window flow and the event loop.
 */
#include "common/qt_arabic_strings.h"
#include "orvanta/app/window_flow.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/unix_event_loop_choice.h"

#include <QApplication>
#include <optional>

using namespace orvanta;

int main(int argc, char* argv[]) {
    // Exists only while QApplication is constructed, and is reset right after.
    std::optional<UnixEventLoopChoice> unixEventLoop(std::in_place);
    QApplication app(argc, argv);
    unixEventLoop.reset();
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    common::installQtArabicStrings();
    installFontSubstitutions();

    WindowFlow windows;
    windows.start();
    return app.exec();
}
