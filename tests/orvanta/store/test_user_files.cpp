/*
 * Checks how Windows-style paths map into the per-user data folder. The drive letter, in either
 * case, is dropped, backslashes become slashes and the rest is appended below userDataFolder().
 * Each named file is checked to be exactly such a mapped path.
 */
#include "orvanta/store/user_files.h"

#include <QStandardPaths>
#include <QTest>

using namespace orvanta;

class TestUserFiles : public QObject {
    Q_OBJECT
private slots:
    // Turned on before any test, so that userDataFolder() resolves under Qt's test location and
    // not the real one.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void mapping_data();
    void mapping();
    void namedFiles();
};

void TestUserFiles::mapping_data() {
    QTest::addColumn<QString>("windowsPath");
    QTest::addColumn<QString>("relative");
    QTest::newRow("upper-case drive") << "C:\\find"
                                      << "find";
    QTest::newRow("lower-case drive") << "c:\\find"
                                      << "find";
    QTest::newRow("font file") << "c:\\kt"
                               << "kt";
    // Spaces and nested folders carry over as they are.
    QTest::newRow("nested") << "C:\\Program Files\\Orvanta1\\setup.exe"
                            << "Program Files/Orvanta1/setup.exe";
}

void TestUserFiles::mapping() {
    QFETCH(QString, windowsPath);
    QFETCH(QString, relative);
    QCOMPARE(userPath(windowsPath), userDataFolder() + u'/' + relative);
}

void TestUserFiles::namedFiles() {
    // Test mode keeps the user's real home out of reach.
    QVERIFY(userDataFolder().contains(QStringLiteral(".qttest")));
    QVERIFY(userDataFolder().endsWith(QStringLiteral("/Orvanta")));
    QCOMPARE(resultsFilePath(), userDataFolder() + QStringLiteral("/find"));
    QCOMPARE(fontFilePath(), userDataFolder() + QStringLiteral("/kt"));
    QCOMPARE(leftoverInstallerPath(),
             userDataFolder() + QStringLiteral("/Program Files/Orvanta1/setup.exe"));
}

QTEST_GUILESS_MAIN(TestUserFiles)
#include "test_user_files.moc"
