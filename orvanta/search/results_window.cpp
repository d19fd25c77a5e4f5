/*
 * ResultsWindow builds its controls and menu in the constructor, lays them out when the inner area
 * is resized, and shows a hit when List1's current row changes. ShowFoundVerse clears the view,
 * moves List2 to List1's row, and reads that row's VerseId. It then looks the record up in the
 * results file, fills the surah facts, verse and tafsirs, and selects the searched word. While a
 * word search runs, clicks and keys in the list are dropped, and commands connected through
 * connectCommand do nothing.
 */
#include "orvanta/search/results_window.h"

#include "common/twips_geometry.h"
#include "orvanta/search/copy_commands.h"
#include "orvanta/search/find_dialog.h"
#include "orvanta/search/hit_list.h"
#include "orvanta/search/hits_model.h"
#include "orvanta/search/matching_walk.h"
#include "orvanta/search/result_entries.h"
#include "orvanta/search/results_layout.h"
#include "orvanta/search/search_state.h"
#include "orvanta/search/tafsir_title.h"
#include "orvanta/search/word_search.h"
#include "orvanta/shell/apply_display_font.h"
#include "orvanta/shell/desktop_keyboard.h"
#include "orvanta/shell/font_dialog.h"
#include "orvanta/shell/font_settings.h"
#include "orvanta/shell/message_box.h"
#include "orvanta/shell/picture_box.h"
#include "orvanta/shell/program_end.h"
#include "orvanta/shell/shared_pictures.h"
#include "orvanta/shell/tafsir_area.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/shell/verse_zoom_keys.h"
#include "orvanta/shell/window_activation.h"
#include "orvanta/shell/window_placement.h"
#include "orvanta/store/surah_info.h"
#include "orvanta/store/user_files.h"
#include "orvanta/store/verse_file.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QSignalBlocker>

namespace orvanta {

namespace {

// The inner area's design size in twips; the constructor sizes the window to it.
constexpr double kDesignWidth = 8580;
constexpr double kDesignHeight = 6135;
const QColor kWindowBack(232, 225, 207);

// Only mouse presses, releases, double clicks and key events count; wheel, move and hover events
// pass through.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

ResultsWindow::ResultsWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvanta"));
    setWindowIcon(pictures::programIcon());
    setLayoutDirection(Qt::RightToLeft);
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPointSizeF(8.25);
    setFont(face);

    // The central widget and parent of every control; its palette fills it with the window colour.
    area_ = new QWidget(this);
    QPalette back = area_->palette();
    back.setColor(QPalette::Window, kWindowBack);
    area_->setPalette(back);
    area_->setAutoFillBackground(true);
    setCentralWidget(area_);
    // The window can be made as small as the user likes: the layout rules
    // stop by themselves below their thresholds.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // The controls come before addVerseZoomKeys and the menu, both of which work on them.
    c_ = createResultsControls(area_);
    addVerseZoomKeys(this, c_.Text1);
    menu_ = createResultsMenu(this);

    connect(menu_.en, &QAction::triggered, this, [] { endProgram(); });
    connect(menu_.fik, &QAction::triggered, this, &ResultsWindow::showFindDialog);
    copy_ = new CopyCommands(this, desktopKeyboardLayouts());
    // Connected through connectCommand, so tnsek is enabled and does nothing while a search runs.
    connectCommand(menu_.tnsek, [this] { showFontDialog(); });
    connect(new ActivationWatcher(this), &ActivationWatcher::activated, this,
            &ResultsWindow::Form_Activate);
    // A row of −1, as when the list empties, shows nothing.
    connect(c_.List1, &HitList::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            ShowFoundVerse();
    });
    for (int i = 0; i < 2; ++i)
        connect(c_.Pic[i], &PictureBox::clicked, this, [this, i] { Pic_Click(i); });
    // The area is watched for resizes. List1 and its viewport are both watched because mouse
    // events reach the viewport, not the list.
    area_->installEventFilter(this);
    c_.List1->installEventFilter(this);
    c_.List1->viewport()->installEventFilter(this);

    // The window is sized to the design size in twips before Form_Load runs.
    resizeInner(kDesignWidth, kDesignHeight);
    Form_Load();
}

// Pixels of the area times twips per pixel.
double ResultsWindow::ScaleWidth() const {
    return area_->width() * common::twipsPerPixel(this);
}

double ResultsWindow::ScaleHeight() const {
    return area_->height() * common::twipsPerPixel(this);
}

void ResultsWindow::resizeInner(double scaleWidth, double scaleHeight) {
    const double perPixel = common::twipsPerPixel(this);
    const int width = qRound(scaleWidth / perPixel);
    // A visible bar gives its real height. A hidden one is measured with heightForWidth at the
    // target width; when that gives 0 or less, the size hint's height is used instead.
    const int menuHeight =
        menuBar()->isVisible() ? menuBar()->height() : menuBar()->heightForWidth(width);
    resize(width, qRound(scaleHeight / perPixel) +
                      (menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height()));
}

// Loads the font settings, then checks the verse file and reports any problem in a message box
// over this window.
void ResultsWindow::Form_Load() {
    LoadFontSettings();
    CheckVerseFile(
        [this](const QString& title, const QString& text) { showMessageBox(this, title, text); });
}

// Disabling en marks this as the working window; closeEvent then ends the program.
void ResultsWindow::Form_Activate() {
    menu_.en->setEnabled(false);
}

// The font settings are read again on every resize. The display font is applied only when the
// layout ran to the end.
void ResultsWindow::Form_Resize() {
    LoadFontSettings();
    if (layOutResults(c_, ScaleWidth(), ScaleHeight()))
        ApplyDisplayFont(c_.Text1, FontSettings(), FontErrorStyle::SkipFailedStep);
}

void ResultsWindow::ClearVerseView() {
    c_.Text1->setText(QString());
    c_.Text2[0]->setText(QString());
    c_.Text2[1]->setText(QString());
    c_.Label2->clear();
    // Clears lab(0) to lab(5); the hidden lab(6) is left as it is.
    for (int i = 0; i <= 5; ++i)
        c_.lab[i]->clear();
}

// List2 must follow List1 before its text is read: its current row gives the VerseId that
// showResult looks up.
void ResultsWindow::ShowFoundVerse() {
    ClearVerseView();
    c_.Label1->setText(visibleTafsirName(c_.Text2));
    fitTafsirTitle(c_);
    c_.List2->setCurrentRow(c_.List1->currentRow());
    showResult(c_.List2->text(c_.List2->currentRow()));
    selectSearchWord();
}

// When the VerseId is not found, the view stays as ClearVerseView left it.
void ResultsWindow::showResult(const QString& verseId) {
    const std::optional<VerseRecord> found = findResult(resultsFilePath(), verseId);
    if (!found)
        return;
    LoadSurahInfo(*found);
    const SurahInfoTexts& info = SurahInfo();
    c_.lab[0]->setText(info.SurahName);
    c_.lab[5]->setText(info.RevelationPlace);
    c_.lab[1]->setText(info.VerseCountText);
    c_.lab[3]->setText(info.WordCountText);
    c_.lab[4]->setText(info.LetterCountText);
    c_.lab[2]->setText(info.RevelationOrderText);
    // shownVerseText takes the surah name just put in lab(0), so that label must be filled first.
    c_.Text1->setText(shownVerseText(*found, c_.lab[0]->text()));
    c_.Text2[0]->setText(found->Tafsir1);
    c_.Text2[1]->setText(found->Tafsir2);
}

// When DiacriticsMode is not 1, the word to select is what matchingWalk finds in the verse, and
// Label2 shows List1's entry after two spaces. Text is selected only when a span is found, but the
// verse box always takes the focus.
void ResultsWindow::selectSearchWord() {
    const QString t = c_.Text1->text();
    QString h = SearchWord;
    if (DiacriticsMode != 1) {
        h = matchingWalk(t, SearchWord);
        c_.Label2->setText(QStringLiteral("  ") + c_.List1->text(c_.List1->currentRow()));
    }
    if (const std::optional<TextSpan> span = selectionSpan(t, h))
        c_.Text1->select(span->start, span->length);
    c_.Text1->setFocus();
}

// Shows the clicked tab's pane and its title, then refits the title.
void ResultsWindow::Pic_Click(int index) {
    showTafsirPane(c_.Text2, c_.Label1, index);
    fitTafsirTitle(c_);
}

// The blocker stops the emptying from emitting currentRowChanged and showing a verse.
void ResultsWindow::clearResultLists() {
    const QSignalBlocker block(c_.List1);
    c_.hits->clear();
}

void ResultsWindow::addResults(const ResultEntries& entries) {
    const QSignalBlocker block(c_.List1);
    c_.hits->append(entries);
}

// The inner scope ends the blocker before ShowFoundVerse, so the verse is shown once.
void ResultsWindow::showFirstResult() {
    {
        // Showing it once is enough: the change of row would show it too.
        const QSignalBlocker block(c_.List1);
        c_.List1->setCurrentRow(0);
    }
    ShowFoundVerse();
}

// find_ is a QPointer, so a deleted dialog reads as null and a new one is made.
FindDialog* ResultsWindow::showFindDialog() {
    const bool created = !find_;
    if (created)
        find_ = new FindDialog(this);
    showActive(find_);
    // Placed once, over this window; later the user's place is kept.
    if (created)
        centreWindow(find_, this);
    return find_;
}

FindDialog* ResultsWindow::findDialogShown() const {
    return find_;
}

// The item is enabled at once. The search check runs on each trigger, not at connect time.
void ResultsWindow::connectCommand(QAction* item, std::function<void()> command) {
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, [command = std::move(command)] {
        if (!wordSearchRunning())
            command();
    });
}

FontDialog* ResultsWindow::showFontDialog() {
    // Both verse boxes are passed; browserVerseBox_ stays null until setBrowserVerseBox is called.
    return orvanta::showFontDialog(fontDialog_, this, {c_.Text1, browserVerseBox_});
}

QPixmap ResultsWindow::backgroundTexture() const {
    return c_.Picture1->pixmap();
}

// The base handler runs first; the program ends only when en is disabled.
void ResultsWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (!menu_.en->isEnabled())
        endProgram();
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize) {
        Form_Resize();
        // Returns false so the area still receives its resize event.
        return false;
    }
    // A click or key in the list while a search fills it would show a hit
    // of a file still being written: it is dropped until the search ends.
    const bool inList = watched == c_.List1 || watched == c_.List1->viewport();
    // Returning true drops the event before the list sees it.
    if (inList && isUserInput(event->type()) && wordSearchRunning())
        return true;
    return QMainWindow::eventFilter(watched, event);
}

} // namespace orvanta
