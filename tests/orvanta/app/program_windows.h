#pragma once

#include "orvanta/app/window_flow.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace orvanta {

// Starts the program afresh in `flow` and brings up, the way a user would,
// the window a name says in the state it says:
//   "start screen"; "browser", "browser with a surah" (the first chosen),
//   "browser with a page" (the first page), "browser with a range" (the
//   first surah's verses), "font dialog" (from the browser); "search
//   dialog", "search dialog expanded" (", one juz", ", two juz"); "results
//   window" (search dialog closed); "results window with a verse" (a real
//   search for "الرحمن", its first hit shown; ", the other tafsir" with the
//   second tab chosen, ", widened" half as wide again); "about box".
// `ready` waits until a window that came up can be looked at (shown, or
// active for the keyboard). Null when a window did not come up.
QWidget* openProgramWindow(std::unique_ptr<WindowFlow>& flow, const QString& window,
                           const std::function<bool(QWidget*)>& ready);

} // namespace orvanta
