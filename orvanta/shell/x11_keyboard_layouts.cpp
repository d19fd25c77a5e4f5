/*
 * Implements the keyboard layout interface over the X keyboard extension. The layout list comes
 * from the keyboard's symbols name, parsed into groups, and the active group indexes that list.
 * Every call asks Qt for its X display and queries the server afresh; nothing is cached.
 */
#include "orvanta/shell/x11_keyboard_layouts.h"

#include "orvanta/shell/xkb_layout_names.h"

#include <QGuiApplication>
#include <X11/XKBlib.h>

namespace orvanta {

namespace {

Display* display() {
    // With no application, or a platform other than xcb, there is no X11 interface. Every member
    // then does nothing or returns 0.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

QStringList layouts(Display* d) {
    QStringList names;
    // Once the allocation succeeds, the description is freed at the end on every path.
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (!keyboard)
        return names;
    if (XkbGetNames(d, XkbSymbolsNameMask, keyboard) == Success && keyboard->names &&
        keyboard->names->symbols != None) {
        if (char* symbols = XGetAtomName(d, keyboard->names->symbols)) {
            names = xkbLayoutsFromSymbols(QString::fromLatin1(symbols));
            XFree(symbols);
        }
    }
    // True frees the whole description, the names included.
    XkbFreeKeyboard(keyboard, 0, True);
    return names;
}

int activeGroup(Display* d) {
    XkbStateRec state;
    if (XkbGetState(d, XkbUseCoreKbd, &state) != Success)
        return -1;
    return state.group;
}

} // namespace

bool X11KeyboardLayouts::isAvailable() const {
    return display() != nullptr;
}

quint32 X11KeyboardLayouts::currentLayout() const {
    Display* d = display();
    if (!d)
        return 0;
    const int group = activeGroup(d);
    const QStringList names = layouts(d);
    // A group beyond the parsed names, such as group 2 when only "us" was parsed, reports 0 like
    // an unknown layout.
    if (group < 0 || group >= names.size())
        return 0;
    return inputLocaleOfXkbLayout(names.at(group));
}

void X11KeyboardLayouts::activateNext() {
    step(1);
}

void X11KeyboardLayouts::activatePrevious() {
    step(-1);
}

void X11KeyboardLayouts::step(int by) {
    Display* d = display();
    if (!d)
        return;
    const int count = static_cast<int>(layouts(d).size());
    const int group = activeGroup(d);
    if (count < 2 || group < 0)
        return;
    // Adding count before the modulo keeps the result non-negative: group 0 stepped by -1 with 2
    // layouts gives (0 - 1 + 2) % 2 = 1.
    XkbLockGroup(d, XkbUseCoreKbd, static_cast<unsigned>((group + by + count) % count));
    // Flushes so the lock request is sent now, since no reply is waited for.
    XFlush(d);
}

} // namespace orvanta
