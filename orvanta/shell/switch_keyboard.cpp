/*
 * Steps the keyboard layouts for a one-letter language code, compared without regard to case.
 * Whether a step is taken depends only on whether US English is the active layout.
 */
#include "orvanta/shell/switch_keyboard.h"

#include <QString>

namespace orvanta {

void SwitchKeyboard(KeyboardLayouts& layouts, QStringView language) {
    const QString wanted = language.toString().toLower();
    if (wanted == u"a") {
        if (layouts.currentLayout() == kUsEnglishLayout)
            layouts.activateNext();
    } else if (wanted == u"e") {
        if (layouts.currentLayout() != kUsEnglishLayout)
            layouts.activatePrevious();
    }
}

} // namespace orvanta
