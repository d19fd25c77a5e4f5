/*
 * run loops over the given build and then any build that arrived while it ran. While a build runs,
 * yield lets events in; during that time, calls to run only replace waiting_.
 */
#include "orvanta/browser/build_runner.h"

#include "orvanta/shell/program_end.h"

#include <QCoreApplication>
#include <QPointer>
#include <utility>

namespace orvanta {

void BuildRunner::run(Build build) {
    if (running_) {
        waiting_ = std::move(build);
        return;
    }
    QPointer<BuildRunner> alive(this);
    running_ = true;
    while (build && !programEnding()) {
        build();
        // The runner was deleted during the build, so none of its members may be touched.
        if (!alive)
            return;
        build = std::exchange(waiting_, nullptr);
    }
    // When the program ends, any build still waiting is dropped.
    waiting_ = nullptr;
    running_ = false;
}

bool BuildRunner::yield() {
    QPointer<BuildRunner> alive(this);
    QCoreApplication::processEvents();
    return alive && !waiting_ && !programEnding();
}

} // namespace orvanta
