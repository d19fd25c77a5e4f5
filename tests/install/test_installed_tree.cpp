// `cmake --install` into a temporary prefix: the tree holds the programs and
// their data in one folder, links to them, desktop entries, icons, AppStream
// metainfo and LibreOffice's configuration layer; nothing in it names the
// build or source folder; the entries and the metainfo pass their validators;
// and the installed Orvanta and Velisar, started under the offscreen platform
// from the prefix's bin/, find their data beside their real executables.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// Relative to the prefix: the programs and their data files share this folder, while bin/ holds
// only links into it.
const QString kPrograms = QStringLiteral("lib/orvanta");

// Runs a program to its end; its exit code (-1 when it crashed or did not
// end), with what it printed.
int run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    // Output and error are merged so that one readAll after the end returns both, in the order
    // they were printed.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Four minutes in milliseconds; a timeout and a crash both give -1, which every caller's
    // comparison with 0 then rejects.
    if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit) {
        if (output)
            *output = process.errorString() + u'\n' + QString::fromUtf8(process.readAll());
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitCode();
}

} // namespace

// QtTest runs the slots in their declared order: initTestCase installs once into prefix_, and
// every later slot only reads that tree.
class TestInstalledTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void holdsEveryFile_data();
    void holdsEveryFile();
    void linksLeadToTheProgramFolder_data();
    void linksLeadToTheProgramFolder();
    void iconsHaveTheirSizes_data();
    void iconsHaveTheirSizes();
    void namesNeitherBuildNorSourceFolder();
    void desktopEntriesAreValid_data();
    void desktopEntriesAreValid();
    void metainfoIsValid_data();
    void metainfoIsValid();
    void installedProgramsFindTheirData_data();
    void installedProgramsFindTheirData();

private:
    // QDir::filePath joins a relative path onto the prefix; each path passed here is relative,
    // such as "bin/orvanta".
    QString installed(const QString& path) const { return prefix_.filePath(path); }

    QTemporaryDir prefix_;
    // Given to the started programs as HOME, so whatever they write at start lands in the test's
    // own folder.
    QTemporaryDir home_;
};

void TestInstalledTree::initTestCase() {
    QVERIFY(prefix_.isValid() && home_.isValid());
    // Stripped, as the package installs them: debugging information would
    // name the source files' folder, which is no reference to it.
    QString said;
    // CMAKE_PROGRAM, BUILD_DIR and the other upper-case names are macros given by the build; any
    // exit code but 0 ends the whole test.
    QCOMPARE(run(QStringLiteral(CMAKE_PROGRAM),
                 {QStringLiteral("--install"), QStringLiteral(BUILD_DIR),
                  QStringLiteral("--prefix"), prefix_.path(), QStringLiteral("--strip")},
                 &said),
             0);
}

void TestInstalledTree::holdsEveryFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("program");
    // Rows marked true must be executable and the data rows below must not be, since
    // holdsEveryFile compares the bit both ways.
    for (const char* program : {"orvanta", "velisar", "orvanta-help-viewer", "qurandata",
                                "orvanta-import-tafsir", "import-tafsir.sh"})
        QTest::newRow(program) << kPrograms + u'/' + QLatin1String(program) << true;
    for (const char* data : {"qor", "VelisarT.KRD", "Velisar.KRD", "help.mht", "besm.WAV"})
        QTest::newRow(data) << kPrograms + u'/' + QLatin1String(data) << false;
    // These paths are relative to the prefix itself, not to the program folder.
    for (const char* file :
         {"share/applications/orvanta.desktop", "share/applications/velisar.desktop",
          "share/applications/orvanta-help.desktop",
          "share/metainfo/org.qurandesk.orvanta.metainfo.xml",
          "share/metainfo/org.qurandesk.velisar.metainfo.xml",
          "share/icons/hicolor/scalable/apps/orvanta.svg",
          "share/icons/hicolor/scalable/apps/velisar.svg",
          "share/orvanta/quran-source/qurantext-simple.def", "share/orvanta/quran-source/quran.sty",
          "share/doc/orvanta/copyright", "etc/libreoffice/registry/velisar.xcd"})
        QTest::newRow(file) << QString::fromLatin1(file) << false;
}

void TestInstalledTree::holdsEveryFile() {
    QFETCH(QString, path);
    QFETCH(bool, program);
    const QFileInfo file(installed(path));
    // A present but empty file fails too; the path names the failing row.
    QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path));
    QCOMPARE(file.isExecutable(), program);
}

void TestInstalledTree::linksLeadToTheProgramFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("orvanta") << QStringLiteral("orvanta");
    QTest::newRow("velisar") << QStringLiteral("velisar");
    QTest::newRow("importer") << QStringLiteral("orvanta-import-tafsir");
}

// Relative links: the tree may be moved, and a package's links must not
// name the folder it was staged in.
void TestInstalledTree::linksLeadToTheProgramFolder() {
    QFETCH(QString, name);
    const QFileInfo link(installed(QStringLiteral("bin/") + name));
    QVERIFY(link.isSymLink());
    QCOMPARE(link.symLinkTarget(),
             QFileInfo(installed(kPrograms + u'/' + name)).absoluteFilePath());
    // The raw target stored in the link is read again below, since symLinkTarget already resolves
    // it to an absolute path.
    QVERIFY(!QFile::symLinkTarget(link.filePath()).isEmpty());
    char target[4096] = {};
    // The buffer is zeroed and one byte is kept back, so the target read is always ended by a
    // zero.
    QVERIFY(readlink(QFile::encodeName(link.filePath()).constData(), target, sizeof target - 1) >
            0);
    // For "orvanta" the link must hold exactly "../lib/orvanta/orvanta", a path relative to bin/.
    QCOMPARE(QString::fromLocal8Bit(target), QStringLiteral("../lib/orvanta/") + name);
}

void TestInstalledTree::iconsHaveTheirSizes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    // Eight sizes for two names make 16 rows, such as "orvanta 16" for
    // share/icons/hicolor/16x16/apps/orvanta.png.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        for (const char* name : {"orvanta", "velisar"})
            QTest::addRow("%s %d", name, size)
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png")
                       .arg(size)
                       .arg(QLatin1String(name))
                << size;
}

void TestInstalledTree::iconsHaveTheirSizes() {
    QFETCH(QString, path);
    QFETCH(int, size);
    // QImage stays null when the file is missing or cannot be decoded, so one check covers both.
    const QImage icon(installed(path));
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
}

void TestInstalledTree::namesNeitherBuildNorSourceFolder() {
    // With the slash, only a path inside the source folder counts, not the bare folder name.
    const QList<QByteArray> folders{QByteArray(BUILD_DIR), QByteArray(SOURCE_DIR) + '/'};
    int files = 0;
    // System and Hidden take in dot files and links whose target is missing, so these are searched
    // too.
    QDirIterator it(prefix_.path(), QDir::Files | QDir::System | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // For a link the target path it holds is searched, not the file it leads to; a file that
        // cannot be opened gives empty content and passes.
        const QByteArray content =
            info.isSymLink() ? QFile::encodeName(info.symLinkTarget()) : [&] {
                QFile file(path);
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            }();
        // Only regular files are counted; links are searched but not counted.
        if (!info.isSymLink())
            ++files;
        // The sanitizers' reports name the source files, so the programs of
        // a sanitizer build carry their paths; the normal build checks the
        // programs.
        if (SANITIZED_PROGRAMS && content.startsWith("\177ELF"))
            continue;
        for (const QByteArray& folder : folders)
            QVERIFY2(!content.contains(folder),
                     qPrintable(
                         QStringLiteral("%1 names %2").arg(path, QString::fromLocal8Bit(folder))));
    }
    // The rows of holdsEveryFile and the sixteen icons alone make 38 files, so fewer than 30 means
    // the walk missed most of the tree.
    QVERIFY(files >= 30);
}

void TestInstalledTree::desktopEntriesAreValid_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("program");
    QTest::newRow("orvanta") << QStringLiteral("orvanta") << QStringLiteral("bin/orvanta");
    QTest::newRow("velisar") << QStringLiteral("velisar") << QStringLiteral("bin/velisar");
    // The help viewer has no link in bin/, so its entry must start it in the program folder.
    QTest::newRow("help") << QStringLiteral("orvanta-help")
                          << kPrograms + QStringLiteral("/orvanta-help-viewer");
}

void TestInstalledTree::desktopEntriesAreValid() {
    QFETCH(QString, entry);
    QFETCH(QString, program);
    const QString path = installed(QStringLiteral("share/applications/%1.desktop").arg(entry));
    QString said;
    QCOMPARE(run(QStringLiteral("desktop-file-validate"), {path}, &said), 0);
    // Warnings still leave the exit code at 0, so any printed text also fails the row.
    QVERIFY2(said.trimmed().isEmpty(), qPrintable(said));
    // The entry starts the installed program.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains(QStringLiteral("\nExec=") + installed(program)), qPrintable(text));
    // The newline after TryExec requires the line to end right after the installed path.
    QVERIFY2(text.contains(QStringLiteral("\nTryExec=") + installed(program) + u'\n'),
             qPrintable(text));
    // Any Arabic name passes; its text is not checked.
    QVERIFY(text.contains(QStringLiteral("\nName[ar]=")));
}

void TestInstalledTree::metainfoIsValid_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("orvanta") << QStringLiteral("org.qurandesk.orvanta");
    QTest::newRow("velisar") << QStringLiteral("org.qurandesk.velisar");
}

void TestInstalledTree::metainfoIsValid() {
    QFETCH(QString, name);
    const QString path = installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(name));
    QString said;
    // --no-net keeps the check off the network; --pedantic adds hints of the lowest level.
    QCOMPARE(run(QStringLiteral("appstreamcli"),
                 {QStringLiteral("validate"), QStringLiteral("--no-net"),
                  QStringLiteral("--pedantic"), path},
                 &said),
             0);
    // Any warning, error or pedantic line fails, even though the exit code was 0.
    QVERIFY2(!said.contains(QLatin1String("W:")) && !said.contains(QLatin1String("E:")) &&
                 !said.contains(QLatin1String("P:")),
             qPrintable(said));
}

void TestInstalledTree::installedProgramsFindTheirData_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("said");
    // An absolute path in the prefix; the expected messages hold it whole, so data found in bin/
    // or in the build does not match.
    const QString folder = installed(kPrograms);
    QTest::newRow("orvanta") << QStringLiteral("orvanta")
                             << QStringLiteral("orvanta.data.info=true")
                             << QStringList{QStringLiteral("verse file %1/qor").arg(folder)};
    QTest::newRow("velisar") << QStringLiteral("velisar")
                             << QStringLiteral("velisar.data.info=true")
                             << QStringList{QStringLiteral("read %1/VelisarT.KRD: ").arg(folder),
                                            QStringLiteral("read %1/Velisar.KRD: ").arg(folder)};
}

// Started through the link in bin/, in a throw-away home and runtime folder,
// the program says where it found its data: in the program folder, not in
// bin/ and not in the build.
void TestInstalledTree::installedProgramsFindTheirData() {
    QFETCH(QString, program);
    QFETCH(QString, rules);
    QFETCH(QStringList, said);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Offscreen needs no display; the logging rule switches on the category in which the program
    // reports where it found its data.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Without these, the XDG folders default to places under the throw-away HOME.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.remove(QLatin1String(name));
    process.setProcessEnvironment(environment);
    // Qt's log messages go to standard error, the only channel read; standard output is thrown
    // away.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(installed(QStringLiteral("bin/") + program), {});
    QVERIFY(process.waitForStarted(30000));
    QString errors;
    // readAllStandardError takes the text out of the process, so it is kept in errors across
    // calls; every expected line must appear somewhere in it.
    auto saidAll = [&] {
        errors += QString::fromUtf8(process.readAllStandardError());
        for (const QString& line : said)
            if (!errors.contains(line))
                return false;
        return true;
    };
    // Stops waiting as soon as every line is found or the program has ended, whichever comes
    // first, and after two minutes at most.
    QTRY_VERIFY2_WITH_TIMEOUT(saidAll() || process.state() == QProcess::NotRunning,
                              qPrintable(errors), 120000);
    // Taken before the kill: a program that printed everything but then ended by itself still
    // fails.
    const bool running = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished(30000);
    // Called once more after the kill, to take in output that came after the last poll.
    QVERIFY2(saidAll(), qPrintable(errors));
    QVERIFY2(running, "the program ended by itself");
}

// Uses a QCoreApplication: the programs under test run in their own processes.
QTEST_GUILESS_MAIN(TestInstalledTree)
#include "test_installed_tree.moc"
