// Takes screenshots of Orvanta's windows, for a person to look at: the start
// screen, the browser's panel, a page and a range, the results window with
// the first hit of a search, the search dialog collapsed and expanded, the
// font dialog, the about box.
// Run under a real display (Xvfb), at twice the scale with QT_SCALE_FACTOR=2,
// and with a dark desktop palette with --dark:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/orvanta_screenshots <folder> [--dark]
#include "orvanta/app/window_flow.h"
#include "orvanta/browser/browser_controls.h"
#include "orvanta/browser/browser_window.h"
#include "orvanta/search/find_controls.h"
#include "orvanta/search/find_dialog.h"
#include "orvanta/search/results_controls.h"
#include "orvanta/search/results_menu.h"
#include "orvanta/search/results_window.h"
#include "orvanta/shell/about_box.h"
#include "orvanta/shell/font_dialog.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/program_end.h"
#include "orvanta/shell/start_screen.h"
#include "orvanta/shell/text_box.h"
#include "support/dark_palette.h"
#include "support/widget_driving.h"
#include "tests/orvanta/fresh_run.h"
#include "tests/orvanta/shell/fake_sound_player.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>

using namespace orvanta;

namespace {

// Draws the window now and hands the drawing to the X server, so that the
// grab that follows sees it.
void settle(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "screenshots: a window was never shown\n");
    QApplication::processEvents();
    window->repaint();
    QGuiApplication::sync();
}

void save(QWidget* window, const QString& folder, const QString& name) {
    window->raise();
    window->activateWindow();
    settle(window);
    const QRect frame = window->frameGeometry().adjusted(-8, -8, 8, 8);
    const QPixmap shot =
        window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    if (!shot.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

template <typename Condition> void waitFor(Condition condition, const char* what) {
    if (!QTest::qWaitFor(condition, 30000))
        std::fprintf(stderr, "gave up waiting for %s\n", what);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    if (argc < 2) {
        std::fprintf(stderr, "usage: orvanta_screenshots <folder> [--dark]\n");
        return 2;
    }
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("--dark"))
        useDarkPalette();
    QStandardPaths::setTestModeEnabled(true);
    installFontSubstitutions();
    startFreshRun();
    setProgramEndAction([] {});
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    WindowFlow flow(std::make_unique<FakeSoundPlayer>());
    flow.start();
    waitFor([&flow] { return flow.steps().greetingDone(); }, "the greeting");
    save(flow.Form3(), folder, QStringLiteral("1-start-screen"));

    QTest::mouseClick(flow.Form3()->Picture2(2), Qt::LeftButton);
    BrowserWindow* browser = flow.Form2();
    waitFor([browser] { return browser->isActiveWindow(); }, "the browser");
    save(browser, folder, QStringLiteral("2-browser-panel"));
    chooseEntry(browser->controls().Combo4, 1);
    waitFor([browser] { return browser->controls().Text1->isVisible(); }, "the page");
    save(browser, folder, QStringLiteral("3-browser-page"));
    chooseEntry(browser->controls().Combo1, 1);
    QTest::mouseClick(browser->controls().Picture2[3], Qt::LeftButton);
    waitFor([browser] { return !browser->controls().Text1->text().isEmpty(); }, "the range");
    save(browser, folder, QStringLiteral("3b-browser-range"));
    FontDialog* font = browser->Command1_Click();
    save(font, folder, QStringLiteral("4-font-dialog"));
    font->close();

    ResultsWindow* results = flow.Form1();
    browser->hide();
    results->show();
    results->showFindDialog();
    waitFor([results] { return results->findDialogShown() != nullptr; }, "the search dialog");
    FindDialog* find = results->findDialogShown();
    save(find, folder, QStringLiteral("5-search-dialog"));
    QTest::mouseClick(find->controls().Picture2_2, Qt::LeftButton);
    save(find, folder, QStringLiteral("6-search-dialog-expanded"));
    // A real search: the first hit is shown with the facts of its surah.
    find->controls().Text1->setText(QStringLiteral("الرحمن"));
    QTest::mouseClick(find->controls().Picture2_1, Qt::LeftButton);
    waitFor([results] { return !results->controls().lab[0]->text().isEmpty(); }, "the hits");
    find->close();
    save(results, folder, QStringLiteral("7-results-window"));
    results->menu().he->trigger();
    waitFor([&flow] { return flow.hola() && flow.hola()->isVisible(); }, "the about box");
    save(flow.hola(), folder, QStringLiteral("8-about-box"));
    return 0;
}
