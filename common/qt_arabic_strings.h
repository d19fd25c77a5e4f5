#pragma once

namespace common {

// Qt's own texts (the buttons of message boxes, the context menus of text
// boxes) in Arabic, from Qt's translations of the system. Without them
// installed Qt's English stays, and nothing else changes. False then.
bool installQtArabicStrings();

} // namespace common
