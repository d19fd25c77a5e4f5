/*
 * A proxy style that sets the horizontal focus-frame margin to zero and passes every other pixel
 * metric to the base style.
 */
#include "orvanta/search/result_list_style.h"

namespace orvanta {

ResultListStyle::ResultListStyle(QObject* owner) {
    setParent(owner);
}

int ResultListStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (metric == PM_FocusFrameHMargin)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace orvanta
