/*
 * Holds one program-wide state, built on first use; resetting assigns a default-built value.
 */
#include "orvanta/store/program_state.h"

namespace orvanta {

ProgramState& programState() {
    static ProgramState state;
    return state;
}

void resetProgramState() {
    programState() = ProgramState{};
}

} // namespace orvanta
