#pragma once

#include <QByteArray>
#include <QString>

// The name of the pipe on which the user's Writer listens for Velisar. Two
// sides make it: this link, and scripts/writer-listen.sh, which writes it
// into the user's office configuration. Both follow this one rule:
//
//   "velisar_", then the login name's bytes as the account database holds
//   them (no conversion from any encoding), each byte that is not an ASCII
//   letter, digit or "_" turned into one "_". An account without a name
//   counts as its numeric user id.
//
// Bytes, not characters: the result is the same in every locale, for a name
// in any encoding or in none, and `LC_ALL=C tr` gives exactly the same in
// the shell. "أمينة", ten bytes of UTF-8, becomes "velisar_" and ten
// underscores. Two logins may share a name; that is harmless, because the
// office's socket lies at /tmp/OSL_PIPE_<user id>_<name>, which only its
// owner can connect to.

namespace velisar {

QString writerPipeName();

// The rule applied to a given login name.
QString writerPipeNameFor(const QByteArray& login);

} // namespace velisar
