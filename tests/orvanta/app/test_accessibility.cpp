/*
 * Checks each window of the program for a screen-reader and keyboard user. Controls must be named
 * and reachable by Tab, Escape must close the dialogs, each mouse action needs a key path, page
 * and zoom keys must work, and text drawn on textures must stay dark under a dark palette. Every
 * row starts a new program through openProgramWindow, with activate as the ready check, so each
 * window it gets is active and its posted calls have run. Links the about box opens go to a
 * RecordingDesktop registered for file, https and mailto, and cleanup drops the flow and restores
 * the default palette.
 */
#include "orvanta/app/window_flow.h"
#include "orvanta/browser/browser_controls.h"
#include "orvanta/browser/browser_window.h"
#include "orvanta/search/find_controls.h"
#include "orvanta/search/find_dialog.h"
#include "orvanta/search/results_controls.h"
#include "orvanta/search/results_menu.h"
#include "orvanta/search/results_window.h"
#include "orvanta/shell/about_box.h"
#include "orvanta/shell/control_style.h"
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
#include "tests/orvanta/app/program_windows.h"
#include "tests/orvanta/fresh_run.h"
#include "tests/orvanta/shell/fake_sound_player.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>

using namespace orvanta;

// Every window of the program as a screen reader and the keyboard meet it.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void comboBoxesNamedByLabels_data();
    void comboBoxesNamedByLabels();
    void everyControlNamedAndReachable_data();
    void everyControlNamedAndReachable();
    void escapeClosesTheDialogs_data();
    void escapeClosesTheDialogs();
    void keyboardPaths_data();
    void keyboardPaths();
    void pageKeys();
    void zoomKeys_data();
    void zoomKeys();
    void textOnTexturesWithADarkDesktop_data();
    void textOnTexturesWithADarkDesktop();

private:
    // Starts the program and brings up the window a row names.
    QWidget* open(const QString& window);
    // Activates a window and waits until it is active and the calls posted meanwhile have run;
    // false for a null window or a wait that runs out.
    bool activate(QWidget* window);
    // Presses Tab in the window until the named control has the focus.
    bool tabTo(QWidget* window, const QString& control);
    // Whether what a keyboard path is for has happened.
    bool done(const QString& effect, QWidget* window);

    // Replaced for each row by open and reset in cleanup, so no window of one row lives on into
    // the next.
    std::unique_ptr<WindowFlow> flow_;
    // Records each URL handed to QDesktopServices for the schemes registered in initTestCase; done
    // looks in it for the about box's links.
    RecordingDesktop desktop_;
};

// QStandardPaths test mode moves the standard locations to test ones, so the font and results
// files init removes are not the user's own.
void TestAccessibility::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    installFontSubstitutions();
    dropPlatformWarnings();
    for (const char* scheme : {"file", "https", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &desktop_, "open");
}

// The handlers point at desktop_, a member of this object, so they are removed once all rows have
// run.
void TestAccessibility::cleanupTestCase() {
    for (const char* scheme : {"file", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

// Each row starts from a fresh run with no saved font or results file and an empty program-end
// action, and with no URL recorded yet.
void TestAccessibility::init() {
    startFreshRun();
    QFile::remove(fontFilePath());
    QFile::remove(resultsFilePath());
    setProgramEndAction([] {});
    desktop_.opened.clear();
}

// Resetting the flow drops the row's windows. The palette goes back to the default because
// textOnTexturesWithADarkDesktop sets a dark one for the whole application.
void TestAccessibility::cleanup() {
    flow_.reset();
    QApplication::setPalette(QPalette());
}

bool TestAccessibility::activate(QWidget* window) {
    if (!window)
        return false;
    // A closed dialog hands the activation back to no one without a window
    // manager; the user would click the window.
    window->activateWindow();
    // Thirty seconds for the window to become active; then the posted calls are run, so the window
    // is looked at in its settled state.
    if (!QTest::qWaitForWindowActive(window, 30000))
        return false;
    return waitForPostedCalls();
}

QWidget* TestAccessibility::open(const QString& window) {
    // Passing activate as the ready check means every window open returns is active and settled.
    return openProgramWindow(flow_, window, [this](QWidget* w) { return activate(w); });
}

// The audit itself: a combo box counts as named only by a label whose buddy
// it is, shown or not, as Linux's bridge reads it.
void TestAccessibility::comboBoxesNamedByLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("named");
    // Of the five rows only a label with text whose buddy is the box names it. A name set on the
    // box does not, nor does an empty label, nor a label that is another box's buddy.
    QTest::newRow("a name set on the box") << "name" << false;
    QTest::newRow("a label beside it") << "shown" << true;
    QTest::newRow("a label not shown") << "unseen" << true;
    QTest::newRow("a label with no text") << "empty" << false;
    QTest::newRow("the label of another box") << "another's" << false;
}

void TestAccessibility::comboBoxesNamedByLabels() {
    QFETCH(QString, label);
    QFETCH(bool, named);
    QWidget window;
    auto* box = new QComboBox(&window);
    box->setObjectName(QStringLiteral("Box"));
    box->addItems({QStringLiteral("1"), QStringLiteral("2")});
    // Other has both an accessible name and an unseen caption so that it does not count as
    // unnamed; in the last row it also takes the label.
    auto* other = new QComboBox(&window);
    other->setObjectName(QStringLiteral("Other"));
    other->setAccessibleName(QStringLiteral("أخرى"));
    addUnseenCaption(other, QStringLiteral("أخرى"));
    if (label == "name")
        box->setAccessibleName(QStringLiteral("الجزء"));
    else if (label == "shown")
        (new QLabel(QStringLiteral("الجزء"), &window))->setBuddy(box);
    else if (label == "unseen")
        addUnseenCaption(box, QStringLiteral("الجزء"));
    else if (label == "empty")
        (new QLabel(&window))->setBuddy(box);
    else
        (new QLabel(QStringLiteral("الجزء"), &window))->setBuddy(other);
    // The window is not shown: what it says of Tab does not count here.
    QStringList unnamed;
    // Only problems that mention a name are kept, and those starting with "Tab" are dropped.
    for (const QString& problem : accessibilityProblems(&window)) {
        if (problem.contains(QStringLiteral("name")) && !problem.startsWith(QStringLiteral("Tab")))
            unnamed << problem;
    }
    // An unnamed row expects exactly one problem, and it must be Box's; the "empty" row, for
    // example, leaves one entry starting "Box ".
    QCOMPARE(unnamed.size(), named ? 0 : 1);
    if (!named)
        QVERIFY(unnamed.first().startsWith(QStringLiteral("Box ")));
}

void TestAccessibility::everyControlNamedAndReachable_data() {
    QTest::addColumn<QString>("window");
    // fewestControls is a floor for actionableControls. The search dialog, for example, must list
    // at least 3 collapsed, 7 expanded, 8 with one juz and 9 with two.
    QTest::addColumn<int>("fewestControls");
    QTest::newRow("start screen") << "start screen" << 3;
    QTest::newRow("browser, choice panel") << "browser" << 7;
    QTest::newRow("browser, a page") << "browser with a page" << 9;
    QTest::newRow("results window") << "results window" << 2;
    QTest::newRow("search dialog, collapsed") << "search dialog" << 3;
    QTest::newRow("search dialog, expanded") << "search dialog expanded" << 7;
    QTest::newRow("search dialog, one juz") << "search dialog expanded, one juz" << 8;
    QTest::newRow("search dialog, two juz") << "search dialog expanded, two juz" << 9;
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
    // On failure every problem found is printed, one per line.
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
    // A QPointer because Escape may delete the dialog rather than hide it; the wait accepts
    // either.
    QPointer<QWidget> w = open(window);
    QVERIFY2(w, qPrintable("could not open the " + window));
    // The key goes to the focused widget if there is one, else to the dialog itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(),
                    Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w || !w->isVisible(), 30000);
}

// Activates the window, then presses Tab at most 100 times, at the focus widget when it lies in
// this window and else at the window. It returns true once the focus widget is in this window and
// has the given object name, so focus held in another window never counts.
bool TestAccessibility::tabTo(QWidget* window, const QString& control) {
    window->activateWindow();
    for (int step = 0; step < 100; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == window && focus->objectName() == control)
            return true;
        QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_Tab);
    }
    return false;
}

// Looks at the flow's windows and at desktop_ to tell whether the named effect has happened. An
// unknown name stops the whole test with qFatal, so a misspelt row cannot pass.
bool TestAccessibility::done(const QString& effect, QWidget* window) {
    const auto visible = [](const QWidget* w) { return w && w->isVisible(); };
    if (effect == "browser shown")
        return visible(flow_->Form2()) && flow_->Form2()->isActiveWindow();
    if (effect == "search dialog shown")
        return visible(flow_->Form1()->findDialogShown());
    // The results window counts as shown only when the browser is no longer visible.
    if (effect == "results window shown")
        return visible(flow_->Form1()) && !visible(flow_->Form2());
    if (effect == "font dialog shown")
        return visible(window->findChild<FontDialog*>());
    if (effect == "range shown") {
        const TextBox* text = flow_->Form2()->controls().Text1;
        return visible(text) && !text->text().isEmpty();
    }
    if (effect == "second tafsir shown") {
        // The panes are Text2 of the browser or of the results window, whichever the row opened;
        // the second tab counts as shown only when pane 1 is visible and pane 0 is not.
        const auto* panes = window == flow_->Form2() ? flow_->Form2()->controls().Text2
                                                     : flow_->Form1()->controls().Text2;
        return visible(panes[1]) && !visible(panes[0]);
    }
    if (effect == "scope shown") {
        // The scope counts as shown when Check1's geometry lies wholly inside the window's
        // rectangle.
        const QWidget* check = flow_->Form1()->findDialogShown()->controls().Check1;
        return window->rect().contains(check->geometry());
    }
    // The about box's links are judged by the URLs desktop_ recorded, not by any window.
    if (effect == "site opened")
        return desktop_.opened.contains(QUrl(kTextSourceSite));
    if (effect == "mail opened")
        return desktop_.opened.contains(QUrl(kSupervisorMail));
    qFatal("no such effect: %s", qPrintable(effect));
}

void TestAccessibility::keyboardPaths_data() {
    // Each row gives the window to open, the object name of the control Tab must reach, the key
    // pressed there, and the effect done must then report; both Return and Space are used across
    // the rows.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    QTest::newRow("start screen: تصفح by Enter")
        << "start screen"
        << "Picture2(2)" << int(Qt::Key_Return) << "browser shown";
    QTest::newRow("start screen: بحث by Space")
        << "start screen"
        << "Picture2(1)" << int(Qt::Key_Space) << "search dialog shown";
    QTest::newRow("browser: رجوع")
        << "browser"
        << "Picture2(1)" << int(Qt::Key_Return) << "results window shown";
    QTest::newRow("browser: تنسيق") << "browser"
                                    << "Picture2(2)" << int(Qt::Key_Space) << "font dialog shown";
    QTest::newRow("browser: بحث builds the range")
        << "browser with a surah"
        << "Picture2(3)" << int(Qt::Key_Return) << "range shown";
    QTest::newRow("browser: the second tafsir tab")
        << "browser with a page"
        << "Pic(1)" << int(Qt::Key_Space) << "second tafsir shown";
    QTest::newRow("results window: the second tafsir tab")
        << "results window with a verse"
        << "Pic(1)" << int(Qt::Key_Return) << "second tafsir shown";
    QTest::newRow("search dialog: >>") << "search dialog"
                                       << "Picture2(2)" << int(Qt::Key_Space) << "scope shown";
    QTest::newRow("about box: the text's source")
        << "about box"
        << "Label1" << int(Qt::Key_Return) << "site opened";
    QTest::newRow("about box: the supervisor's mail")
        << "about box"
        << "Label8" << int(Qt::Key_Space) << "mail opened";
}

// Each action the mouse can do, done by Tab to its control and a key.
void TestAccessibility::keyboardPaths() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, effect);
    QWidget* w = open(window);
    QVERIFY2(w, qPrintable("could not open the " + window));
    // Checked before any key, so an effect already true when the window opens cannot pass the row.
    QVERIFY2(!done(effect, w), "done before the key");
    QVERIFY2(tabTo(w, control), qPrintable("Tab does not reach " + control));
    // The key goes to whatever tabTo left focused, which is the named control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_VERIFY_WITH_TIMEOUT(done(effect, w), 30000);
}

// Ctrl+PgDn and Ctrl+PgUp turn the page from anywhere in the browser,
// and the first page turns no further back.
void TestAccessibility::pageKeys() {
    QWidget* w = open("browser with a page");
    QVERIFY(w);
    const BrowserControls& c = flow_->Form2()->controls();
    // A page counts as shown when Combo4 holds its number, Label4 reads the page caption with that
    // number, and Text1 holds text.
    const auto shows = [&c](int page) {
        return c.Combo4->currentText() == QString::number(page) &&
               c.Label4->text() == QStringLiteral("هذه الصفحة رقم ") + QString::number(page) &&
               !c.Text1->text().isEmpty();
    };
    // The row is expected to open on page 2; on failure the combo and label texts are printed.
    QTRY_VERIFY2(shows(2), qPrintable(c.Combo4->currentText() + " | " + c.Label4->text()));
    // Page 2's text is kept so that turning back to it can be checked to rebuild the same text.
    const QString second = c.Text1->text();
    // PgDn is sent from List1 and PgUp from Text1, so the keys are shown to work from more than
    // one control.
    c.List1->setFocus();
    QTest::keyClick(c.List1, Qt::Key_PageDown, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(shows(3), 30000);
    QVERIFY(c.Text1->text() != second);
    c.Text1->setFocus();
    QTest::keyClick(c.Text1, Qt::Key_PageUp, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(shows(2) && c.Text1->text() == second, 30000);
    QTest::keyClick(c.Text1, Qt::Key_PageUp, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(shows(1), 30000);
    // Back from the first page: nothing to build; a turn forward after it
    // shows that the keys still work.
    QTest::keyClick(c.Text1, Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(c.Text1, Qt::Key_PageDown, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(shows(2) && c.Text1->text() == second, 30000);
}

void TestAccessibility::zoomKeys_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("browser") << "browser with a page";
    QTest::newRow("results window") << "results window with a verse";
}

// Ctrl++ and Ctrl+- change the shown size of the verse text, Ctrl+0 restores
// it; the box's font, the display font's setting, and its file stay as they
// were.
void TestAccessibility::zoomKeys() {
    QFETCH(QString, window);
    QWidget* w = open(window);
    QVERIFY(w);
    TextBox* text = window.startsWith("browser") ? flow_->Form2()->controls().Text1
                                                 : flow_->Form1()->controls().Text1;
    // setting is the box's own font size. The zoom is read from the text document's default font,
    // which the keys change while the box's font stays.
    const double setting = text->font().pointSizeF();
    const auto shown = [text] { return text->document()->defaultFont().pointSizeF(); };
    QCOMPARE(shown(), setting);
    const bool fontFile = QFile::exists(fontFilePath());
    // Keys go to the focused widget or else the window.
    QWidget* anywhere = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    // Ctrl++ and Ctrl+= both zoom in, so two steps are expected; with a setting of 12 and a step
    // of 1, the shown size goes to 14, then 13 after Ctrl+-, then back to 12 after Ctrl+0.
    QTest::keyClick(anywhere, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(anywhere, Qt::Key_Equal, Qt::ControlModifier);
    QTRY_COMPARE(shown(), setting + 2 * TextBox::kZoomStepPoints);
    QTest::keyClick(anywhere, Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(shown(), setting + TextBox::kZoomStepPoints);
    QCOMPARE(text->font().pointSizeF(), setting);
    QTest::keyClick(anywhere, Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(shown(), setting);
    QCOMPARE(QFile::exists(fontFilePath()), fontFile);
}

void TestAccessibility::textOnTexturesWithADarkDesktop_data() {
    QTest::addColumn<QString>("window");
    // Each row lists object names of controls drawn on the program's textures, looked up by
    // findChild in the opened window.
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("start screen") << "start screen"
                                  << QStringList{"Label3(0)", "Label3(1)", "Label3(2)"};
    QTest::newRow("browser") << "browser" << QStringList{"Label3(1)", "Label3(2)", "Label3(3)"};
    QTest::newRow("search dialog")
        << "search dialog expanded"
        << QStringList{"Label3(0)", "Label3(1)", "Picture2(2)", "Check1",
                       "Option1",   "Option2",   "Option3",     "Label2"};
    QTest::newRow("font dialog") << "font dialog" << QStringList{"Label2"};
}

// A dark desktop palette makes the desktop's text white; text drawn over the
// program's light textures keeps its own dark ink.
void TestAccessibility::textOnTexturesWithADarkDesktop() {
    QFETCH(QString, window);
    QFETCH(QStringList, controls);
    QWidget* w = open(window);
    QVERIFY2(w, qPrintable("could not open the " + window));
    // White ink and dark backgrounds for the text and background roles, set for the whole
    // application only after the window is open.
    QPalette dark;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, Qt::white);
    dark.setColor(QPalette::Window, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    QApplication::setPalette(dark);
    for (const QString& name : controls) {
        const QWidget* control = w->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
            // Only the Active group is read. Lightness below 96 on QColor's 0 to 255 scale counts
            // as dark; white, at 255, fails.
            const QColor ink = control->palette().color(QPalette::Active, role);
            QVERIFY2(ink.lightness() < 96, qPrintable(name + " " + ink.name()));
        }
    }
}

// Builds the main function that creates the application object and runs every slot of the class.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
