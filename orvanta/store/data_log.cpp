/*
 * Defines the data-file logging category; messages below warning stay off unless enabled.
 */
#include "orvanta/store/data_log.h"

namespace orvanta {

Q_LOGGING_CATEGORY(orvantaData, "orvanta.data", QtWarningMsg)

} // namespace orvanta
