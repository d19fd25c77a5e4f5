#include "orvanta/shell/phase_clock.h"

#include <QElapsedTimer>

namespace {

std::function<qint64()>& replacement() {
    static std::function<qint64()> clock;
    return clock;
}

} // namespace

qint64 PhaseClockMilliseconds() {
    if (replacement())
        return replacement()();
    static const QElapsedTimer monotonic = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return monotonic.elapsed();
}

void SetPhaseClock(std::function<qint64()> clock) {
    replacement() = std::move(clock);
}
