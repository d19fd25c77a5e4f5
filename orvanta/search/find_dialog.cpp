/*
 * Builds the word-search dialog's controls and wires them up, then switches the dialog between a
 * collapsed and an expanded height, with the toggle's tag (">>" or "<<") always matching that
 * height. A search reads the dialog's state into a SearchRequest and hands it, with a
 * DialogSearchSurface over this dialog, to runWordSearch. The status and look methods are the ones
 * a running search uses. Live hit counts go through a single-shot timer, so at most one status
 * text is made per screen refresh. The dialog refuses to close while a search runs.
 */
#include "orvanta/search/find_dialog.h"

#include "common/numeric_value.h"
#include "common/screen_refresh.h"
#include "common/twips_geometry.h"
#include "orvanta/search/dialog_search_surface.h"
#include "orvanta/search/results_window.h"
#include "orvanta/search/search_state.h"
#include "orvanta/search/word_search.h"
#include "orvanta/shell/desktop_keyboard.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/tile_picture.h"
#include "orvanta/shell/window_activation.h"
#include "orvanta/shell/window_placement.h"
#include "orvanta/store/user_files.h"
#include "orvanta/store/verse_file.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

namespace orvanta {

FindDialog::FindDialog(ResultsWindow* owner) : PictureBox(owner), owner_(owner) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("بحث عن كلمة في المصحف"));
    setLayoutDirection(Qt::RightToLeft);
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPointSizeF(8.25);
    face.setBold(true);
    setFont(face);
    // The controls must exist before any of the connections below, all of which reach them through
    // c_.
    c_ = createFindControls(this);
    // Single-shot and restarted only when idle, so a burst of counts within one refresh interval
    // produces one status text, built from the count current when it fires.
    statusRefresh_ = new QTimer(this);
    statusRefresh_->setSingleShot(true);
    statusRefresh_->setInterval(common::kScreenRefreshMilliseconds);
    connect(statusRefresh_, &QTimer::timeout, this,
            [this] { setStatusText(searchResultsText(liveHitCount_)); });

    connect(c_.Text1, &QLineEdit::textChanged, this, &FindDialog::Text1_Change);
    // Enter searches only when there is text, just as Text1_Change disables the search button for
    // empty text.
    connect(c_.Text1, &QLineEdit::returnPressed, this, [this] {
        if (!c_.Text1->text().isEmpty())
            search();
    });
    connect(c_.Picture2_1, &PictureBox::clicked, this, &FindDialog::search);
    connect(c_.Picture2_0, &PictureBox::clicked, this, &FindDialog::close);
    closeOnEscape(this);
    connect(c_.Picture2_2, &PictureBox::clicked, this, &FindDialog::toggleAdvanced);
    // Each of buttons 0 to 2 reports hover with its own index.
    for (int i = 0; i <= 2; ++i)
        connect(button(i), &PictureBox::mouseMoved, this, [this, i] { Picture2_MouseMove(i); });
    // Hovering the dialog's surface outside the buttons takes their hot faces away.
    connect(this, &PictureBox::mouseMoved, this, &FindDialog::Surface_MouseMove);
    // Writes the global DiacriticsMode straight away: 1 when checked, 0 when not.
    connect(c_.Check1, &QCheckBox::clicked, this,
            [](bool checked) { DiacriticsMode = checked ? 1 : 0; });
    // Option1 hides both the juz choice (Combo1) and the range frame (Frame1); Option2 below shows
    // only Combo1, and Option3 only Frame1.
    connect(c_.Option1, &QRadioButton::clicked, this, [this] {
        c_.Combo1->hide();
        c_.Frame1->hide();
    });
    connect(c_.Option2, &QRadioButton::clicked, this, [this] {
        c_.Combo1->show();
        c_.Frame1->hide();
    });
    connect(c_.Option3, &QRadioButton::clicked, this, [this] {
        c_.Combo1->hide();
        c_.Frame1->show();
    });
    // activated fires only when the user picks an entry, not when the code changes Combo2.
    connect(c_.Combo2, &QComboBox::activated, this, &FindDialog::refillCombo3);
    connect(new ActivationWatcher(this), &ActivationWatcher::activated, this,
            &FindDialog::Form_Activate);

    // Runs last, once the controls and connections are in place.
    Form_Load();
}

// Index 0 is the close button, 1 the search button and 2 the advanced toggle; the index must be 0,
// 1 or 2, since it is not checked.
PictureBox* FindDialog::button(int index) const {
    PictureBox* const buttons[] = {c_.Picture2_0, c_.Picture2_1, c_.Picture2_2};
    return buttons[index];
}

void FindDialog::Form_Load() {
    paintNormalFace(c_.Picture2_0);
    // The search button starts painted as the background, the same face Text1_Change gives it for
    // empty text.
    tileWholeBox(c_.Picture2_1, owner_->backgroundTexture());
    paintNormalFace(c_.Picture2_2);
    setOuterHeight(kCollapsedHeight);
}

// Each activation reprints the tag, switches the keyboard and puts the focus in the word box.
void FindDialog::Form_Activate() {
    tag_ = QStringLiteral(">>");
    printTag();
    SwitchKeyboard(u"a");
    c_.Text1->setFocus();
}

void FindDialog::Form_Resize() {
    // Tiles over the whole inner width and the stored outer height, both in twips.
    TilePicture(this, owner_->backgroundTexture(), 0, 0, kInnerWidth, outerHeight_);
}

void FindDialog::resizeEvent(QResizeEvent* event) {
    PictureBox::resizeEvent(event);
    Form_Resize();
}

void FindDialog::setOuterHeight(double twips) {
    outerHeight_ = twips;
    // The inner size is the outer height less the frame: 1995 - 435 = 1560 twips collapsed and
    // 3525 - 435 = 3090 expanded, both 5505 wide. Only an exact kExpandedHeight gives StrongFocus.
    setFixedSize(common::twipsToPixelSize(this, {kInnerWidth, twips - kFrameHeight}));
    // The scope choice lies below the collapsed dialog's edge: out of sight,
    // it is out of Tab's way too.
    const Qt::FocusPolicy policy = twips == kExpandedHeight ? Qt::StrongFocus : Qt::NoFocus;
    for (QWidget* control : std::initializer_list<QWidget*>{
             c_.Check1, c_.Option1, c_.Option2, c_.Option3, c_.Combo1, c_.Combo2, c_.Combo3})
        control->setFocusPolicy(policy);
}

// Non-empty text enables the search button with its normal face; empty text paints it as the
// background and disables it.
void FindDialog::Text1_Change() {
    if (!c_.Text1->text().isEmpty()) {
        c_.Picture2_1->setEnabled(true);
        paintNormalFace(c_.Picture2_1);
    } else {
        tileWholeBox(c_.Picture2_1, owner_->backgroundTexture());
        c_.Picture2_1->setEnabled(false);
    }
}

// The tag and the height are flipped together, so tag_ always names the next action.
void FindDialog::toggleAdvanced() {
    if (tag_ == QStringLiteral(">>")) {
        tag_ = QStringLiteral("<<");
        setOuterHeight(kExpandedHeight);
    } else {
        tag_ = QStringLiteral(">>");
        setOuterHeight(kCollapsedHeight);
    }
    // The new tag goes on a fresh face, not over the old one.
    if (c_.Picture2_2->borderStyle() != 0)
        paintHotFace(c_.Picture2_2);
    else
        paintNormalFace(c_.Picture2_2);
    printTag();
}

// Draws tag_ centred on the toggle's canvas. Worked example: an inner height of 20, a font height
// of 14 and an ascent of 11 put the text's top 3 below the inner top and its baseline at 14.
// update() then shows the canvas.
void FindDialog::printTag() {
    PictureBox* box = c_.Picture2_2;
    QPainter painter(&box->canvas());
    painter.setFont(box->font());
    painter.setPen(box->palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(box->font());
    const QRectF inner = box->contentsRect();
    const double x = inner.left() + (inner.width() - metrics.horizontalAdvance(tag_)) / 2;
    const double y = inner.top() + (inner.height() - metrics.height()) / 2;
    painter.drawText(QPointF(x, y + metrics.ascent()), tag_);
    box->update();
}

void FindDialog::Picture2_MouseMove(int index) {
    // Border style 1 marks the button as hot, which Surface_MouseMove checks later. The tag is
    // reprinted for every index; it goes onto the toggle's current face.
    paintHotFace(button(index));
    button(index)->setBorderStyle(1);
    printTag();
}

void FindDialog::Surface_MouseMove() {
    for (int i = 0; i <= 2; ++i) {
        // Only buttons marked hot are repainted, so moving over the surface does not redraw faces
        // that are already normal.
        if (button(i)->borderStyle() != 0) {
            paintNormalFace(button(i));
            button(i)->setBorderStyle(0);
        }
    }
    printTag();
}

void FindDialog::refillCombo3() {
    c_.Combo3->clear();
    // The range end starts one past the start juz: "5" gives 6 to 30, "29" gives only 30, and "30"
    // leaves Combo3 empty with no current entry.
    for (int v = static_cast<int>(std::ceil(common::numericValue(c_.Combo2->currentText()) + 1));
         v <= 30; ++v)
        c_.Combo3->addItem(QString::number(v));
    if (c_.Combo3->count() > 0)
        c_.Combo3->setCurrentIndex(0);
}

SearchRequest FindDialog::request() const {
    SearchRequest r;
    r.Text1 = c_.Text1->text();
    r.Check1 = c_.Check1->isChecked() ? 1 : 0;
    // When Option2 and Option3 are both unchecked, the scope is the whole mushaf. All three combo
    // texts are copied whatever the scope.
    r.Scope = c_.Option2->isChecked()   ? SearchScope::OneJuz
              : c_.Option3->isChecked() ? SearchScope::JuzRange
                                        : SearchScope::WholeMushaf;
    r.Combo1 = c_.Combo1->currentText();
    r.Combo2 = c_.Combo2->currentText();
    r.Combo3 = c_.Combo3->currentText();
    return r;
}

void FindDialog::search() {
    // The surface lives on the stack only for as long as runWordSearch runs.
    DialogSearchSurface surface(this, owner_);
    runWordSearch(request(), surface, verseFilePath(), resultsFilePath());
}

void FindDialog::showStatus(const QString& text) {
    // Stopping the timer keeps a pending live count from overwriting this text later.
    statusRefresh_->stop();
    setStatusText(text);
}

void FindDialog::showLiveHitCount(int hitCount) {
    // Only the latest count is kept; earlier counts that never got shown are dropped.
    liveHitCount_ = hitCount;
    if (!statusRefresh_->isActive())
        statusRefresh_->start();
}

void FindDialog::setStatusText(const QString& text) {
    c_.Label4->setText(text);
    // Keeps the label's left and top in twips and gives it its size hint, converted from pixels.
    // For example, 80 × 13 pixels at 15 twips per pixel becomes 1200 × 195 twips.
    const QRectF r = common::twipsGeometry(c_.Label4);
    const QSize size = c_.Label4->sizeHint();
    const double perPixel = common::twipsPerPixel(this);
    common::setTwipsGeometry(
        c_.Label4, {r.left(), r.top(), size.width() * perPixel, size.height() * perPixel});
}

void FindDialog::prepareForSearch() {
    // While a search runs, the close button is disabled and painted as the background;
    // restoreAfterSearch undoes both.
    setCursor(Qt::WaitCursor);
    tileWholeBox(c_.Picture2_0, owner_->backgroundTexture());
    c_.Picture2_0->setEnabled(false);
}

void FindDialog::restoreAfterSearch() {
    c_.Picture2_0->setEnabled(true);
    paintNormalFace(c_.Picture2_0);
    unsetCursor();
}

void FindDialog::closeEvent(QCloseEvent* event) {
    // The running search still writes to this dialog.
    if (wordSearchRunning()) {
        // Ignoring the event keeps the dialog open, and WA_DeleteOnClose then does not delete it.
        event->ignore();
        return;
    }
    PictureBox::closeEvent(event);
}

} // namespace orvanta
