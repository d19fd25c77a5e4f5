#include "orvanta/app/sound_effect_player.h"

#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;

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
    player.play(dir.filePath(QStringLiteral("besm.WAV")));
    player.play(dir.path()); // a folder is no sound either
    player.stop();
    // The sound system was never loaded.
    QVERIFY(!player.soundSystemLoaded());
}

void TestSoundEffectPlayer::playAndStopWithoutSoundDevice() {
    SoundEffectPlayer player;
    player.play(QStringLiteral(PROGRAM_DIR "/besm.WAV"));
    QVERIFY(player.soundSystemLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(loadingOver(player.effect()), 30000);
    player.stop();
    QVERIFY(!player.effect()->isPlaying());
    player.play(QStringLiteral(PROGRAM_DIR "/besm.WAV"));
    QTRY_VERIFY_WITH_TIMEOUT(loadingOver(player.effect()), 30000);
    player.stop();
}

QTEST_MAIN(TestSoundEffectPlayer)
#include "test_sound_effect_player.moc"
