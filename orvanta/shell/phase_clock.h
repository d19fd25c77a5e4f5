#pragma once

#include <QtGlobal>
#include <functional>

// The clock that the program's timed phases run on: the start screen's
// half-second wait and the browser's slides. Milliseconds on a monotonic
// clock, so a phase that spans midnight or a change of the system clock ends
// on time.

namespace orvanta {

qint64 phaseClockMilliseconds();

// Puts another clock in its place; an empty one brings the monotonic clock
// back. For tests that must act at a given point of a phase however busy the
// machine is: a clock that stands still until the test moves it keeps the
// phase going until the test has done what it came to do.
void setPhaseClock(std::function<qint64()> clock);

} // namespace orvanta
