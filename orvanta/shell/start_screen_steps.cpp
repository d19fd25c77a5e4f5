/*
 * Carries out the start screen's steps on activation and unload: a yielding wait on the phase
 * clock, a greeting sound played once, and removal of the installer's leftover. Every call to
 * Form_Activate counts, even one the stop check cuts short. The greeting flag is set before play,
 * so later activations never play it again.
 */
#include "orvanta/shell/start_screen_steps.h"

#include "orvanta/shell/phase_clock.h"
#include "orvanta/shell/sound_player.h"
#include "orvanta/store/app_dir.h"
#include "orvanta/store/user_files.h"
#include "orvanta/store/verse_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace orvanta {

namespace {

// How often a wait with nothing to do wakes up to look at the clock.
constexpr int kWakeMilliseconds = 10;

} // namespace

void waitYielding(int milliseconds, const std::function<bool()>& stop) {
    const qint64 end = phaseClockMilliseconds() + milliseconds;
    // The timer's ticks wake the event wait every 10 ms, so the clock is checked even when no
    // other event arrives.
    QTimer wake;
    wake.start(kWakeMilliseconds);
    // A do-while handles events at least once, even for a wait of 0 or less.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } while (!(stop && stop()) && phaseClockMilliseconds() < end);
}

QString greetingSoundPath() {
    if (dataFileExists(verseFilePath()))
        return AppDir() + kGreetingSoundName;
    return QDir::current().absoluteFilePath(kGreetingSoundName);
}

StartScreenSteps::StartScreenSteps(SoundPlayer& player, std::function<bool()> stop)
    : player_(player), stop_(std::move(stop)) {}

void StartScreenSteps::Form_Activate() {
    ++activations_;
    waitYielding(kActivationWaitMilliseconds, stop_);
    // A stop seen during or after the wait skips both the greeting and the file removal.
    if (stop_ && stop_())
        return;
    if (!greetingDone_) {
        greetingDone_ = true;
        player_.play(greetingSoundPath());
    }
    QFile::remove(leftoverInstallerPath());
}

void StartScreenSteps::Form_Unload() {
    player_.stop();
}

} // namespace orvanta
