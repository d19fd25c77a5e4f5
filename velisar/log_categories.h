#pragma once

#include <QLoggingCategory>

// Why Velisar cannot reach Writer or its data. The program shows no such
// failure (without Writer it simply waits for typed input), so these are
// for the user who asks:
//
//   QT_LOGGING_RULES="velisar.*.info=true" velisar
//
//   velisar.link  the word processor: the pipe tried, why attaching failed
//                 (nobody listens, no UNO runtime), a Writer that is gone or
//                 does not answer in time, no document, no selection
//   velisar.data  the data files: their paths, a missing or unreadable one,
//                 the sizes read
//
// Every message is at info level: a missing Writer or an empty selection is
// an ordinary state, not a fault. The categories start at warning level, so
// they stay silent unless a rule switches them on; the warning level itself
// stays open, for anything that ever needs saying unasked.

namespace velisar {

Q_DECLARE_LOGGING_CATEGORY(velisarLink)
Q_DECLARE_LOGGING_CATEGORY(velisarData)

} // namespace velisar
