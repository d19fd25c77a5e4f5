#pragma once

#include <QAccessible>

class QWidget;

namespace common {

// Shows a screen reader what a widget is when Qt cannot tell: a picture box
// that acts as a button, a label that acts as a link. The widget keeps its
// own drawing and mouse handling; its most derived class must be one of the
// programs' own, as Qt answers for its own classes first. A reader's "press"
// reaches the widget as the Space key, so the widget handles that key the
// way it handles a click.
void exposeAs(QWidget* widget, QAccessible::Role role, const QString& name);

} // namespace common
