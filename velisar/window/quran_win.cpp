/*
 * Builds the finder window's controls and answers the two interfaces that drive it: the
 * word-processor link (LinkWindow) and the verse search (FinderView). The constructor creates the
 * controls, then the picture buttons with their tab order, then the signal wiring and event
 * filters, in that order because each step uses widgets the one before made. A search calls
 * enterSearchMode, showProgress and addResultRow, then leaveSearchMode and either showResults or
 * showNothingFound; searchRunning_ marks that span. Once the program has ended, ended_ turns the
 * last two into no-ops, so a search stopped by the end shows nothing more.
 */
#include "velisar/window/quran_win.h"

#include "common/screen_refresh.h"
#include "common/sharp_picture.h"
#include "common/twips_geometry.h"
#include "velisar/window/finder_texts.h"
#include "velisar/window/help_panel.h"
#include "velisar/window/image_button.h"
#include "velisar/window/result_list.h"
#include "velisar/window/velisar_message_box.h"
#include "velisar/window/velisar_style.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velisar {

namespace {

constexpr double kText1Height = 585;
// A frequent word reports progress at every one of its thousands of hits;
// painting the progress line each time cost far more than the search. No
// one sees more than one change a frame.
constexpr qint64 kProgressFrameMs = common::kScreenRefreshMilliseconds;
// AlignAbsolute keeps the text on the right edge in a right-to-left widget, where a plain
// AlignRight would be mirrored to the left.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;

// One of the two centred, right-to-left labels across the top strip; the negative top lifts it
// slightly above the inner area's edge, and left and width in twips pick its place along the
// strip.
QLabel* topLabel(const QString& name, double left, double width, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setLayoutDirection(Qt::RightToLeft);
    label->setFont(velisarFont(kSimplifiedArabic, 15.75));
    common::setTwipsGeometry(label, QRectF(left, -45, width, 525));
    return label;
}

} // namespace

// Members are built in declaration order, which puts texts_, search_ and clipboard_ before link_,
// so the references passed to search_ and link_ name objects already constructed; by default
// ending the program leaves the event loop with code 0.
QuranWin::QuranWin(WordProcessor& wordProcessor, KeyboardLayout& keyboard, const Setup& setup)
    : search_(texts_, *this), link_(wordProcessor, *this, clipboard_, search_), keyboard_(keyboard),
      instance_(setup.lockFilePath), programFolder_(setup.programFolder),
      endProgram_([] { QCoreApplication::exit(0); }) {
    setObjectName(QStringLiteral("Quran_Win"));
    // CustomizeWindowHint with only these hints leaves out the maximise button, so the fixed twips
    // layout cannot be enlarged.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/velisar/velisar.png")));
    setLayoutDirection(Qt::RightToLeft);
    setFont(velisarFont(kTraditionalArabic, 18));
    setPalette(velisarPalette());
    // Needed for the palette's background to be painted behind the controls.
    setAutoFillBackground(true);
    createControls();
    createButtons();
    connectControls();
}

QuranWin::~QuranWin() = default;

void QuranWin::createControls() {
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(kRight);
    Text1->setLayoutDirection(Qt::RightToLeft);
    // No edit menu: a right click here goes through the event filter to Form_MouseDown, which
    // shows the help button instead.
    Text1->setContextMenuPolicy(Qt::NoContextMenu);
    Text1->setStyleSheet(fieldStyleSheet(QStringLiteral("QLineEdit")));
    // Starts at the sizing top; the layouts later move it up once the window has its size.
    common::setTwipsGeometry(Text1, QRectF(0, 820, 9400, kText1Height));
    Text1->setAccessibleName(kText1Name);

    QRsult = new ResultList(this);
    QRsult->setObjectName(QStringLiteral("QRsult"));
    QRsult->setFont(velisarFont(kTraditionalArabic, 15.75));
    QRsult->setAccessibleName(kResultListName);
    QRsult->hide();

    Lab1 = new QLabel(this);
    Lab1->setObjectName(QStringLiteral("Lab1"));
    Lab1->setStyleSheet(fieldStyleSheet(QStringLiteral("QLabel")));
    // The progress line, shown over the text box only while a search runs.
    Lab1->hide();

    Search_Count = topLabel(QStringLiteral("Search_Count"), 2490, 3330, this);
    EsmASora_Lab = topLabel(QStringLiteral("EsmASora_Lab"), 5850, 3570, this);

    Copy_Aya_2Mem = new QPushButton(kCopyCaption, this);
    Copy_Aya_2Mem->setObjectName(QStringLiteral("Copy_Aya_2Mem"));
    Copy_Aya_2Mem->setToolTip(kCopyTip);
    Copy_Aya_2Mem->setFont(velisarFont(kSimplifiedArabic, 12, true));
    Copy_Aya_2Mem->setStyleSheet(copyButtonStyleSheet());
    Copy_Aya_2Mem->setCursor(Qt::PointingHandCursor);
    // Only the size matters here; Show_Quran_Result_List_Popup moves it under the mouse on a right
    // click.
    common::setTwipsGeometry(Copy_Aya_2Mem, QRectF(0, 0, 1815, 540));
    Copy_Aya_2Mem->hide();

    Help_Pic = new HelpPanel(this);
}

void QuranWin::createButtons() {
    // Turns a base name into a resource path, e.g. "help_button" becomes
    // ":/velisar/help_button.png".
    const auto picture = [](const char* name) {
        return common::sharpPicture(QStringLiteral(":/velisar/%1.png").arg(QLatin1String(name)));
    };
    Brisko_Cmd = new ImageButton(QStringLiteral("Brisko_Cmd"), picture("help_button"), this);
    Cancel_Cmd = new ImageButton(QStringLiteral("Cancel_Cmd"), picture("cancel_button"), this);
    Start_Search = new ImageButton(QStringLiteral("Start_Search"), picture("search_button"), this);
    // Stays off until Text1_Change sees text with something other than spaces.
    Start_Search->setEnabled(false);
    // The tips are the design's and one names the program, not the button:
    // a screen reader says what each picture does.
    Brisko_Cmd->setAccessibleName(kHelpButtonName);
    Cancel_Cmd->setAccessibleName(kCancelButtonName);
    Start_Search->setAccessibleName(kStartSearchName);
    // Each call chains one more control, giving Tab the order text box, list, Start, Cancel, help,
    // copy pop-up.
    setTabOrder(Text1, QRsult);
    setTabOrder(QRsult, Start_Search);
    setTabOrder(Start_Search, Cancel_Cmd);
    setTabOrder(Cancel_Cmd, Brisko_Cmd);
    setTabOrder(Brisko_Cmd, Copy_Aya_2Mem);
}

void QuranWin::connectControls() {
    connect(Text1, &QLineEdit::textChanged, this, &QuranWin::Text1_Change);
    Text1->installEventFilter(this);
    QRsult->installEventFilter(this);
    // Mouse presses land on the list's viewport, not the list, so the right-click pop-up needs
    // this filter too.
    QRsult->viewport()->installEventFilter(this);
    Search_Count->installEventFilter(this);
    EsmASora_Lab->installEventFilter(this);
    // Both signals: row changes cover keyboard moves, and item clicks cover clicking the row that
    // is already current, which sends no row change.
    connect(QRsult, &QListWidget::currentRowChanged, this, &QuranWin::QRsult_Click);
    connect(QRsult, &QListWidget::itemClicked, this, &QuranWin::QRsult_Click);
    // After the view has finished with the click that started it: the
    // insertion empties the list.
    connect(QRsult, &QListWidget::itemDoubleClicked, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { link_.QRsult_DblClick(); }, Qt::QueuedConnection);
    });
    connect(Copy_Aya_2Mem, &QPushButton::clicked, this, [this] { link_.Copy_Aya_2Mem_Click(); });
    connect(Start_Search, &ImageButton::clicked, this, &QuranWin::Start_Search_Click);
    connect(Cancel_Cmd, &ImageButton::clicked, this, &QuranWin::Cancel_Cmd_Click);
    connect(Brisko_Cmd, &ImageButton::clicked, this, &QuranWin::Brisko_Cmd_Click);
    // Slots run in connection order, so the controls are enabled again before the next lambda
    // gives the help button focus; a disabled widget cannot take it.
    connect(Help_Pic, &HelpPanel::closeRequested, this, &QuranWin::Help_Lab_Click);
    // The keyboard goes back where the help came from.
    connect(Help_Pic, &HelpPanel::closeRequested, this, [this] { Brisko_Cmd->setFocus(); });
}

// What the word-processor link asks of the window.

void QuranWin::yieldToEvents() {
    // Runs pending paints and input in the middle of long steps, so a click or a close may be
    // handled before this returns.
    QCoreApplication::processEvents();
}

void QuranWin::markSearchRunning() {
    // The tooltip alone marks the search here; searchIsRunning reads it as well as searchRunning_.
    Cancel_Cmd->setToolTip(kStopSearchTip);
}

void QuranWin::enableWindow() {
    setEnabled(true);
}

void QuranWin::restoreNormalState() {
    // Clears only the minimised bit, leaving any other state flags as they are.
    setWindowState(windowState() & ~Qt::WindowMinimized);
}

void QuranWin::clearForLookup() {
    Text1->clear();
    QRsult->show();
    QRsult->clear();
    Text1->setEnabled(true);
    Search_Count->clear();
    EsmASora_Lab->clear();
    Search_Count->show();
    EsmASora_Lab->show();
}

int QuranWin::resultRowCount() const {
    return QRsult->count();
}

// -1 when no row is current, as with an empty list.
int QuranWin::selectedRow() const {
    return QRsult->currentRow();
}

void QuranWin::hideCopyAndHelpButtons() {
    // Show_All_Command_Button brings the help button back; the copy pop-up returns only on a right
    // click in the list.
    Copy_Aya_2Mem->hide();
    Brisko_Cmd->hide();
}

void QuranWin::minimizeWindow() {
    setWindowState(windowState() | Qt::WindowMinimized);
}

// What the search asks of the window.

void QuranWin::enterSearchMode() {
    // Lab1 lies over the text box, so swapping them shows progress where the query was typed while
    // the box can take no input.
    searchRunning_ = true;
    setEnabled(true);
    QRsult->hide();
    Text1->setEnabled(false);
    Cancel_Cmd->show();
    Search_Count->hide();
    EsmASora_Lab->hide();
    QRsult->clear();
    Lab1->clear();
    // Invalidated so the first progress report after this is always shown.
    progressShown_.invalidate();
    Lab1->show();
    Lab1->raise();
    Text1->hide();
    Start_Search->setEnabled(false);
    // Off until the search ends, so neither a second search nor the help panel can start inside
    // this one.
    Brisko_Cmd->setEnabled(false);
    Cancel_Cmd->setToolTip(kStopSearchTip);
}

void QuranWin::showProgress(const SearchProgress& progress) {
    // A report arriving within one frame of the last shown one is dropped; the first report of a
    // search always passes, since the timer was invalidated.
    if (progressShown_.isValid() && !progressShown_.hasExpired(kProgressFrameMs))
        return;
    Lab1->setText(progress.text());
    progressShown_.start();
}

bool QuranWin::resultListShown() const {
    // isHidden reads the list's own flag, so the answer holds even while the whole window is
    // hidden or minimised.
    return !QRsult->isHidden();
}

void QuranWin::addResultRow(const QString& entry) {
    QRsult->addItem(entry);
}

// Both controls get the query back; the count label is cleared here and filled again by
// showResults.
void QuranWin::leaveSearchMode(const QString& textBoxText) {
    searchRunning_ = false;
    Lab1->setText(textBoxText);
    Text1->setText(textBoxText);
    Lab1->hide();
    Text1->show();
    Search_Count->clear();
}

void QuranWin::showResults(const QString& countText) {
    if (ended_)
        return;
    Search_Count->setText(countText);
    Show_Quran_Result();
}

void QuranWin::showNothingFound(const QString& query, const VelisarMessage& message) {
    if (ended_)
        return;
    // The word processor is let go before the modal message box, which waits for the user.
    link_.releaseWordApp();
    Text1->setText(query);
    Search_Count->clear();
    EsmASora_Lab->clear();
    // Lets the restored query and the cleared labels repaint before the message box blocks.
    yieldToEvents();
    showVelisarMessage(this, message);
    Text1->setEnabled(true);
    activateWindow();
    Text1->setFocus();
}

bool QuranWin::searchIsRunning() const {
    // The tooltip covers a search begun through markSearchRunning before enterSearchMode has set
    // searchRunning_.
    return searchRunning_ || Cancel_Cmd->toolTip() == kStopSearchTip;
}

} // namespace velisar
