#pragma once

#include "orvanta/store/app_dir.h"
#include "orvanta/store/program_state.h"

#include <QString>

namespace orvanta {

// Every test function begins where a fresh run of the program begins, with
// its data files in `folder`, whatever the functions before it left behind.
inline void startFreshRun(const QString& folder = QStringLiteral(PROGRAM_DIR)) {
    resetProgramState();
    setAppDir(folder);
}

} // namespace orvanta
