#pragma once

#include <QString>

class QLabel;

// Places a one-line label's text by the ink of its letters rather than by the
// line of its face. The Arabic sans faces keep far more room above and below
// a line than their letters take (Noto Sans Arabic: 23 pixels of line for 12
// of ink at 8.25 points), so a small label that centres that line cuts its
// letters' tails or dots although they would fit. The label's text stays
// centred and is moved by its contents margins, within the label.

namespace orvanta {

// Up or down, so that the ink of sample (the label's text, or a text with
// the same letters) stands in the middle of the label's height.
void centreInkVertically(QLabel* label, const QString& sample);

// Both ways, for a label whose text does not change.
void centreInk(QLabel* label);

// A picture button's caption: its face shrinks by quarter points, down to
// smallestPoints, and then narrows, down to 80 % of its width, until the ink
// of its word fits the caption's width and leaves a pixel of its height;
// then the ink is centred.
void fitCaption(QLabel* caption, double smallestPoints);

} // namespace orvanta
