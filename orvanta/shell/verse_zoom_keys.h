#pragma once

class QWidget;

namespace orvanta {

class TextBox;

// Ctrl++ enlarges, Ctrl+- shrinks and Ctrl+0 restores a window's verse text
// from anywhere in the window, for this run only. Ctrl+= counts as Ctrl++:
// "+" is a shifted key on most keyboards.
void addVerseZoomKeys(QWidget* window, TextBox* verses);

} // namespace orvanta
