#pragma once

#include "orvanta/store/program_state.h"

// What the last word search leaves behind for the results window, besides
// the hits it wrote to the results file (resultsFilePath(): "C:\find" as the
// search writes it, "c:\find" as the readers spell it - one file). Both live
// for one run of the program; the file outlives it. The values themselves
// are described where the program keeps them, in ProgramState.

namespace orvanta {

inline QString& SearchWord = programState().SearchWord;
inline quint8& DiacriticsMode = programState().DiacriticsMode;

} // namespace orvanta
