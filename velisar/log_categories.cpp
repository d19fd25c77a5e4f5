/*
 * Defines both logging categories; each is silent below warning level unless a rule enables it.
 */
#include "velisar/log_categories.h"

namespace velisar {

Q_LOGGING_CATEGORY(velisarLink, "velisar.link", QtWarningMsg)
Q_LOGGING_CATEGORY(velisarData, "velisar.data", QtWarningMsg)

} // namespace velisar
