#include "fake_sound_player.h"
#include "orvanta/shell/start_screen_steps.h"
#include "orvanta/store/app_dir.h"
#include "orvanta/store/user_files.h"
#include "tests/orvanta/fresh_run.h"
#include "tests/orvanta/held_clock.h"
#include "touch_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

using namespace orvanta;

class TestStartScreenSteps : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void waitLetsEventsRun();
    void waitLastsItsTime();
    void waitBreaksOffWhenStopped();
    void greetingPath_data();
    void greetingPath();
    void greetingOnceInstallerEveryTime();
    void noSoundNoDeletionOnceEnding();
    void unloadStopsTheSound();
    void greetingSoundFile();

private:
    QTemporaryDir withVerseFile_;
    QTemporaryDir withoutVerseFile_;
};

void TestStartScreenSteps::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(touch(withVerseFile_.filePath(QStringLiteral("qor"))));
}

void TestStartScreenSteps::init() {
    startFreshRun(withVerseFile_.path());
    QFile::remove(leftoverInstallerPath());
}

// The wait runs on the phase clock, held here: it lets the events run until
// the clock has moved on by its time, and returns at the first look after.
void TestStartScreenSteps::waitLetsEventsRun() {
    HeldClock clock;
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        clock.advance(50);
    });
    tick.start(0);
    waitYielding(kActivationWaitMilliseconds, {});
    tick.stop();
    QCOMPARE(ticks, kActivationWaitMilliseconds / 50);
    QCOMPARE(clock.now(), qint64(kActivationWaitMilliseconds));

    // A wait of nothing still lets the pending events run once.
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    waitYielding(0, {});
    QVERIFY(ran);
}

// Without a held clock the wait lasts its time on the monotonic clock.
void TestStartScreenSteps::waitLastsItsTime() {
    QElapsedTimer clock;
    clock.start();
    waitYielding(100, {});
    QVERIFY2(clock.elapsed() >= 100, qPrintable(QString::number(clock.elapsed())));
}

// The clock stands still: only the stop can end the wait. Should it not, the
// events that come after the stop move the clock on and are counted.
void TestStartScreenSteps::waitBreaksOffWhenStopped() {
    HeldClock clock;
    bool stop = false;
    int afterStop = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] {
        if (stop) {
            ++afterStop;
            clock.advance(kActivationWaitMilliseconds);
        }
        stop = true;
    });
    tick.start(0);
    waitYielding(kActivationWaitMilliseconds, [&stop] { return stop; });
    tick.stop();
    QVERIFY(stop);
    QCOMPARE(afterStop, 0);
    QCOMPARE(clock.now(), qint64(0));
}

void TestStartScreenSteps::greetingPath_data() {
    QTest::addColumn<bool>("verseFileThere");
    QTest::newRow("verse file in the program folder: the program folder") << true;
    QTest::newRow("no verse file there: the current folder") << false;
}

void TestStartScreenSteps::greetingPath() {
    QFETCH(bool, verseFileThere);
    const QString folder = verseFileThere ? withVerseFile_.path() : withoutVerseFile_.path();
    setAppDir(folder);
    const QString expected = verseFileThere ? folder + QStringLiteral("/besm.WAV")
                                            : QDir::currentPath() + QStringLiteral("/besm.WAV");
    QCOMPARE(greetingSoundPath(), expected);
}

void TestStartScreenSteps::greetingOnceInstallerEveryTime() {
    FakeSoundPlayer player;
    StartScreenSteps steps(player, {});
    QVERIFY(touch(leftoverInstallerPath()));
    steps.Form_Activate();
    QCOMPARE(player.played, QStringList{AppDir() + QStringLiteral("besm.WAV")});
    QVERIFY(steps.greetingDone());
    QVERIFY(!QFile::exists(leftoverInstallerPath()));

    // Later activations: the wait and the deletion again, no greeting.
    QVERIFY(touch(leftoverInstallerPath()));
    steps.Form_Activate();
    QCOMPARE(player.played.size(), 1);
    QVERIFY(!QFile::exists(leftoverInstallerPath()));
    QCOMPARE(steps.activations(), 2);

    // A missing leftover is no error.
    steps.Form_Activate();
    QCOMPARE(player.played.size(), 1);
}

// The program ends during the wait: the wait breaks off, with no greeting and
// no deletion, even once the wait's time would be over.
void TestStartScreenSteps::noSoundNoDeletionOnceEnding() {
    FakeSoundPlayer player;
    HeldClock clock;
    bool ending = false;
    int afterEnd = 0;
    StartScreenSteps steps(player, [&ending] { return ending; });
    QVERIFY(touch(leftoverInstallerPath()));
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] {
        if (ending) {
            ++afterEnd;
            clock.advance(kActivationWaitMilliseconds);
        }
        ending = true;
    });
    tick.start(0);
    steps.Form_Activate();
    tick.stop();
    QCOMPARE(afterEnd, 0);
    QVERIFY(player.played.isEmpty());
    QVERIFY(!steps.greetingDone());
    QVERIFY(QFile::exists(leftoverInstallerPath()));
}

void TestStartScreenSteps::unloadStopsTheSound() {
    FakeSoundPlayer player;
    StartScreenSteps steps(player, {});
    steps.Form_Unload();
    QCOMPARE(player.stops, 1);
    QVERIFY(player.played.isEmpty());
}

// The greeting beside the program: a short, quiet PCM WAV file.
void TestStartScreenSteps::greetingSoundFile() {
    QFile wav(QStringLiteral(PROGRAM_DIR "/besm.WAV"));
    QVERIFY(wav.open(QIODevice::ReadOnly));
    const QByteArray data = wav.readAll();
    QVERIFY(data.size() > 44);
    QCOMPARE(data.left(4), QByteArray("RIFF"));
    QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint16>(data.constData() + 20), quint16(1)); // PCM
    const auto channels = qFromLittleEndian<quint16>(data.constData() + 22);
    const auto rate = qFromLittleEndian<quint32>(data.constData() + 24);
    const auto bits = qFromLittleEndian<quint16>(data.constData() + 34);
    QCOMPARE(data.mid(36, 4), QByteArray("data"));
    const auto bytes = qFromLittleEndian<quint32>(data.constData() + 40);
    QCOMPARE(qsizetype(bytes), data.size() - 44);
    const double seconds = double(bytes) / (rate * channels * bits / 8);
    QVERIFY2(seconds >= 1 && seconds <= 2, qPrintable(QString::number(seconds)));
    QVERIFY(data.size() < 200 * 1024);
    // Gentle: no sample near full scale.
    int loudest = 0;
    for (qsizetype i = 44; i + 1 < data.size(); i += 2)
        loudest = qMax(loudest, qAbs(int(qFromLittleEndian<qint16>(data.constData() + i))));
    QVERIFY2(loudest < 16384, qPrintable(QString::number(loudest)));
}

QTEST_GUILESS_MAIN(TestStartScreenSteps)
#include "test_start_screen_steps.moc"
