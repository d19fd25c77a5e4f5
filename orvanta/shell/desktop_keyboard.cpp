/*
 * Hands out the desktop's keyboard layouts: the X11 list while it reports itself available,
 * otherwise a list whose active layout is 0 (not known) and whose switching does nothing.
 */
#include "orvanta/shell/desktop_keyboard.h"

#include "orvanta/shell/switch_keyboard.h"
#include "orvanta/shell/x11_keyboard_layouts.h"

namespace orvanta {

namespace {

class NoKeyboardLayouts : public KeyboardLayouts {
public:
    quint32 currentLayout() const override { return 0; }
    void activateNext() override {}
    void activatePrevious() override {}
};

} // namespace

KeyboardLayouts& desktopKeyboardLayouts() {
    static X11KeyboardLayouts x11;
    static NoKeyboardLayouts none;
    if (x11.isAvailable())
        return x11;
    return none;
}

void SwitchKeyboard(QStringView language) {
    SwitchKeyboard(desktopKeyboardLayouts(), language);
}

} // namespace orvanta
