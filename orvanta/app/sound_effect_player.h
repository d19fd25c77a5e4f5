#pragma once

#include "orvanta/shell/sound_player.h"

class QSoundEffect;

namespace orvanta {

// Plays WAV files with Qt Multimedia's sound effect, which plays nothing on a
// machine without a sound device. The effect is made on the first sound, so
// a program that never plays one never loads the sound system.
class SoundEffectPlayer : public SoundPlayer {
public:
    SoundEffectPlayer();
    ~SoundEffectPlayer() override;

    void play(const QString& path) override;
    void stop() override;

    bool soundSystemLoaded() const { return effect_ != nullptr; }
    // The effect once made: it reads the file in the background and tells
    // by its status when that is over.
    const QSoundEffect* effect() const { return effect_; }

private:
    QSoundEffect* effect_ = nullptr;
};

} // namespace orvanta
