#include "velisar/window/velisar_message_box.h"

#include "common/centred_box.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace velisar {

namespace {

// Lines of a box's width that the user's words may fill at most.
constexpr int kQuoteLines = 3;

// The user's words that a message quotes are cut in the middle, with "…",
// to a few lines of a box half the screen wide (and no wider than message
// boxes grow by themselves), so that the box and its OK button stay on the
// screen however much was pasted. The message's own words stay whole.
QString fittedText(const VelisarMessage& message, const QFontMetrics& metrics,
                   const QRect& screen) {
    if (message.quoteLength <= 0)
        return message.text;
    const int lineWidth = qMin(screen.width() / 2, 500);
    const QString quote = message.text.mid(message.quoteStart, message.quoteLength);
    return QString(message.text)
        .replace(message.quoteStart, message.quoteLength,
                 metrics.elidedText(quote, Qt::ElideMiddle, lineWidth * kQuoteLines));
}

} // namespace

void showVelisarMessage(QWidget* parent, const VelisarMessage& message) {
    const QMessageBox::Icon icon = message.icon == VelisarMessage::Icon::Stop
                                       ? QMessageBox::Critical
                                       : QMessageBox::Information;
    QMessageBox box(icon, message.title, QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setLayoutDirection(Qt::RightToLeft);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label)
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    QString text = fittedText(message, label ? label->fontMetrics() : box.fontMetrics(),
                              box.screen()->availableGeometry());
    // The messages break their lines with bare carriage returns, which a
    // label would not show as line breaks.
    text.replace(u'\r', u'\n');
    box.setText(text);
    common::centreWhenShown(&box, parent);
    box.exec();
}

} // namespace velisar
