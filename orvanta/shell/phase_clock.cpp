/*
 * Returns the test clock when one is installed, else the elapsed time of one QElapsedTimer started
 * on the first unreplaced call, so readings count from then and only their differences matter.
 */
#include "orvanta/shell/phase_clock.h"

#include <QElapsedTimer>

namespace orvanta {

namespace {

std::function<qint64()>& replacement() {
    static std::function<qint64()> clock;
    return clock;
}

} // namespace

qint64 phaseClockMilliseconds() {
    if (replacement())
        return replacement()();
    static const QElapsedTimer monotonic = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return monotonic.elapsed();
}

void setPhaseClock(std::function<qint64()> clock) {
    replacement() = std::move(clock);
}

} // namespace orvanta
