#pragma once

#include <QStringList>

class QWidget;

// The visible labels and buttons of a window whose text does not fit the
// contents rectangle it is drawn in (and clipped to), measured with the font
// metrics of the widget's font at the screen's scale and laid out as the
// widget's style lays it out (word wrapped where a label wraps). A text does
// not fit when its lines are wider than the rectangle, more lines than it
// holds, or when the ink of its letters (the dots and marks above and below
// them included) reaches past its top or bottom. One line per fault, naming
// the widget.
QStringList clippedTexts(QWidget* window);

// How many visible labels and buttons of the window show a text.
int shownTexts(QWidget* window);
