#pragma once

#include <QByteArray>

namespace orvanta::media {

// The greeting: a soft two-note chime, 1.6 s, mono 16-bit PCM at 22050 Hz,
// quiet (its loudest sample about a fifth of full scale), as a WAV file.
QByteArray chime();

} // namespace orvanta::media
