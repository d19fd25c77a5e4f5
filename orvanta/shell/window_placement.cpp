/*
 * Small helpers to bring a top-level widget to the front, centre it, and close it on Esc.
 */
#include "orvanta/shell/window_placement.h"

#include <QScreen>
#include <QShortcut>
#include <QWidget>

namespace orvanta {

void showActive(QWidget* window) {
    window->show();
    // The window is raised in front before it asks to become the active window.
    window->raise();
    window->activateWindow();
}

void centreWindow(QWidget* window, const QWidget* over) {
    QRect area;
    if (over)
        area = over->frameGeometry();
    else if (const QScreen* screen = window->screen())
        area = screen->availableGeometry();
    // With no window to centre over, no screen, or an empty area, the window stays where it is.
    if (area.isEmpty())
        return;
    // Only the frame's size is used: centring a frame of that size on the area gives the top-left
    // corner to move to.
    QRect frame(QPoint(), window->frameGeometry().size());
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void closeOnEscape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

} // namespace orvanta
