/*
 * Builds the two message boxes the engine raises.
 */
#include "velisar/engine/velisar_message.h"

namespace velisar {

namespace {
// The messages break their lines with bare carriage returns.
const QString kTwoReturns = QStringLiteral("\r\r");
} // namespace

VelisarMessage missingFileMessage(const QString& fileCode) {
    return {kVelisarTitle, fileCode + kTwoReturns + QStringLiteral("ملف البحث غير متوفر"),
            VelisarMessage::Icon::Stop};
}

VelisarMessage notFoundMessage(const QString& query) {
    // The quote mark ends before, so quoteStart is before.size() and the query spans query.size()
    // characters from there.
    const QString before = QStringLiteral("عفواً ... النص الذي كتبته ") + u'"';
    return {kVelisarTitle,
            before + query + u'"' + QStringLiteral(" غير موجود") + kTwoReturns +
                QStringLiteral("حاول مرة أخرى ..."),
            VelisarMessage::Icon::Information, before.size(), query.size()};
}

} // namespace velisar
