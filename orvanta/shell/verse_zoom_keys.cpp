/*
 * Binds window-wide shortcuts that change a text box's zoom steps. TextBox::setZoomSteps bounds
 * each new value to its smallest and largest zoom.
 */
#include "orvanta/shell/verse_zoom_keys.h"

#include "orvanta/shell/text_box.h"

#include <QShortcut>

namespace orvanta {

void addVerseZoomKeys(QWidget* window, TextBox* verses) {
    const auto key = [window](QKeySequence keys, auto action) {
        // Each shortcut has the window as its parent, so it lives as long as the window. The
        // window is also the connection's context.
        QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window, action);
    };
    const auto enlarge = [verses] { verses->setZoomSteps(verses->zoomSteps() + 1); };
    key(QKeySequence(Qt::CTRL | Qt::Key_Plus), enlarge);
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), enlarge);
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus),
        [verses] { verses->setZoomSteps(verses->zoomSteps() - 1); });
    // Ctrl+0 sets the steps to 0, which brings back the box's own font size.
    key(QKeySequence(Qt::CTRL | Qt::Key_0), [verses] { verses->setZoomSteps(0); });
}

} // namespace orvanta
