/*
 * Raises a panel in fixed twip steps for a span of the phase clock, yielding to the runner before
 * every step.
 */
#include "orvanta/browser/slide_panel.h"

#include "common/twips_geometry.h"
#include "orvanta/browser/build_runner.h"
#include "orvanta/shell/phase_clock.h"

namespace orvanta {

namespace {

constexpr double kSlideStop = 30; // twips from the top

} // namespace

bool slidePanel(BuildRunner* builds, QWidget* panel, double step, qint64 milliseconds,
                const std::function<void()>& eachStep) {
    const qint64 start = phaseClockMilliseconds();
    do {
        if (!builds->yield())
            return false;
        // Only a top above 30 moves, so the last step may leave it below 30: a top of 40 less a
        // step of 24 is 16.
        if (const double top = common::twipsTop(panel); top > kSlideStop)
            common::setTwipsTop(panel, top - step);
        eachStep();
    } while (phaseClockMilliseconds() - start < milliseconds);
    return true;
}

} // namespace orvanta
