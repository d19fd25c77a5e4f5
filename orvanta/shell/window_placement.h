#pragma once

class QWidget;

namespace orvanta {

// Shows a window in front of the program's others and makes it the active
// one.
void showActive(QWidget* window);

// Moves a window so that its frame stands centred over another window's
// frame, or over the work area of its screen when there is none. Without a
// window manager to place it, a new window would stand in the screen's
// corner.
void centreWindow(QWidget* window, const QWidget* over = nullptr);

// Esc closes the window as its own close button does.
void closeOnEscape(QWidget* window);

} // namespace orvanta
