// The parts of the Writer link that need no office.
#include "tests/support/log_capture.h"
#include "velisar/link/libreoffice/call_watchdog.h"
#include "velisar/link/libreoffice/complex_script.h"
#include "velisar/link/libreoffice/pipe_socket.h"
#include "velisar/link/libreoffice/writer_link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <atomic>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace velisar;

// Tests of the Writer link's parts that run without an office: complex-script detection, the call
// watchdog, the log line when nothing listens, and the check of who owns what lies at the pipe's
// path. Each slot ending in _data feeds rows to the slot of the same name without that suffix.
class TestWriterLinkParts : public QObject {
    Q_OBJECT
private slots:
    void complexScript_data();
    void complexScript();
    void watchdogFiresOnlyAfterItsLimit();
    void noWriterIsLoggedOnlyWhenAsked_data();
    void noWriterIsLoggedOnlyWhenAsked();
    void pipeSocketOfAnotherIsRefused_data();
    void pipeSocketOfAnotherIsRefused();
};

void TestWriterLinkParts::complexScript_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("complex");
    QTest::newRow("Arabic word") << QStringLiteral("الرحمن") << true;
    // Combining marks between the letters do not stop the word from counting as complex.
    QTest::newRow("Arabic with marks") << QStringLiteral("الرَّحْمَٰنِ") << true;
    // A single right-to-left letter in otherwise Latin text is enough to make the whole string
    // complex.
    QTest::newRow("one Arabic letter in Latin") << QStringLiteral("abc ب def") << true;
    // These digits count as complex, unlike the ASCII digits of the row "digits and brackets".
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٢٣") << true;
    QTest::newRow("Hebrew") << QStringLiteral("שלום") << true;
    QTest::newRow("Latin") << QStringLiteral("Hello") << false;
    QTest::newRow("digits and brackets") << QStringLiteral("{1} (2)") << false;
    QTest::newRow("empty") << QString() << false;
    // Two combining marks with no letter under them are expected to give false, so marks alone do
    // not make a string complex.
    QTest::newRow("marks alone") << QStringLiteral("\u064E\u0651") << false;
}

void TestWriterLinkParts::complexScript() {
    QFETCH(QString, text);
    QFETCH(bool, complex);
    QCOMPARE(containsComplexScript(text), complex);
}

void TestWriterLinkParts::watchdogFiresOnlyAfterItsLimit() {
    // fired and firedAfter are atomics because the test reads them while the watchdog's callback
    // writes them, possibly from another thread.
    std::atomic<int> fired = 0;
    QElapsedTimer clock;
    std::atomic<qint64> firedAfter = 0;
    CallWatchdog watchdog([&] {
        firedAfter = clock.elapsed();
        ++fired;
    });

    // Calls that end in time never trip it.
    for (int i = 0; i < 20; ++i) {
        // Each arm of 200 ms is disarmed after about 5 ms, far under the limit; twenty rounds
        // check that repeated arming and disarming leaves no limit pending.
        watchdog.arm(std::chrono::milliseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        watchdog.disarm();
    }
    // 300 ms is longer than the 200 ms limit, so any limit left running by the loop would have
    // fired before the count is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QCOMPARE(fired.load(), 0);

    // A call that overruns trips it once, not before the limit.
    clock.start();
    // Armed at 150 ms and never disarmed in time; the check below waits up to 2000 ms for the
    // single fire.
    watchdog.arm(std::chrono::milliseconds(150));
    QTRY_COMPARE_WITH_TIMEOUT(fired.load(), 1, 2000);
    // firedAfter counts from clock.start() just before arm, so a fire earlier than the limit would
    // show as a value under 150.
    QVERIFY(firedAfter >= 150);
    // Two more limits' worth of waiting shows that the watchdog fires once per arming, not again
    // and again while still armed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QCOMPARE(fired.load(), 1);
    watchdog.disarm();
}

void TestWriterLinkParts::noWriterIsLoggedOnlyWhenAsked_data() {
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("logged");
    QTest::newRow("by default") << QString() << false;
    QTest::newRow("velisar.*.info=true") << QStringLiteral("velisar.*.info=true") << true;
    QTest::newRow("velisar.link.info=true") << QStringLiteral("velisar.link.info=true") << true;
    // Turning on only another category leaves the link silent.
    QTest::newRow("only the data") << QStringLiteral("velisar.data.info=true") << false;
}

// Nobody listens on the pipe: the link says so, and where it looked, when
// the user asks, and is silent otherwise.
void TestWriterLinkParts::noWriterIsLoggedOnlyWhenAsked() {
    QFETCH(QString, rules);
    QFETCH(bool, logged);
    if (LogCapture::environmentSetsRules())
        QSKIP("QT_LOGGING_RULES or QT_LOGGING_CONF is set and wins over the test's rules");
    // The process id keeps parallel runs apart, and no office is ever started on this pipe.
    const QString pipe =
        QStringLiteral("velisar_test_nobody_%1").arg(QCoreApplication::applicationPid());
    const LogCapture log("velisar.", rules);
    WriterLink link(pipe);
    // With nothing listening, attach fails and identity then has nothing to give.
    QVERIFY(!link.attach());
    QVERIFY(!link.identity());
    if (!logged) {
        QCOMPARE(log.messages(), QStringList());
        return;
    }
    // Exactly one message: attach logs the failure once and identity adds none.
    QCOMPARE(log.messages().size(), 1);
    QCOMPARE(log.messages().first(),
             QStringLiteral("velisar.link: no Writer on the pipe %1: nothing listens there; "
                            "Writer is not running, or was started before it was told to "
                            "listen (by the install, or by scripts/writer-listen.sh)")
                 .arg(pipe));
}

void TestWriterLinkParts::pipeSocketOfAnotherIsRefused_data() {
    QTest::addColumn<QString>("lying"); // what lies at the pipe's path
    QTest::addColumn<QString>("refusal");
    // An empty refusal means the path is acceptable: nothing there yet, or a socket of the user's
    // own.
    QTest::newRow("nothing") << "nothing" << QString();
    QTest::newRow("a socket of this user") << "own socket" << QString();
    // %1 is filled with the socket path when the result is compared.
    QTest::newRow("a plain file") << "file"
                                  << "%1 is no socket";
    QTest::newRow("another user's socket") << "foreign socket"
                                           << "%1 belongs to user id 65534, not to this user";
}

// The link connects only to a socket of the user's own at the pipe's path:
// one that another user put there first is refused before any connection,
// and the log says why.
void TestWriterLinkParts::pipeSocketOfAnotherIsRefused() {
    QFETCH(QString, lying);
    QFETCH(QString, refusal);
    // Handing a socket to another user needs root, so this row is skipped otherwise.
    if (lying == QLatin1String("foreign socket") && geteuid() != 0)
        QSKIP("only root can give a socket to another user");
    // The data tag gives each row its own path; spaces and apostrophes become underscores, so the
    // row "another user's socket" uses velisar_parts_<pid>_another_user_s_socket.
    const QString pipe = QStringLiteral("velisar_parts_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QTest::currentDataTag())
                             .replace(u' ', u'_')
                             .replace(u'\'', u'_');
    const QString path = pipeSocketPath(pipe);
    // The path is /tmp/OSL_PIPE_<euid>_<pipe>: for euid 1000 and pipe "p" it is
    // /tmp/OSL_PIPE_1000_p.
    QCOMPARE(path, QStringLiteral("/tmp/OSL_PIPE_%1_%2").arg(geteuid()).arg(pipe));
    // Removing the path on every exit, a failed check included, keeps a leftover file from turning
    // the next run's "nothing" row into something else.
    const auto removeIt = qScopeGuard([&] { QFile::remove(path); });
    if (lying == QLatin1String("file")) {
        QFile file(path);
        // Opening for writing creates an empty regular file at the path.
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (lying != QLatin1String("nothing")) {
        // The socket is bound but never listens: binding alone creates the socket file at the
        // path.
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        // Closing the descriptor leaves the socket file in place; removeIt deletes it.
        const auto closeIt = qScopeGuard([fd] { close(fd); });
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // The address is zeroed first, so the copied name stays NUL-terminated as long as it is
        // shorter than sun_path.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        if (lying == QLatin1String("foreign socket"))
            QCOMPARE(lchown(name.constData(), 65534, 65534), 0);
    }
    // untrustedPipeSocket gives an empty string for an acceptable path and the refusal text with
    // the path otherwise.
    QCOMPARE(untrustedPipeSocket(pipe), refusal.isEmpty() ? QString() : refusal.arg(path));
    // Only refused rows go on to check the log, and only when the environment's logging rules do
    // not override the test's.
    if (refusal.isEmpty() || LogCapture::environmentSetsRules())
        return;
    const LogCapture log("velisar.", QStringLiteral("velisar.link.info=true"));
    WriterLink link(pipe);
    QVERIFY(!link.attach());
    // The refusal text appears in the log after the pipe name, in place of the "nothing listens
    // there" reason.
    QCOMPARE(log.messages(),
             QStringList{QStringLiteral("velisar.link: no Writer on the pipe %1: %2")
                             .arg(pipe, refusal.arg(path))});
}

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestWriterLinkParts)
#include "test_writer_link_parts.moc"
