/*
 * Checks how shellUrl turns targets into URLs and how OpenWithShell hands them to the desktop.
 * initTestCase registers desktop_'s open slot as the QDesktopServices handler for file, https and
 * mailto. Every URL opened is then recorded in desktop_.opened instead of launching anything. init
 * clears that list before each test, and cleanupTestCase removes the handlers again.
 */
#include "orvanta/shell/open_with_shell.h"
#include "orvanta/shell/shell_url.h"
#include "support/recording_desktop.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;

class TestOpenWithShell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { desktop_.opened.clear(); }
    void urls_data();
    void urls();
    void opensExistingFile();
    void missingFileOpensNothing();
    void linksGoToTheDesktop();

private:
    RecordingDesktop desktop_;
};

void TestOpenWithShell::initTestCase() {
    for (const char* scheme : {"file", "https", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &desktop_, "open");
}

void TestOpenWithShell::cleanupTestCase() {
    for (const char* scheme : {"file", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

// Plain paths, a drive-letter one included, become local file URLs. Targets that already carry a
// scheme keep it and stay as written.
void TestOpenWithShell::urls_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("path") << "/opt/orvanta/help.mht" << QUrl("file:///opt/orvanta/help.mht");
    QTest::newRow("Arabic path") << "/tmp/مساعدة.mht" << QUrl::fromLocalFile("/tmp/مساعدة.mht");
    QTest::newRow("web link") << "https://tanzil.net/" << QUrl("https://tanzil.net/");
    QTest::newRow("mail") << "mailto:someone@example.org" << QUrl("mailto:someone@example.org");
    QTest::newRow("file link") << "file:///tmp/a.txt" << QUrl("file:///tmp/a.txt");
    QTest::newRow("drive letter is a path") << "C:/help.mht" << QUrl::fromLocalFile("C:/help.mht");
}

void TestOpenWithShell::urls() {
    QFETCH(QString, target);
    QTEST(shellUrl(target), "url");
}

void TestOpenWithShell::opensExistingFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("help.mht"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The file exists, though empty, because a missing path opens nothing.
    OpenWithShell(path);
    QCOMPARE(desktop_.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
}

void TestOpenWithShell::missingFileOpensNothing() {
    QTemporaryDir dir;
    OpenWithShell(dir.filePath(QStringLiteral("missing.mht")));
    // An empty target must open nothing either.
    OpenWithShell(QString());
    QVERIFY(desktop_.opened.isEmpty());
}

void TestOpenWithShell::linksGoToTheDesktop() {
    OpenWithShell(QStringLiteral("https://tanzil.net/"));
    QCOMPARE(desktop_.opened, QList<QUrl>{QUrl(QStringLiteral("https://tanzil.net/"))});
}

QTEST_MAIN(TestOpenWithShell)
#include "test_open_with_shell.moc"
