#pragma once

#include <QFont>

class QLabel;

namespace orvanta {

struct ResultsControls;

// The title of the visible tafsir in the results window, "تفسير الجلالين"
// or "التفسير الميسر": bold Arial of 15.75 points, centred on the tafsir
// panel in 3010 twips.
QFont tafsirTitleFont();
constexpr double kTafsirTitleWidth = 3010;

// The tafsir tabs stand at the panel's right edge; in a narrow window they
// stand over the right of the title. The title then keeps to the room left
// of them, centred there, and its face shrinks by quarter points until the
// title fits that room. A window wide enough shows it as designed. Run after
// every layout and every change of the title.
void fitTafsirTitle(const ResultsControls& c);

} // namespace orvanta
