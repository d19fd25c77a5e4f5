/*
 * Synthesises the greeting sample by sample into 16-bit little-endian PCM, then puts the 44-byte
 * RIFF/WAVE header in front of it. Each sample sums the notes that have started, each with an
 * attack, an exponential decay and three partials, and a closing fade is applied to the sum.
 */
#include "chime.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvanta::media {

QByteArray chime() {
    constexpr int rate = 22050;
    constexpr double seconds = 1.6;
    // 22050 * 1.6 = 35280 samples, two bytes each: 70560 bytes of data.
    const int count = int(rate * seconds);
    struct Note {
        double start;
        double frequency;
        double gain;
    };
    const Note notes[] = {{0.0, 659.26, 1.0}, {0.28, 987.77, 0.8}}; // E5, then B5
    QByteArray samples(count * 2, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        double value = 0;
        for (const Note& note : notes) {
            const double local = t - note.start;
            if (local < 0)
                continue;
            // The attack rises from 0 to 1 over the first 12 ms; the decay halves about every 0.22
            // s (ln 2 / 3.2).
            const double attack = std::min(1.0, local / 0.012);
            const double decay = std::exp(-local * 3.2);
            const double w = 2 * std::numbers::pi * note.frequency * local;
            // A bell's partials: the fundamental, a soft octave and a faint
            // higher one that dies away sooner.
            value += note.gain * attack * decay *
                     (std::sin(w) + 0.35 * std::sin(2 * w) * std::exp(-local * 3) +
                      0.12 * std::sin(3.01 * w) * std::exp(-local * 6));
        }
        // The last tenth of a second fades to silence.
        const double tail = std::min(1.0, (seconds - t) / 0.1);
        const auto sample = qint16(std::lround(value * tail * 5200));
        qToLittleEndian(sample, samples.data() + 2 * i);
    }

    QByteArray wav;
    auto put32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto put16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    // The RIFF size counts what follows its own field: the 36 remaining header bytes plus the
    // data.
    put32(36 + samples.size());
    wav.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(rate);
    // For one 16-bit channel: 22050 * 2 = 44100 bytes a second, 2 bytes a frame.
    put32(rate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(samples.size());
    wav.append(samples);
    return wav;
}

} // namespace orvanta::media
