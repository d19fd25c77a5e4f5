/*
 * Keeps the window's colours in one switch and builds from it both a QPalette and the style
 * sheets, so widgets painted either way agree. The css helper turns a role into a colour name that
 * each sheet splices in with QString::arg; border and gradient tints are written into the sheets
 * directly. velisarFont asks for a family by name, and mapVelisarFonts' substitutions decide which
 * face that becomes.
 */
#include "velisar/window/velisar_style.h"

#include <QPalette>

namespace velisar {

QFont velisarFont(const QString& family, double pointSize, bool bold) {
    QFont font(family);
    // setPointSizeF keeps a size such as 10.5 whole; setPointSize takes an int and would cut it.
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QColor velisarColor(VelisarColor role) {
    switch (role) {
    case VelisarColor::Window:
        return QColor(0xee, 0xf0, 0xe2);
    case VelisarColor::Text:
        return QColor(0x1f, 0x3d, 0x2b);
    case VelisarColor::Field:
        return QColor(0xfd, 0xfc, 0xf5);
    case VelisarColor::Accent:
        return QColor(0x2e, 0x6b, 0x45);
    case VelisarColor::AccentText:
        return QColor(0xff, 0xfb, 0xea);
    }
    // Reached only for a value outside the enum; the default QColor is invalid.
    return {};
}

QPalette velisarPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, velisarColor(VelisarColor::Window));
    palette.setColor(QPalette::WindowText, velisarColor(VelisarColor::Text));
    palette.setColor(QPalette::Base, velisarColor(VelisarColor::Field));
    // AlternateBase takes the window colour rather than the field colour, so alternating rows,
    // where a view turns them on, stand apart.
    palette.setColor(QPalette::AlternateBase, velisarColor(VelisarColor::Window));
    palette.setColor(QPalette::Text, velisarColor(VelisarColor::Text));
    palette.setColor(QPalette::ButtonText, velisarColor(VelisarColor::Text));
    palette.setColor(QPalette::Highlight, velisarColor(VelisarColor::Accent));
    palette.setColor(QPalette::HighlightedText, velisarColor(VelisarColor::AccentText));
    palette.setColor(QPalette::ToolTipBase, velisarColor(VelisarColor::Field));
    palette.setColor(QPalette::ToolTipText, velisarColor(VelisarColor::Text));
    return palette;
}

namespace {

// The palette's colours as style sheets name them, so both say the same.
QString css(VelisarColor role) {
    // name() gives the #rrggbb form, e.g. #1f3d2b for Text, which style sheets accept.
    return velisarColor(role).name();
}

} // namespace

QString helpTabStyleSheet() {
    return QStringLiteral(
               "QPushButton { color: %1; border: 1px solid #9fb08a; border-bottom: none;"
               " border-top-left-radius: 6px; border-top-right-radius: 6px;"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfaf0, stop:1 "
               "#d9e2c4); }"
               "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
               " stop:0 #ffffff, stop:1 #e6edd3); }")
        .arg(css(VelisarColor::Text));
}

QString copyButtonStyleSheet() {
    // The %2 at the end of the hover gradient is the palette's Accent, so the button's hover shade
    // matches the selected row.
    return QStringLiteral(
               "QPushButton { color: %1; border: 1px solid #1d4a2f; border-radius: 6px;"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3f8458, stop:1 "
               "#2a5f3e); }"
               "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
               " stop:0 #4c9566, stop:1 %2); }"
               "QPushButton:focus { border: 1px solid #c9a24a; }")
        .arg(css(VelisarColor::AccentText), css(VelisarColor::Accent));
}

// The caller's selector is prepended, so "QLineEdit" yields "QLineEdit { color: … }" and one rule
// serves whichever widget class is named.
QString fieldStyleSheet(const QString& selector) {
    return selector + QStringLiteral(" { color: %1; background: %2;"
                                     " border: 1px solid #9fb08a; border-radius: 4px;"
                                     " padding: 0px 6px; }")
                          .arg(css(VelisarColor::Text), css(VelisarColor::Field));
}

// The four arguments fill %1 to %4 in order: text on field for the list, then accent text on
// accent for the selected row.
QString resultListStyleSheet() {
    return QStringLiteral(
               "QListWidget { color: %1; background: %2;"
               " border: 1px solid #9fb08a; }"
               "QListWidget::item { padding: 2px 6px; border-bottom: 1px solid #e4e8d4; }"
               "QListWidget::item:selected { color: %3; background: %4; }")
        .arg(css(VelisarColor::Text), css(VelisarColor::Field), css(VelisarColor::AccentText),
             css(VelisarColor::Accent));
}

} // namespace velisar
