#include "orvanta/app/window_flow.h"

#include "orvanta/app/sound_effect_player.h"
#include "orvanta/browser/back_to_results.h"
#include "orvanta/browser/browser_window.h"
#include "orvanta/search/hit_list.h"
#include "orvanta/search/results_window.h"
#include "orvanta/shell/about_box.h"
#include "orvanta/shell/help_command.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/program_end.h"
#include "orvanta/shell/start_screen.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/shell/window_placement.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace orvanta {

namespace {

constexpr char kPlaced[] = "orvantaPlaced";

// Where a main window stands the first time it is shown: centred on the
// screen's work area.
void PlaceOnFirstShow(QWidget* window) {
    if (window->property(kPlaced).toBool())
        return;
    window->setProperty(kPlaced, true);
    centreWindow(window);
}

// The results window or the browser.
void ShowMainWindow(QWidget* window) {
    PlaceOnFirstShow(window);
    showActive(window);
}

} // namespace

WindowFlow::WindowFlow(std::unique_ptr<SoundPlayer> player)
    : player_(player ? std::move(player) : std::make_unique<SoundEffectPlayer>()),
      steps_(*player_, &programEnding) {}

WindowFlow::~WindowFlow() {
    delete form3_;
    delete form1_; // with the search dialog and the about box it owns
    delete form2_;
}

void WindowFlow::start() {
    // The hidden results window and browser live on while the program runs;
    // when it ends is decided here, not by the last window on screen.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    StartScreenSources sources;
    sources.browserBanner = [this] { return browser()->controls().Image3->pixmap(); };
    sources.backgroundTexture = [this] { return results()->backgroundTexture(); };
    form3_ = new StartScreen(steps_, sources);
    form3_->installEventFilter(this);
    connect(form3_, &StartScreen::buttonClicked, this, &WindowFlow::startButton);
    form3_->showMaximizedInFront();
}

ResultsWindow* WindowFlow::results() {
    if (form1_)
        return form1_;
    form1_ = new ResultsWindow;
    form1_->installEventFilter(this);
    const ResultsMenu& menu = form1_->menu();
    form1_->connectCommand(menu.fis, [this] { browseMushaf(); });
    form1_->connectCommand(menu.help_1, [this] { showHelp(form1_); });
    form1_->connectCommand(menu.he, [this] { showAbout(); });
    introduceVerseBoxes();
    return form1_;
}

BrowserWindow* WindowFlow::browser() {
    if (form2_)
        return form2_;
    form2_ = new BrowserWindow;
    form2_->installEventFilter(this);
    const BrowserControls& c = form2_->controls();
    connect(c.Picture2[1], &PictureBox::clicked, c.Command6, &QPushButton::click);
    connect(c.Command6, &QPushButton::clicked, this, &WindowFlow::back);
    introduceVerseBoxes();
    return form2_;
}

// The font dialog, opened from either window, applies the font to the verse
// boxes of both.
void WindowFlow::introduceVerseBoxes() {
    if (!form1_ || !form2_)
        return;
    form1_->setBrowserVerseBox(form2_->controls().Text1);
    form2_->setResultsVerseBox(form1_->controls().Text1);
}

void WindowFlow::startButton(int index) {
    switch (index) {
    case 0:
        endProgram();
        break;
    case 1:
        form3_->close();
        ShowMainWindow(results());
        showFindDialog();
        break;
    case 2:
        form3_->close();
        ShowMainWindow(browser());
        break;
    default:
        break;
    }
}

void WindowFlow::browseMushaf() {
    ShowMainWindow(browser());
    results()->hide();
    results()->menu().en->setEnabled(true);
}

void WindowFlow::back() {
    BackToResults = 1;
    browser()->hide();
    ShowMainWindow(results());
    if (results()->controls().List1->count() < 1)
        showFindDialog();
}

void WindowFlow::showFindDialog() {
    results()->showFindDialog();
}

void WindowFlow::showAbout() {
    if (!hola_)
        hola_ = new AboutBox(results());
    showActive(hola_);
}

void WindowFlow::endWhenNoWindowLeft() {
    if (programEnding())
        return;
    for (const QWidget* window : {static_cast<QWidget*>(form3_), static_cast<QWidget*>(form1_),
                                  static_cast<QWidget*>(form2_)}) {
        if (window && window->isVisible())
            return;
    }
    endProgram();
}

bool WindowFlow::eventFilter(QObject* watched, QEvent* event) {
    // Looked at once the close and whatever it started are over: a window
    // closed on the way to another is no window left.
    if (event->type() == QEvent::Close)
        QTimer::singleShot(0, this, &WindowFlow::endWhenNoWindowLeft);
    return QObject::eventFilter(watched, event);
}

} // namespace orvanta
