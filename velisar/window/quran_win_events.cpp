// The finder window's keyboard and mouse: typed search, the result list and
// its copy pop-up, the help button.
#include "common/twips_geometry.h"
#include "velisar/engine/clean_search_text.h"
#include "velisar/window/finder_texts.h"
#include "velisar/window/help_panel.h"
#include "velisar/window/image_button.h"
#include "velisar/window/popup_placement.h"
#include "velisar/window/quran_win.h"
#include "velisar/window/text1_keys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace velisar {

// Returning true swallows an event; anything else falls through to QWidget::eventFilter and
// reaches the control.
bool QuranWin::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == Text1) {
        if (type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Tab is no typing: it moves on, as from every other control.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                return false;
            // Up and Down are handled first; any other key goes through the classification, and a
            // key it swallows never reaches the line edit.
            return Text1_KeyDown(key) || Text1_KeyPress(key);
        }
        // Focus and mouse presses are not swallowed, so the line edit still takes focus and places
        // the caret.
        if (type == QEvent::FocusIn)
            Text1_GotFocus();
        if (type == QEvent::MouseButtonPress)
            Form_MouseDown(static_cast<QMouseEvent*>(event)->button());
    } else if (watched == QRsult) {
        if (type == QEvent::KeyPress)
            return QRsult_KeyPress(static_cast<QKeyEvent*>(event));
    } else if (watched == QRsult->viewport()) {
        if (type == QEvent::MouseButtonPress)
            return QRsult_MouseDown(static_cast<QMouseEvent*>(event));
    } else if (watched == Search_Count || watched == EsmASora_Lab) {
        if (type == QEvent::MouseButtonPress)
            Form_MouseDown(static_cast<QMouseEvent*>(event)->button());
        // Only the count label treats a release as a click; a press on either label puts the
        // buttons back.
        if (type == QEvent::MouseButtonRelease && watched == Search_Count)
            Search_Count_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void QuranWin::keyPressEvent(QKeyEvent* event) {
    // Keys no control took, the Cancel button's among them.
    if (event->key() == Qt::Key_Escape)
        search_.requestStop();
    QWidget::keyPressEvent(event);
}

void QuranWin::mousePressEvent(QMouseEvent* event) {
    Form_MouseDown(event->button());
}

void QuranWin::Form_MouseDown(Qt::MouseButton button) {
    hideCopyAndHelpButtons();
    Show_All_Command_Button();
    // Any press puts the buttons back; only a right click while no search runs moves the help
    // button.
    if (button != Qt::RightButton || searchRunning_)
        return;
    const QRectF help = common::twipsGeometry(Brisko_Cmd);
    // Centred across the top, 60 twips down: with a 9500-twip-wide window and a 997.5-twip button,
    // left is (9500 - 997.5) / 2 = 4251.25.
    common::setTwipsGeometry(Brisko_Cmd, QRectF((formSize().width() - help.width()) / 2, 60,
                                                help.width(), help.height()));
    Brisko_Cmd->show();
    Brisko_Cmd->raise();
    Brisko_Cmd->setEnabled(true);
    Brisko_Cmd->setFocus();
}

void QuranWin::Start_Search_Click() {
    const QRectF text = common::twipsGeometry(Text1);
    // Lab1 takes the text box's place so that progress appears where the query was.
    common::setTwipsGeometry(Lab1, QRectF(0, text.top(), text.width(), text.height()));
    hideCopyAndHelpButtons();
    yieldToEvents();
    const QString query = Clean_Search_Text(Text1->text());
    // When cleaning leaves nothing, the box is emptied and no search starts.
    if (query.isEmpty()) {
        Text1->clear();
        Show_All_Command_Button();
        Text1->setFocus();
        return;
    }
    Show_All_Command_Button();
    search_.Find_Text_In_Quran(query);
}

void QuranWin::Text1_Change() {
    if (searchIsRunning())
        return;
    // Skipped during a search, so setting the text then cannot turn Start back on.
    Start_Search->setEnabled(!trimSpaces(Text1->text()).isEmpty());
}

void QuranWin::Text1_GotFocus() {
    hideCopyAndHelpButtons();
    Show_All_Command_Button();
    // Typing then replaces the previous query instead of adding to it.
    Text1->selectAll();
}

bool QuranWin::Text1_KeyPress(QKeyEvent* event) {
    switch (classifyText1Key(event->key(), event->text())) {
    case Text1Key::Accept:
        return false;
    case Text1Key::Discard:
        return true;
    case Text1Key::Search:
        Start_Search_Click();
        return true;
    case Text1Key::StopSearch:
        search_.requestStop();
        return true;
    }
    // Any value outside the four handled above is swallowed.
    return true;
}

bool QuranWin::Text1_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down) {
        // The arrows move focus along the tab order and are swallowed, so the line edit never sees
        // them.
        focusNextChild();
        return true;
    }
    if (event->key() == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    return false;
}

void QuranWin::QRsult_Click() {
    const int row = QRsult->currentRow();
    // A row of -1, from an empty list or no current row, leaves the label as it was.
    if (row >= 0)
        EsmASora_Lab->setText(search_.resultLabel(row));
}

bool QuranWin::QRsult_KeyPress(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter inserts the selected verse just as a double-click does; Escape ends the program.
        link_.QRsult_DblClick();
        return true;
    case Qt::Key_Escape:
        End_Prg_Cmd_Click();
        return true;
    default:
        return false;
    }
}

bool QuranWin::QRsult_MouseDown(QMouseEvent* event) {
    hideCopyAndHelpButtons();
    Show_All_Command_Button();
    if (event->button() != Qt::RightButton)
        return false;
    // With no rows there is nothing to copy, yet the right click is still swallowed.
    if (QRsult->count() > 0) {
        // The press position is relative to the viewport; it is mapped into the list's own
        // coordinates, then converted to twips.
        const QPointF inList = QRsult->viewport()->mapTo(QRsult, event->position());
        const double perPixel = common::twipsPerPixel(this);
        Show_Quran_Result_List_Popup(inList.y() * perPixel, inList.x() * perPixel);
    }
    // A right click leaves the selected row as it was: the pop-up copies it.
    return true;
}

void QuranWin::Show_Quran_Result_List_Popup(double mouseTop, double mouseLeft) {
    const QRectF button = common::twipsGeometry(Copy_Aya_2Mem);
    // copyPopupTopLeft adds the list's top to the mouse position and keeps the button inside the
    // inner area.
    const QPointF topLeft = copyPopupTopLeft({mouseLeft, mouseTop}, common::twipsTop(QRsult),
                                             button.size(), formSize(), innerSize());
    common::setTwipsGeometry(Copy_Aya_2Mem, QRectF(topLeft, button.size()));
    Copy_Aya_2Mem->show();
    Copy_Aya_2Mem->raise();
    Copy_Aya_2Mem->setEnabled(true);
    Copy_Aya_2Mem->setFocus();
}

void QuranWin::Search_Count_Click() {
    hideCopyAndHelpButtons();
    Show_All_Command_Button();
}

void QuranWin::Brisko_Cmd_Click() {
    // The controls under the panel are disabled while it is open; Help_Lab_Click enables them
    // again.
    setUnderHelpEnabled(false);
    Help_Pic->open(formSize());
}

void QuranWin::Help_Lab_Click() {
    setUnderHelpEnabled(true);
    Help_Pic->hide();
}

void QuranWin::setUnderHelpEnabled(bool enabled) {
    // The copy pop-up and Lab1 are left out of this list and keep their state.
    for (QWidget* control : std::initializer_list<QWidget*>{
             Text1, QRsult, Search_Count, EsmASora_Lab, Brisko_Cmd, Cancel_Cmd, Start_Search})
        control->setEnabled(enabled);
}

} // namespace velisar
