#include "headless_writer.h"

#include "velisar/link/libreoffice/writer_link.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <unistd.h>

namespace velisar {

namespace {

int instanceCount = 0;

// Starts the office (soffice hands over to oosplash, which runs soffice.bin
// as its child) and waits for it. The standard input stays open as long as
// the test process lives; when it closes, however the test ended (an
// exception QtTest rethrows, a sanitizer's report, a crash), the office is
// killed with it instead of living on, orphaned, with the test's output
// open until CTest gives up on the test.
// (A job started with & reads /dev/null unless told otherwise, hence the
// input passed on as descriptor 3.)
const char* const officeLauncher = R"sh(
exec 3<&0
soffice "$@" </dev/null 3<&- &
office=$!
(cat <&3 >/dev/null; pkill -KILL -P "$office" -x soffice.bin) &
watcher=$!
exec 3<&-
wait "$office"
status=$?
kill "$watcher" 2>/dev/null
exit "$status"
)sh";

// A process's name, state letter and parent, from its line
// "pid (comm) state ppid ..."; all empty when the process is gone.
struct ProcessStat {
    QString comm;
    QChar state;
    QString parent;
};

ProcessStat processStat(const QString& pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QString line = QString::fromLocal8Bit(stat.readAll());
    const qsizetype open = line.indexOf(u'(');
    const qsizetype close = line.lastIndexOf(u')');
    const QStringList rest = line.mid(close + 2).split(u' ');
    const QString state = rest.value(0);
    return {line.mid(open + 1, close - open - 1), state.isEmpty() ? QChar() : state[0],
            rest.value(1)};
}

QChar processState(qint64 pid) {
    return processStat(QString::number(pid)).state;
}

// The paths of the Unix sockets a process listens on: the office's pipes.
QStringList socketPaths(qint64 pid) {
    QSet<QString> inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        // A socket reads "socket:[inode]".
        if (readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target - 1) >
                0 &&
            std::strncmp(target, "socket:[", 8) == 0)
            inodes.insert(QString::fromLatin1(target + 8).chopped(1));
    }
    QStringList paths;
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return paths;
    // "Num RefCount Protocol Flags Type St Inode Path"
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 8 && inodes.contains(QString::fromLatin1(fields[6])))
            paths << QString::fromLocal8Bit(fields[7]);
    }
    return paths;
}

} // namespace

HeadlessWriter::HeadlessWriter()
    : pipeName_(QStringLiteral("velisar_test_%1_%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(++instanceCount)) {
    launcher_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    launcher_.setStandardOutputFile(QProcess::nullDevice());
}

HeadlessWriter::~HeadlessWriter() {
    stop();
}

bool HeadlessWriter::accepts(const QString& pipe, std::chrono::milliseconds limit) {
    WriterLink probe(pipe, limit);
    return probe.attach();
}

bool HeadlessWriter::start(bool accept, const QString& readyPipe) {
    QStringList arguments{QStringLiteral("-env:UserInstallation=") +
                              QUrl::fromLocalFile(profileDir()).toString(),
                          QStringLiteral("--headless"),
                          QStringLiteral("--invisible"),
                          QStringLiteral("--norestore"),
                          QStringLiteral("--nologo"),
                          QStringLiteral("--nodefault")};
    arguments += extraArguments_;
    if (accept)
        arguments << QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext")
                         .arg(pipeName_);
    QElapsedTimer clock;
    clock.start();
    launcher_.start(QStringLiteral("sh"),
                    QStringList{QStringLiteral("-c"), QString::fromLatin1(officeLauncher),
                                QStringLiteral("sh")} +
                        arguments);
    if (!launcher_.waitForStarted(10000)) {
        qWarning("headless Writer: soffice does not start: %s",
                 qPrintable(launcher_.errorString()));
        return false;
    }
    const QString pipe = readyPipe.isEmpty() ? pipeName_ : readyPipe;
    // Ready is the office answering on the pipe: connected, its desktop
    // reached. On a fresh profile the office restarts itself once early on,
    // but only the process that stays opens the pipe, so the first answer
    // comes from the office the test keeps. An office that is still
    // starting up takes its time over that first answer; the probe waits
    // for it rather than giving up and asking again.
    const QDeadlineTimer deadline(std::chrono::minutes(3));
    int probes = 0;
    bool ended = false;
    bool answered = false;
    const bool settled = QTest::qWaitFor(
        [&] {
            ended = launcher_.state() == QProcess::NotRunning;
            if (ended)
                return true;
            ++probes;
            answered = accepts(
                pipe, std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime())));
            return answered;
        },
        int(std::max<qint64>(1, deadline.remainingTime())));
    if (ended) {
        qWarning("headless Writer: the office ended (exit code %d) after %lld ms, before it "
                 "answered on the pipe %s",
                 launcher_.exitCode(), qlonglong(clock.elapsed()), qPrintable(pipe));
        return false;
    }
    if (settled && answered) {
        officePid_ = findOffice();
        if (officePid_ != 0)
            return true;
        qWarning("headless Writer: something answers on the pipe %s, but not an office of "
                 "this launcher",
                 qPrintable(pipe));
        return false;
    }
    qWarning("headless Writer: no answer on the pipe %s within %lld ms (%d probes); office "
             "process %lld",
             qPrintable(pipe), qlonglong(clock.elapsed()), probes, findOffice());
    return false;
}

qint64 HeadlessWriter::findOffice() const {
    // soffice.bin, a child of the oosplash the launcher started.
    const QString launcher = QString::number(launcher_.processId());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        const ProcessStat process = processStat(entry);
        if (process.comm == QLatin1String("soffice.bin") &&
            processStat(process.parent).parent == launcher)
            return entry.toLongLong();
    }
    return 0;
}

void HeadlessWriter::stop() {
    if (officePid_ == 0 && launcher_.state() != QProcess::NotRunning)
        officePid_ = findOffice(); // one that never got ready
    const QStringList sockets = socketPaths(officePid_);
    if (officePid_ != 0) {
        ::kill(pid_t(officePid_), SIGCONT);
        ::kill(pid_t(officePid_), SIGTERM);
    }
    if (launcher_.state() != QProcess::NotRunning && !launcher_.waitForFinished(20000)) {
        if (officePid_ != 0)
            ::kill(pid_t(officePid_), SIGKILL);
        launcher_.kill();
        launcher_.waitForFinished(5000);
    }
    // The office is gone: its watcher may go too.
    launcher_.closeWriteChannel();
    officePid_ = 0;
    removeSockets(sockets);
}

void HeadlessWriter::kill() {
    const QStringList sockets = socketPaths(officePid_);
    if (officePid_ != 0)
        ::kill(pid_t(officePid_), SIGKILL);
    launcher_.waitForFinished(10000);
    // The office is gone: its watcher may go too.
    launcher_.closeWriteChannel();
    officePid_ = 0;
    removeSockets(sockets);
}

void HeadlessWriter::removeSockets(const QStringList& paths) {
    // An office that does not quit by itself leaves its pipes behind in
    // /tmp; their names are this office's own.
    for (const QString& path : paths)
        QFile::remove(path);
}

void HeadlessWriter::freeze() {
    if (officePid_ == 0)
        return;
    ::kill(pid_t(officePid_), SIGSTOP);
    // The signal takes effect a little later; until then the office still
    // answers calls.
    if (!QTest::qWaitFor([this] { return processState(officePid_) == u'T'; }, 5000))
        qWarning("headless Writer: the office has not stopped within 5 s");
}

void HeadlessWriter::unfreeze() {
    if (officePid_ != 0)
        ::kill(pid_t(officePid_), SIGCONT);
}

} // namespace velisar
