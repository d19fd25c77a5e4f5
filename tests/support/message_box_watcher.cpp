/*
 * Closes message boxes that would otherwise block a test, on a timer started in the constructor.
 * Each tick scans the top-level windows, records what every visible box showed and where it stood,
 * then ends it.
 */
#include "support/message_box_watcher.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

MessageBoxWatcher::MessageBoxWatcher(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::look);
    // Timers keep firing inside the box's own modal event loop, so the box is seen while it
    // blocks.
    timer_.start(10);
}

void MessageBoxWatcher::look() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible())
            continue;
        Seen s{box->windowTitle(),
               box->text(),
               box->icon(),
               {},
               box->layoutDirection(),
               box->frameGeometry(),
               box->screen()->availableGeometry()};
        // If no label has this object name, alignment stays empty, as value-initialised in the
        // line above.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            s.alignment = label->alignment();
        seen_.append(s);
        // Clicking the default button ends the box with that button's result; with none, done(0)
        // closes it.
        if (QAbstractButton* b = box->defaultButton())
            b->click();
        else
            box->done(0);
    }
}
