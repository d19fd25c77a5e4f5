/*
 * Ending sets the shared ProgramEnding flag, hides every top-level window, then runs the
 * replaceable action kept in a function-local static; setProgramEndAction swaps that action and
 * clears the flag.
 */
#include "orvanta/shell/program_end.h"

#include "orvanta/store/program_state.h"

#include <QApplication>
#include <QWidget>

namespace orvanta {

namespace {

std::function<void()>& endAction() {
    static std::function<void()> action = [] { QCoreApplication::exit(0); };
    return action;
}

} // namespace

void endProgram() {
    programState().ProgramEnding = true;
    // Hidden, not closed: closing would run the windows' closing steps.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // An empty action leaves only the raised flag and the hidden windows.
    if (endAction())
        endAction()();
}

bool programEnding() {
    return programState().ProgramEnding;
}

void setProgramEndAction(std::function<void()> action) {
    endAction() = std::move(action);
    programState().ProgramEnding = false;
}

} // namespace orvanta
