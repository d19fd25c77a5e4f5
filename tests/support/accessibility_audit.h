#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// What a keyboard or screen-reader user meets in a window, walked through
// QAccessible as a screen reader walks it.

// The controls a user can act on: visible inside the window, enabled, and
// either read as a control (button, link, tab, box, list, text) or showing
// the pointing hand over them.
QList<QWidget*> actionableControls(QWidget* window);

// The widgets Tab visits from the window's focus, in order, once round.
QList<QWidget*> tabChain(QWidget* window);

// One line per fault: a control with no name, a combo box no label names
// (whose buddy it is: a name set on the box is not read on Linux, the box
// reads its value as its name), a clickable one
// read as a picture or a text, one Tab does not reach, a Tab stop that is
// hidden or outside the window, or Tab moving right along a row more than
// the once it must to close its round.
QStringList accessibilityProblems(QWidget* window);
