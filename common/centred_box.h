#pragma once

class QWidget;

namespace common {

// Keeps a message box centred over its owner's window, or over the screen's
// work area when the owner is missing or hidden (as at start-up), each time
// it is shown. A box sizes itself only as it is shown, so it is placed just
// after; without a window manager it would otherwise stand where Qt put it
// for its first size, or in the screen's corner.
void centreWhenShown(QWidget* box, const QWidget* owner);

} // namespace common
