#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace orvanta {

// What the windows' control-building code shares: naming and placing a
// control in twips, its font, its colours, and the editable combo boxes.

// Names a control as the window's design names it ("Text2(0)") and places
// it, in twips, on its parent.
void placeNamed(QWidget* widget, const char* name, const QRectF& twips);

template <typename W> W* place(W* widget, const char* name, const QRectF& twips) {
    placeNamed(widget, name, twips);
    return widget;
}

QFont controlFont(const QString& family, double points, bool bold);

// The control's background (window and text-box base) and text colours;
// a text box's scroll bars keep the desktop's.
void setControlColours(QWidget* widget, const QColor& back, const QColor& text);

// The colour a label's text or a frame's line is drawn in.
void setInk(QWidget* widget, const QColor& ink);

// Text drawn over the program's own light textures: a dark ink of their
// palette, not the desktop's text colour, which a dark desktop makes white.
void setTextureInk(QWidget* widget);

// An editable combo box whose typed text is only text: typing never adds an
// entry, and neither Enter nor leaving the box turns typed text into a choice
// from the list. Only a choice from the list is a choice. The text stands
// right-aligned whatever it holds.
QComboBox* editableCombo(QWidget* parent, const char* name, const QRectF& twips,
                         const QString& text);

// A caption for a control the window shows without one, for screen readers:
// a label beside it, not shown, whose buddy the control is. On Linux a
// combo box is read by the label whose buddy it is; a name set on the box
// itself is not read, as the box reads its value as its name.
QLabel* addUnseenCaption(QWidget* control, const QString& caption);

} // namespace orvanta
