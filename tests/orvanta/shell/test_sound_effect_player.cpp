#include "orvanta/shell/sound_effect_player.h"

#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The sound file has been read, and the playing it asked for begun or
// found no device.
bool loadingOver(const QSoundEffect* effect) {
    return effect->status() == QSoundEffect::Ready || effect->status() == QSoundEffect::Error;
}

} // namespace

// The greeting is played with Qt Multimedia; on a machine without a sound
// device, as here, it plays nothing and the program goes on.
class TestSoundEffectPlayer : public QObject {
    Q_OBJECT
private slots:
    void missingFilePlaysNothing();
    void playAndStopWithoutSoundDevice();
};

void TestSoundEffectPlayer::missingFilePlaysNothing() {
    SoundEffectPlayer player;
    QTemporaryDir dir;
    player.Play(dir.filePath(QStringLiteral("besm.WAV")));
    player.Play(dir.path()); // a folder is no sound either
    player.Stop();
    // The sound system was never loaded.
    QVERIFY(!player.SoundSystemLoaded());
}

void TestSoundEffectPlayer::playAndStopWithoutSoundDevice() {
    SoundEffectPlayer player;
    player.Play(QStringLiteral(PROGRAM_DIR "/besm.WAV"));
    QVERIFY(player.SoundSystemLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(loadingOver(player.Effect()), 30000);
    player.Stop();
    QVERIFY(!player.Effect()->isPlaying());
    player.Play(QStringLiteral(PROGRAM_DIR "/besm.WAV"));
    QTRY_VERIFY_WITH_TIMEOUT(loadingOver(player.Effect()), 30000);
    player.Stop();
}

QTEST_MAIN(TestSoundEffectPlayer)
#include "test_sound_effect_player.moc"
