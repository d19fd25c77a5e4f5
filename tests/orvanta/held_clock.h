#pragma once

#include "orvanta/shell/phase_clock.h"

#include <functional>
#include <utility>

// The program's phase clock in a test's hand, for as long as it lives. It
// moves only when the test moves it, or by a fixed tick each time the program
// reads it: a timed phase then runs in steps the test can count, whatever
// the machine's load, and the test can act at a chosen point of it.

namespace orvanta {

class HeldClock {
public:
    explicit HeldClock(qint64 tick = 0) : tick_(tick) {
        setPhaseClock([this] { return read(); });
    }
    ~HeldClock() { setPhaseClock({}); }
    HeldClock(const HeldClock&) = delete;
    HeldClock& operator=(const HeldClock&) = delete;

    qint64 now() const { return now_; }
    void advance(qint64 milliseconds) { now_ += milliseconds; }

    // Runs the action, once, on the first reading at or after the time:
    // inside the phase, from the program's own look at the clock.
    void at(qint64 time, std::function<void()> action) {
        actionTime_ = time;
        action_ = std::move(action);
    }

private:
    qint64 read() {
        const qint64 shown = now_;
        now_ += tick_;
        if (action_ && shown >= actionTime_) {
            // Taken out first: the action may read the clock itself.
            const std::function<void()> action = std::exchange(action_, nullptr);
            action();
        }
        return shown;
    }

    const qint64 tick_;
    qint64 now_ = 0;
    qint64 actionTime_ = 0;
    std::function<void()> action_;
};

} // namespace orvanta
