#pragma once

#include "orvanta/shell/keyboard_layouts.h"

// The groups of the X keyboard as the layout list: the active group is the
// active layout; switching locks the next or previous group.

namespace orvanta {

class X11KeyboardLayouts : public KeyboardLayouts {
public:
    // Whether the program runs on an X server (xcb platform).
    bool isAvailable() const;

    quint32 currentLayout() const override;
    void activateNext() override;
    void activatePrevious() override;

private:
    void step(int by);
};

} // namespace orvanta
