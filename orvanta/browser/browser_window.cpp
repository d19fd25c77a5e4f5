/*
 * Builds the browser window at its 9555 × 4830-twip design size and connects its controls to the
 * helpers. The page view, the verse index and the range view all share one build runner. Picture
 * buttons 2 and 3 forward their clicks to Command1 and Command4, so both routes reach the same
 * handler. Construction ends with the load and resize steps. Each activation resets the results
 * flag, reloads the font settings and returns an empty window to its initial state.
 */
#include "orvanta/browser/browser_window.h"

#include "common/numeric_value.h"
#include "common/rounding.h"
#include "common/twips_geometry.h"
#include "orvanta/browser/back_to_results.h"
#include "orvanta/browser/browser_layout.h"
#include "orvanta/browser/build_runner.h"
#include "orvanta/browser/page_view.h"
#include "orvanta/browser/range_view.h"
#include "orvanta/browser/verse_index.h"
#include "orvanta/shell/apply_display_font.h"
#include "orvanta/shell/font_dialog.h"
#include "orvanta/shell/font_settings.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/program_end.h"
#include "orvanta/shell/shared_pictures.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/shell/verse_zoom_keys.h"
#include "orvanta/shell/window_activation.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

namespace orvanta {

namespace {

constexpr double kDesignWidth = 9555;
constexpr double kDesignHeight = 4830;

} // namespace

BrowserWindow::BrowserWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("تصفح المصحف"));
    setWindowIcon(pictures::programIcon());
    setLayoutDirection(Qt::RightToLeft);
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPointSizeF(8.25);
    setFont(face);
    // The controls must exist before resize or any helper reads c_.
    c_ = createBrowserControls(this);
    resize(common::twipsToPixelSize(this, {kDesignWidth, kDesignHeight}));

    // The runner is created first because every helper takes its pointer, and the verse index
    // comes before the range view, which is given it.
    builds_ = std::make_unique<BuildRunner>(nullptr);
    pageView_ = std::make_unique<PageView>(this, builds_.get());
    verseIndex_ = std::make_unique<VerseIndex>(this, builds_.get());
    rangeView_ = std::make_unique<RangeView>(this, builds_.get(), verseIndex_.get());
    connect(c_.Combo4, &QComboBox::activated, pageView_.get(), &PageView::showChosenPage);
    connect(c_.Combo1, &QComboBox::activated, rangeView_.get(), &RangeView::Combo1_Click);
    connect(c_.Combo2, &QComboBox::activated, rangeView_.get(), &RangeView::Combo2_Click);
    connect(c_.Picture2[3], &PictureBox::clicked, c_.Command4, &QPushButton::click);
    connect(c_.Command4, &QPushButton::clicked, rangeView_.get(), &RangeView::Command4_Click);
    connect(new ActivationWatcher(this), &ActivationWatcher::activated, this,
            &BrowserWindow::Form_Activate);
    // Moving over the panel itself (k = 0) only flattens the buttons; moving over a button also
    // lights it.
    connect(c_.Picture2_0, &PictureBox::mouseMoved, this, [this] { Picture2_MouseMove(0); });
    for (int k = 1; k <= 3; ++k)
        connect(c_.Picture2[k], &PictureBox::mouseMoved, this,
                [this, k] { Picture2_MouseMove(k); });
    connect(c_.Command1, &QPushButton::clicked, this, &BrowserWindow::Command1_Click);
    connect(c_.Picture2[2], &PictureBox::clicked, c_.Command1, &QPushButton::click);
    // Label7 needs mouse tracking so it sees moves made without a pressed button, which the event
    // filter below relies on.
    c_.Label7->setMouseTracking(true);
    c_.Label7->installEventFilter(this);
    addPageKeys();
    addVerseZoomKeys(this, c_.Text1);

    Form_Load();
    Form_Resize();
}

BrowserWindow::~BrowserWindow() = default;

void BrowserWindow::addPageKeys() {
    const auto key = [this](QKeyCombination keys, int by) {
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this,
                [this, by] { turnPage(by); });
    };
    key(Qt::CTRL | Qt::Key_PageDown, 1);
    key(Qt::CTRL | Qt::Key_PageUp, -1);
}

void BrowserWindow::turnPage(int by) {
    // The current page comes from Combo4's text, clamped to 1..604. For example, at "604" with by
    // = 1 the page stays 604. In the page view that changes nothing, so nothing happens.
    const int now = qBound(1, int(common::numericValue(c_.Combo4->currentText())), kPageCount);
    const int page = qBound(1, now + by, kPageCount);
    // In the range view, even an unchanged page is shown, which switches the window to the page
    // view.
    if (page == now && ViewMode() == 1)
        return;
    c_.Combo4->setCurrentIndex(c_.Combo4->findText(QString::number(page)));
    pageView_->showChosenPage();
}

// Pixels times twips per pixel: 637 pixels at 15 twips per pixel give 9555.
double BrowserWindow::ScaleWidth() const {
    return width() * common::twipsPerPixel(this);
}

double BrowserWindow::ScaleHeight() const {
    return height() * common::twipsPerPixel(this);
}

float BrowserWindow::MatchCount() const {
    return rangeView_->MatchCount();
}

void BrowserWindow::MU_1(double X, double Y, double W, double H) {
    const double perPixel = common::twipsPerPixel(this);
    const double left = x() * perPixel;
    const double top = y() * perPixel;
    QCursor::setPos(int(common::roundHalfEven((left + X + W / 2 + 60) / perPixel)),
                    int(common::roundHalfEven((top + Y + H / 2 + 360) / perPixel)));
}

void BrowserWindow::ApplyTextFont() {
    ApplyDisplayFont(c_.Text1, FontSettings(), FontErrorStyle::StopAndFallBack);
}

void BrowserWindow::Form_Load() {
    // Each picture button starts on its normal face; the initial state applies only while the
    // verse index is empty.
    for (int i = 1; i <= 3; ++i)
        paintNormalFace(c_.Picture2[i]);
    if (c_.List1->count() == 0)
        setInitialState();
}

void BrowserWindow::Form_Activate() {
    // A running build lays the window out itself; it must not find its text
    // hidden when it ends.
    if (c_.List1->count() < 1 && !builds_->running())
        setInitialState();
    // The flag is reset on every activation, so a later close ends the program unless it is set
    // again before then.
    BackToResults = 0;
    // The settings are loaded before they are applied to the page text.
    LoadFontSettings();
    ApplyTextFont();
}

void BrowserWindow::Form_Resize() {
    layOutBrowser(c_, viewMode_, ScaleWidth(), ScaleHeight());
}

void BrowserWindow::setInitialState() {
    orvanta::setInitialState(c_, ScaleHeight());
}

void BrowserWindow::flattenButtons() {
    for (int i = 1; i <= 3; ++i) {
        // Only raised buttons are repainted; the others keep their face.
        if (c_.Picture2[i]->isRaised())
            c_.Picture2[i]->showNormalFace();
    }
}

void BrowserWindow::Picture2_MouseMove(int k) {
    flattenButtons();
    if (k != 0)
        c_.Picture2[k]->showHotFace();
}

FontDialog* BrowserWindow::Command1_Click() {
    FontDialog* dialog = showFontDialog(fontDialog_, this, {resultsVerseBox_, c_.Text1});
    // The pointer is moved 50 pixels right and down from wherever it is.
    QCursor::setPos(QCursor::pos() + QPoint(50, 50));
    return dialog;
}

void BrowserWindow::resizeEvent(QResizeEvent* event) {
    // The base handler runs first; the layout then uses the new size.
    QWidget::resizeEvent(event);
    Form_Resize();
}

void BrowserWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closing ends the whole program unless BackToResults is nonzero.
    if (BackToResults == 0)
        endProgram();
}

bool BrowserWindow::eventFilter(QObject* watched, QEvent* event) {
    // Over the range frame the search button loses its highlighted face but
    // stays raised until the pointer crosses the panel or another button.
    // The move is the frame's own: the panel under it does not see it.
    if (watched == c_.Label7 && event->type() == QEvent::MouseMove) {
        paintNormalFace(c_.Picture2[3]);
        // The move is consumed, so Label7 does no further handling of it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvanta
