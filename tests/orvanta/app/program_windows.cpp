/*
 * Drives a freshly started WindowFlow to the window a name asks for, in the state the name gives,
 * using the mouse clicks, combo choices and menu actions a user would. openProgramWindow starts
 * the flow and waits for its greeting. It passes browser and font-dialog names to openFromBrowser
 * and results-window names to openResultsWindow, and handles the search dialog and the about box
 * itself. The caller's ready check runs on each window as it comes up. A failed check or an
 * expired wait gives null, so the caller never gets a window that came up only partly.
 */
#include "tests/orvanta/app/program_windows.h"

#include "orvanta/browser/browser_controls.h"
#include "orvanta/browser/browser_window.h"
#include "orvanta/search/find_controls.h"
#include "orvanta/search/find_dialog.h"
#include "orvanta/search/hit_list.h"
#include "orvanta/search/results_controls.h"
#include "orvanta/search/results_menu.h"
#include "orvanta/search/results_window.h"
#include "orvanta/shell/font_dialog.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/start_screen.h"
#include "orvanta/shell/text_box.h"
#include "support/widget_driving.h"
#include "tests/orvanta/shell/fake_sound_player.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

namespace orvanta {

namespace {

// Every wait for a window or a shown text gives up after this many milliseconds, the unit
// QTest::qWaitFor takes: thirty seconds.
constexpr int kLimit = 30000;

// Clicks the start screen's Picture2(2) to reach the browser, then goes on by the name. A name
// that matches none of the branches falls through to the last one, which chooses entry 1 of Combo1
// and clicks Picture2[3].
QWidget* openFromBrowser(WindowFlow& flow, const QString& window,
                         const std::function<bool(QWidget*)>& ready) {
    QTest::mouseClick(flow.Form3()->Picture2(2), Qt::LeftButton);
    BrowserWindow* form2 = flow.Form2();
    // The browser must pass the ready check before its controls are used, and each branch below
    // checks again once its own change is made.
    if (!ready(form2))
        return nullptr;
    const BrowserControls& c = form2->controls();
    if (window == "browser")
        return form2;
    if (window == "font dialog") {
        // Command1_Click returns the font dialog it opens, and that dialog, not the browser, is
        // checked and handed back.
        FontDialog* dialog = form2->Command1_Click();
        return ready(dialog) ? dialog : nullptr;
    }
    if (window == "browser with a surah") {
        chooseEntry(c.Combo1, 0);
        return ready(form2) ? form2 : nullptr;
    }
    if (window == "browser with a page") {
        chooseEntry(c.Combo4, 1);
        // After the page choice the wait is for Text1 to become visible; only then is the ready
        // check run.
        if (!QTest::qWaitFor([&c] { return c.Text1->isVisible(); }, kLimit))
            return nullptr;
        return ready(form2) ? form2 : nullptr;
    }
    chooseEntry(c.Combo1, 1);
    QTest::mouseClick(c.Picture2[3], Qt::LeftButton);
    // The wait asks for Text1 to be both visible and non-empty, so a shown but still empty box
    // does not end it.
    if (!QTest::qWaitFor([&c] { return c.Text1->isVisible() && !c.Text1->text().isEmpty(); },
                         kLimit))
        return nullptr;
    return ready(form2) ? form2 : nullptr;
}

// Takes the search dialog to the results window a name asks for. Plain "results window" just
// closes the dialog with Picture2_0. Every other name first runs a real search with Picture2_1 and
// waits for a hit in List1 and text in lab[0], then closes the dialog and applies the name's
// suffixes.
QWidget* openResultsWindow(ResultsWindow* form1, FindDialog* find, const QString& window,
                           const std::function<bool(QWidget*)>& ready) {
    const ResultsControls& c = form1->controls();
    if (window == "results window") {
        QTest::mouseClick(find->controls().Picture2_0, Qt::LeftButton);
        return ready(form1) ? form1 : nullptr;
    }
    // A real search, so that the first hit is shown with its tafsirs and the
    // facts of its surah.
    find->controls().Text1->setText(QStringLiteral("الرحمن"));
    QTest::mouseClick(find->controls().Picture2_1, Qt::LeftButton);
    if (!QTest::qWaitFor([&c] { return c.List1->count() > 0 && !c.lab[0]->text().isEmpty(); },
                         kLimit))
        return nullptr;
    // The dialog is closed only after the hit has arrived, so the results window is checked with
    // its first hit shown.
    QTest::mouseClick(find->controls().Picture2_0, Qt::LeftButton);
    if (!ready(form1))
        return nullptr;
    // The two suffixes are tested independently; a name ending in neither gets the window as the
    // search left it.
    if (window.endsWith("the other tafsir"))
        QTest::mouseClick(c.Pic[1], Qt::LeftButton);
    if (window.endsWith("widened"))
        form1->resize(form1->width() * 3 / 2, form1->height());
    return form1;
}

} // namespace

QWidget* openProgramWindow(std::unique_ptr<WindowFlow>& flow, const QString& window,
                           const std::function<bool(QWidget*)>& ready) {
    // Assigning a new flow destroys the caller's previous one, so each call starts a new program
    // with a FakeSoundPlayer in place of the real player.
    flow = std::make_unique<WindowFlow>(std::make_unique<FakeSoundPlayer>());
    flow->start();
    // No window is driven until the flow reports its greeting done; if that takes longer than the
    // limit, the result is null.
    if (!QTest::qWaitFor([&flow] { return flow->steps().greetingDone(); }, kLimit))
        return nullptr;
    StartScreen* form3 = flow->Form3();
    if (window == "start screen")
        return ready(form3) ? form3 : nullptr;
    // Names starting with "browser", and the font dialog, go through the browser; all the rest
    // begin from the start screen's Picture2(1).
    if (window.startsWith("browser") || window == "font dialog")
        return openFromBrowser(*flow, window, ready);

    QTest::mouseClick(form3->Picture2(1), Qt::LeftButton);
    ResultsWindow* form1 = flow->Form1();
    FindDialog* find = nullptr;
    // findDialogShown is polled inside the wait until it gives a dialog; the assignment in the
    // lambda keeps that pointer for the rest of the function.
    if (!QTest::qWaitFor([&] { return (find = form1->findDialogShown()) != nullptr; }, kLimit) ||
        !ready(find))
        return nullptr;
    if (window == "search dialog")
        return find;
    if (window.startsWith("search dialog expanded")) {
        // Picture2_2 expands the dialog; the juz suffixes then click Option2 or Option3. These
        // names are returned without another ready check after the clicks.
        QTest::mouseClick(find->controls().Picture2_2, Qt::LeftButton);
        if (window.endsWith("one juz"))
            QTest::mouseClick(find->controls().Option2, Qt::LeftButton);
        else if (window.endsWith("two juz"))
            QTest::mouseClick(find->controls().Option3, Qt::LeftButton);
        return find;
    }
    if (window.startsWith("results window"))
        return openResultsWindow(form1, find, window, ready);
    // Every remaining name ends at the about box: the search dialog is closed, the results menu's
    // he action is triggered, and the flow's hola window is checked.
    QTest::mouseClick(find->controls().Picture2_0, Qt::LeftButton);
    form1->menu().he->trigger();
    return ready(flow->hola()) ? flow->hola() : nullptr;
}

} // namespace orvanta
