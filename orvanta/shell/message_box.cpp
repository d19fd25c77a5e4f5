/*
 * Builds a right-to-left QMessageBox with only OK and no icon, hands it to
 * common::centreWhenShown, and blocks in exec() until it closes.
 */
#include "orvanta/shell/message_box.h"

#include "common/centred_box.h"

#include <QLabel>
#include <QMessageBox>

namespace orvanta {

void showMessageBox(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.setLayoutDirection(Qt::RightToLeft);
    // Plain text, so any markup in the message shows exactly as typed.
    box.setTextFormat(Qt::PlainText);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        // Absolute: in a right-to-left box plain AlignRight means the left.
        label->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    common::centreWhenShown(&box, owner);
    box.exec();
}

} // namespace orvanta
