// The parts of the Writer link that need no office.
#include "tests/support/log_capture.h"
#include "velisar/link/libreoffice/call_watchdog.h"
#include "velisar/link/libreoffice/complex_script.h"
#include "velisar/link/libreoffice/writer_link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <thread>

using namespace velisar;

class TestWriterLinkParts : public QObject {
    Q_OBJECT
private slots:
    void complexScript_data();
    void complexScript();
    void watchdogFiresOnlyAfterItsLimit();
    void noWriterIsLoggedOnlyWhenAsked_data();
    void noWriterIsLoggedOnlyWhenAsked();
};

void TestWriterLinkParts::complexScript_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("complex");
    QTest::newRow("Arabic word") << QStringLiteral("الرحمن") << true;
    QTest::newRow("Arabic with marks") << QStringLiteral("الرَّحْمَٰنِ") << true;
    QTest::newRow("one Arabic letter in Latin") << QStringLiteral("abc ب def") << true;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٢٣") << true;
    QTest::newRow("Hebrew") << QStringLiteral("שלום") << true;
    QTest::newRow("Latin") << QStringLiteral("Hello") << false;
    QTest::newRow("digits and brackets") << QStringLiteral("{1} (2)") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("marks alone") << QStringLiteral("\u064E\u0651") << false;
}

void TestWriterLinkParts::complexScript() {
    QFETCH(QString, text);
    QFETCH(bool, complex);
    QCOMPARE(containsComplexScript(text), complex);
}

void TestWriterLinkParts::watchdogFiresOnlyAfterItsLimit() {
    std::atomic<int> fired = 0;
    QElapsedTimer clock;
    std::atomic<qint64> firedAfter = 0;
    CallWatchdog watchdog([&] {
        firedAfter = clock.elapsed();
        ++fired;
    });

    // Calls that end in time never trip it.
    for (int i = 0; i < 20; ++i) {
        watchdog.arm(std::chrono::milliseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        watchdog.disarm();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QCOMPARE(fired.load(), 0);

    // A call that overruns trips it once, not before the limit.
    clock.start();
    watchdog.arm(std::chrono::milliseconds(150));
    QTRY_COMPARE_WITH_TIMEOUT(fired.load(), 1, 2000);
    QVERIFY(firedAfter >= 150);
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
    QTest::newRow("only the data") << QStringLiteral("velisar.data.info=true") << false;
}

// Nobody listens on the pipe: the link says so, and where it looked, when
// the user asks, and is silent otherwise.
void TestWriterLinkParts::noWriterIsLoggedOnlyWhenAsked() {
    QFETCH(QString, rules);
    QFETCH(bool, logged);
    if (LogCapture::environmentSetsRules())
        QSKIP("QT_LOGGING_RULES or QT_LOGGING_CONF is set and wins over the test's rules");
    const QString pipe =
        QStringLiteral("velisar_test_nobody_%1").arg(QCoreApplication::applicationPid());
    const LogCapture log("velisar.", rules);
    WriterLink link(pipe);
    QVERIFY(!link.attach());
    QVERIFY(!link.identity());
    if (!logged) {
        QCOMPARE(log.messages(), QStringList());
        return;
    }
    QCOMPARE(log.messages().size(), 1);
    QCOMPARE(log.messages().first(),
             QStringLiteral("velisar.link: no Writer on the pipe %1: nothing listens there; "
                            "Writer is not running, or was started before "
                            "scripts/writer-listen.sh made it listen")
                 .arg(pipe));
}

QTEST_GUILESS_MAIN(TestWriterLinkParts)
#include "test_writer_link_parts.moc"
