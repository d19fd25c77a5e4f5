#pragma once

#include <QString>

namespace velisar {

// The name of the pipe on which the user's Writer listens for Velisar. Three
// places name it and must agree: this link; data/velisar.xcd, the
// configuration layer the installed programs give every LibreOffice on the
// machine; and scripts/writer-listen.sh, which writes it into one user's
// profile for a run from the build folder.
//
// One name serves every user: the office makes the pipe's socket at
// /tmp/OSL_PIPE_<user id>_<name>, which only its owner can connect to, so
// each user's Velisar reaches that user's own Writer and no other.
QString writerPipeName();

} // namespace velisar
