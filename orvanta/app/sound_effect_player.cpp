/*
 * Plays sound files through one lazily created QSoundEffect, which the player owns and deletes; a
 * path that is not an existing file plays nothing.
 */
#include "orvanta/app/sound_effect_player.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace orvanta {

SoundEffectPlayer::SoundEffectPlayer() = default;

SoundEffectPlayer::~SoundEffectPlayer() {
    delete effect_;
}

void SoundEffectPlayer::play(const QString& path) {
    // No default sound stands in for a missing file.
    if (!QFileInfo(path).isFile())
        return;
    if (!effect_)
        effect_ = new QSoundEffect;
    // The source is set anew on every play, as an absolute file URL.
    effect_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    effect_->play();
}

void SoundEffectPlayer::stop() {
    if (effect_)
        effect_->stop();
}

} // namespace orvanta
