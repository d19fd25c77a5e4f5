#include "orvanta/app/window_flow.h"
#include "orvanta/browser/browser_window.h"
#include "orvanta/search/find_dialog.h"
#include "orvanta/search/results_window.h"
#include "orvanta/shell/about_box.h"
#include "orvanta/shell/font_dialog.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/program_end.h"
#include "orvanta/shell/start_screen.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/store/user_files.h"
#include "support/accessibility_audit.h"
#include "support/platform_noise.h"
#include "support/posted_calls.h"
#include "support/recording_desktop.h"
#include "support/widget_driving.h"
#include "tests/orvanta/fresh_run.h"
#include "tests/orvanta/shell/fake_sound_player.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>

using namespace orvanta;

// Every window of the program as a screen reader and the keyboard meet it.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void everyControlNamedAndReachable_data();
    void everyControlNamedAndReachable();
    void escapeClosesTheDialogs_data();
    void escapeClosesTheDialogs();

private:
    // Starts the program and brings up the window a row names.
    QWidget* open(const QString& window);
    bool activate(QWidget* window);

    std::unique_ptr<WindowFlow> flow_;
    RecordingDesktop desktop_;
};

void TestAccessibility::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    installFontSubstitutions();
    dropPlatformWarnings();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop_, "open");
}

void TestAccessibility::cleanupTestCase() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestAccessibility::init() {
    startFreshRun();
    QFile::remove(fontFilePath());
    QFile::remove(resultsFilePath());
    setProgramEndAction([] {});
}

void TestAccessibility::cleanup() {
    flow_.reset();
}

bool TestAccessibility::activate(QWidget* window) {
    if (!window || !QTest::qWaitForWindowActive(window, 30000))
        return false;
    return waitForPostedCalls();
}

QWidget* TestAccessibility::open(const QString& window) {
    flow_ = std::make_unique<WindowFlow>(std::make_unique<FakeSoundPlayer>());
    flow_->start();
    if (!QTest::qWaitFor([this] { return flow_->steps().greetingDone(); }, 30000))
        return nullptr;
    StartScreen* form3 = flow_->Form3();
    if (window == "start screen")
        return activate(form3) ? form3 : nullptr;

    if (window.startsWith("browser") || window == "font dialog") {
        QTest::mouseClick(form3->Picture2(2), Qt::LeftButton);
        BrowserWindow* form2 = flow_->Form2();
        if (!activate(form2))
            return nullptr;
        if (window == "browser")
            return form2;
        if (window == "font dialog") {
            FontDialog* dialog = form2->Command1_Click();
            return activate(dialog) ? dialog : nullptr;
        }
        chooseEntry(form2->controls().Combo4, 1);
        if (!QTest::qWaitFor([form2] { return form2->controls().Text1->isVisible(); }, 30000))
            return nullptr;
        return activate(form2) ? form2 : nullptr;
    }

    QTest::mouseClick(form3->Picture2(1), Qt::LeftButton);
    ResultsWindow* form1 = flow_->Form1();
    FindDialog* find = nullptr;
    if (!QTest::qWaitFor([&] { return (find = form1->findDialogShown()) != nullptr; }, 30000) ||
        !activate(find))
        return nullptr;
    if (window == "search dialog")
        return find;
    if (window == "search dialog expanded") {
        QTest::mouseClick(find->controls().Picture2_2, Qt::LeftButton);
        return find;
    }
    QTest::mouseClick(find->controls().Picture2_0, Qt::LeftButton);
    if (!activate(form1))
        return nullptr;
    if (window == "results window")
        return form1;
    form1->menu().he->trigger();
    return activate(flow_->hola()) ? flow_->hola() : nullptr;
}

void TestAccessibility::everyControlNamedAndReachable_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("fewestControls");
    QTest::newRow("start screen") << "start screen" << 3;
    QTest::newRow("browser, choice panel") << "browser" << 7;
    QTest::newRow("browser, a page") << "browser with a page" << 9;
    QTest::newRow("results window") << "results window" << 2;
    QTest::newRow("search dialog, collapsed") << "search dialog" << 3;
    QTest::newRow("search dialog, expanded") << "search dialog expanded" << 7;
    QTest::newRow("font dialog") << "font dialog" << 5;
    QTest::newRow("about box") << "about box" << 3;
}

// Each window lists at least the controls the row counts, so that a window
// opened wrongly cannot pass by showing nothing.
void TestAccessibility::everyControlNamedAndReachable() {
    QFETCH(QString, window);
    QFETCH(int, fewestControls);
    QWidget* w = open(window);
    QVERIFY2(w, qPrintable("could not open the " + window));
    QVERIFY(actionableControls(w).size() >= fewestControls);
    const QStringList problems = accessibilityProblems(w);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestAccessibility::escapeClosesTheDialogs_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("search dialog") << "search dialog";
    QTest::newRow("font dialog") << "font dialog";
    QTest::newRow("about box") << "about box";
}

void TestAccessibility::escapeClosesTheDialogs() {
    QFETCH(QString, window);
    QPointer<QWidget> w = open(window);
    QVERIFY2(w, qPrintable("could not open the " + window));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(),
                    Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w || !w->isVisible(), 30000);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
