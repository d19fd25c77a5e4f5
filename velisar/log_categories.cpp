#include "velisar/log_categories.h"

Q_LOGGING_CATEGORY(velisarLink, "velisar.link", QtWarningMsg)
Q_LOGGING_CATEGORY(velisarData, "velisar.data", QtWarningMsg)
