// scripts/writer-listen.sh: a Writer started the ordinary way, without any
// --accept option, accepts Velisar once the script has run for its profile,
// and no longer after --remove.
#include "headless_writer.h"
#include "velisar/link/libreoffice/writer_link.h"
#include "velisar/link/libreoffice/writer_pipe_name.h"
#include "writer_test_document.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace velisar;

class TestWriterListen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void listensOnlyWhileTheSettingIsThere();
    void refusesWhileTheOfficeRuns();
    void refusesAPipeNameThatCannotStandInAURL();
    void writesTheLinksPipeForEveryLogin_data();
    void writesTheLinksPipeForEveryLogin();

private:
    // Runs the script on the test's profile; its exit code.
    int runScript(const QStringList& arguments);
    int settingCount();

    HeadlessWriter writer_;
    QString pipe_;
};

void TestWriterListen::init() {
    // Not the pipe the test harness would pass with --accept: only the
    // profile's setting can open this one.
    pipe_ = QStringLiteral("velisar_listen_%1").arg(QCoreApplication::applicationPid());
}

int TestWriterListen::runScript(const QStringList& arguments) {
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(QStringLiteral(WRITER_LISTEN_SCRIPT),
                 QStringList{QStringLiteral("--profile"), writer_.profileDir(),
                             QStringLiteral("--pipe"), pipe_} +
                     arguments);
    if (!script.waitForFinished(60000) || script.exitStatus() != QProcess::NormalExit)
        return -1;
    return script.exitCode();
}

int TestWriterListen::settingCount() {
    QFile settings(writer_.profileDir() + QStringLiteral("/user/registrymodifications.xcu"));
    if (!settings.open(QIODevice::ReadOnly))
        return -1;
    return int(settings.readAll().count("\"ooSetupConnectionURL\""));
}

void TestWriterListen::listensOnlyWhileTheSettingIsThere() {
    // A profile the office has never seen.
    QCOMPARE(runScript({}), 0);
    QCOMPARE(settingCount(), 1);
    QVERIFY2(writer_.start(false, pipe_), "Writer does not listen on the profile's pipe");
    {
        WriterTestDocument document(pipe_);
        WriterLink link(pipe_, kTestCallLimit);
        QVERIFY(link.attach());
        QCOMPARE(link.identity(), QStringLiteral("LibreOffice"));
        QCOMPARE(link.documentCount(), 1);
    }
    writer_.stop();
    // The office kept the setting when it rewrote its profile.
    QCOMPARE(settingCount(), 1);

    QCOMPARE(runScript({QStringLiteral("--remove")}), 0);
    QCOMPARE(settingCount(), 0);
    // Started with a pipe of the test's own to know when it is up.
    QVERIFY(writer_.start(true));
    QVERIFY(!HeadlessWriter::accepts(pipe_));
    writer_.stop();

    // Again, now into the profile the office wrote, and twice.
    QCOMPARE(runScript({}), 0);
    QCOMPARE(runScript({}), 0);
    QCOMPARE(settingCount(), 1);
    QVERIFY(writer_.start(false, pipe_));
    writer_.stop();
}

void TestWriterListen::refusesWhileTheOfficeRuns() {
    // The office would overwrite the change when it exits.
    QCOMPARE(runScript({}), 0);
    QVERIFY(writer_.start(false, pipe_));
    QCOMPARE(runScript({QStringLiteral("--remove")}), 1);
    writer_.stop();
    QCOMPARE(settingCount(), 1);
    QCOMPARE(runScript({QStringLiteral("--remove")}), 0);
}

void TestWriterListen::refusesAPipeNameThatCannotStandInAURL() {
    pipe_ = QStringLiteral("a;b");
    QCOMPARE(runScript({}), 2);
}

void TestWriterListen::writesTheLinksPipeForEveryLogin_data() {
    QTest::addColumn<bool>("named"); // false: the account has no name
    QTest::addColumn<QByteArray>("login");
    QTest::newRow("ASCII") << true << QByteArray("amina");
    QTest::newRow("URL separators") << true << QByteArray("j.doe-x;y");
    QTest::newRow("Arabic") << true << QStringLiteral("أمينة").toUtf8();
    QTest::newRow("mixed") << true << QStringLiteral("amina_أ1").toUtf8();
    QTest::newRow("not valid UTF-8") << true << QByteArray("ab\xff\xfe\xd8");
    QTest::newRow("no name") << false << QByteArray::number(geteuid());
}

// The script run as if the login were another, through a stand-in for id
// on PATH: whatever the login, the pipe it writes into a fresh profile is
// the one the link looks for.
void TestWriterListen::writesTheLinksPipeForEveryLogin() {
    QFETCH(bool, named);
    QFETCH(QByteArray, login);
    QTemporaryDir bin;
    QTemporaryDir profile;
    QVERIFY(bin.isValid() && profile.isValid());
    // id -un answers with the bytes of the file "login", or fails as for an
    // account without a name; everything else goes to the real id.
    QFile id(bin.filePath(QStringLiteral("id")));
    QVERIFY(id.open(QIODevice::WriteOnly));
    id.write("#!/bin/sh\n"
             "if [ \"$1\" = -un ]; then\n"
             "    [ -f \"$(dirname \"$0\")/login\" ] || exit 1\n"
             "    cat \"$(dirname \"$0\")/login\"; echo; exit 0\n"
             "fi\n"
             "exec /usr/bin/id \"$@\"\n");
    id.close();
    QVERIFY(id.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (named) {
        QFile loginFile(bin.filePath(QStringLiteral("login")));
        QVERIFY(loginFile.open(QIODevice::WriteOnly));
        loginFile.write(login);
    }

    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       bin.path() + u':' + environment.value(QStringLiteral("PATH")));
    script.setProcessEnvironment(environment);
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(QStringLiteral(WRITER_LISTEN_SCRIPT),
                 {QStringLiteral("--profile"), profile.path()});
    QVERIFY(script.waitForFinished(60000));
    QCOMPARE(script.exitCode(), 0);

    QFile settings(profile.filePath(QStringLiteral("user/registrymodifications.xcu")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    static const QRegularExpression pipe(QStringLiteral("<value>pipe,name=([^;<]*);urp;"));
    const QRegularExpressionMatch written = pipe.match(QString::fromUtf8(settings.readAll()));
    QVERIFY(written.hasMatch());
    QCOMPARE(written.captured(1), writerPipeName());
}

QTEST_GUILESS_MAIN(TestWriterListen)
#include "test_writer_listen.moc"
