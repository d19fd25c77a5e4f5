#pragma once

#include <QLoggingCategory>

// Where Orvanta looks for its data files and whether they are there, for the
// user who asks (after an install, say):
//
//   QT_LOGGING_RULES="orvanta.data.info=true" orvanta
//
// The category starts at warning level, so it stays silent unasked.
namespace orvanta {

Q_DECLARE_LOGGING_CATEGORY(orvantaData)

} // namespace orvanta
