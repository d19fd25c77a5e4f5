#pragma once

#include "orvanta/store/program_state.h"

namespace orvanta {

// Set by the browser's back command; see ProgramState.
inline quint8& BackToResults = programState().BackToResults;

} // namespace orvanta
