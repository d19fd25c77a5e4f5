// The application is made as Orvanta's main() makes it: with Qt's own Unix
// event dispatcher, and without leaving QT_NO_GLIB to the programs it starts.
#include "orvanta/shell/unix_event_loop_choice.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <optional>

using namespace orvanta;

// Runs inside the main below, after QApplication was built under a UnixEventLoopChoice that is
// dropped again before any test runs.
class TestUnixEventLoopChoice : public QObject {
    Q_OBJECT
private slots:
    void applicationRunsQtsOwnDispatcher();
    void programsStartedLaterDoNotInheritTheChoice();
    void aSettingOfTheUsersIsKept();
};

void TestUnixEventLoopChoice::applicationRunsQtsOwnDispatcher() {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QVERIFY(dispatcher);
    // On failure the message names the dispatcher class actually in use.
    QVERIFY2(!dispatcher->inherits("QEventDispatcherGlib"), dispatcher->metaObject()->className());
}

void TestUnixEventLoopChoice::programsStartedLaterDoNotInheritTheChoice() {
    QVERIFY(!qEnvironmentVariableIsSet("QT_NO_GLIB"));
    QProcess env;
    // env prints the child's whole environment, which shows whether QT_NO_GLIB was passed on to
    // it.
    env.start(QStringLiteral("env"), {});
    QVERIFY(env.waitForFinished(60000));
    QVERIFY(!env.readAllStandardOutput().contains("QT_NO_GLIB="));
}

void TestUnixEventLoopChoice::aSettingOfTheUsersIsKept() {
    // The variable is set before a choice is built and dropped, and the value must survive both
    // steps.
    qputenv("QT_NO_GLIB", "users");
    { const UnixEventLoopChoice choice; }
    QCOMPARE(qgetenv("QT_NO_GLIB"), QByteArray("users"));
    // Unset again so the environment is as it was before this function ran.
    qunsetenv("QT_NO_GLIB");
}

int main(int argc, char* argv[]) {
    std::optional<UnixEventLoopChoice> unixEventLoop(std::in_place);
    QApplication app(argc, argv);
    unixEventLoop.reset();
    TestUnixEventLoopChoice test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_unix_event_loop_choice.moc"
