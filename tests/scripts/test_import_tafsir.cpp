// scripts/import-tafsir.sh: an accepted tafsir reaches the verse file and is
// kept with the build; when it cannot be kept, or is refused, neither the
// data files nor the kept tafsir change.
#include "tests/support/file_bytes.h"
#include "tools/qurandata/quran_source.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace qurandata;

namespace {

// Aborts the whole run with qFatal when the file cannot be opened or is written short, so a broken
// fixture never reads as a script failure.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A build folder of its own: the real data builder and Quran text, and a
// program folder that starts empty.
struct ThrowAwayBuild {
    // Lays out the temporary folder the way the script expects to find it under BUILD_DIR:
    // symbolic links to the built qurandata program and to the Quran source text, plus an empty
    // bin folder. Any step that fails aborts the run.
    ThrowAwayBuild() {
        QDir root(dir.path());
        if (!root.mkpath(QStringLiteral("tools/qurandata")) ||
            !root.mkpath(QStringLiteral("bin")) ||
            !QFile::link(QStringLiteral(QURANDATA_PROGRAM),
                         root.filePath(QStringLiteral("tools/qurandata/qurandata"))) ||
            !QFile::link(QStringLiteral(QURAN_SOURCE_DIR),
                         root.filePath(QStringLiteral("quran-source"))))
            qFatal("cannot make the build folder in %s", qPrintable(root.path()));
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Runs the script; returns its exit code and what it wrote to stderr.
    int import(const QStringList& arguments, QString* said) const {
        // The script inherits the test's own environment, and only BUILD_DIR is pointed at this
        // throwaway folder.
        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BUILD_DIR"), dir.path());
        script.setProcessEnvironment(environment);
        script.start(QStringLiteral(IMPORT_TAFSIR_SCRIPT), arguments);
        // Waits up to 120000 ms, two minutes, before giving up on the script and aborting the run.
        if (!script.waitForFinished(120000))
            qFatal("import-tafsir.sh did not end");
        *said = QString::fromUtf8(script.readAllStandardError());
        // A crash gives -1, so a script that dies can never pass as exit code 0.
        return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
    }

    QStringList programFolder() const {
        // Hidden files are listed too, so a leftover temporary file in bin also counts as a
        // change.
        return QDir(path(QStringLiteral("bin"))).entryList(QDir::Files | QDir::Hidden);
    }

    // QTemporaryDir removes the folder when the build object goes out of scope, so each test
    // starts with a fresh build.
    QTemporaryDir dir;
};

} // namespace

class TestImportTafsir : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void acceptedTafsirIsKeptWithTheBuild();
    void tafsirThatCannotBeKeptChangesNothing();
    void refusedTafsirChangesNothing();

private:
    // "S|A|<word> S:A" for every verse.
    QByteArray tafsir(const QString& word) const;
    QString writeTafsir(const QString& name, const QByteArray& content) const;

    // Verses per surah: index s - 1 holds the count for surah s. Filled by initTestCase, which Qt
    // Test runs before any test function, and tafsir() depends on it.
    std::vector<int> counts_;
    // Holds the input tafsir files for all tests. Writing a name again overwrites the earlier file
    // of that name.
    QTemporaryDir files_;
};

// If the Quran source cannot be read, QVERIFY2 fails here and Qt Test runs none of the other
// tests.
void TestImportTafsir::initTestCase() {
    QString error;
    const auto source = readQuranSource(QStringLiteral(QURAN_SOURCE_DIR), &error);
    QVERIFY2(source, qPrintable(error));
    counts_ = source->surahVerseCounts;
}

QByteArray TestImportTafsir::tafsir(const QString& word) const {
    QString out;
    for (int s = 1; s <= int(counts_.size()); ++s) {
        // For a first surah of 7 verses, this writes lines "1|1|word 1:1" through "1|7|word 1:7",
        // one for every verse.
        for (int a = 1; a <= counts_[s - 1]; ++a)
            out += QStringLiteral("%1|%2|%3 %1:%2\n").arg(s).arg(a).arg(word);
    }
    return out.toUtf8();
}

QString TestImportTafsir::writeTafsir(const QString& name, const QByteArray& content) const {
    const QString path = files_.filePath(name);
    writeBytes(path, content);
    return path;
}

void TestImportTafsir::acceptedTafsirIsKeptWithTheBuild() {
    ThrowAwayBuild build;
    const QByteArray first = tafsir(QStringLiteral("الجلالين"));
    const QByteArray second = tafsir(QStringLiteral("الميسر"));
    QString said;
    QCOMPARE(
        build.import({QStringLiteral("--tafsir1"), writeTafsir(QStringLiteral("1.txt"), first),
                      QStringLiteral("--tafsir2"), writeTafsir(QStringLiteral("2.txt"), second)},
                     &said),
        0);
    // The first verse's tafsir text ends in "1:1", so finding it in bin/qor shows the tafsir
    // reached the verse file.
    QVERIFY(fileBytes(build.path(QStringLiteral("bin/qor"))).contains("1:1"));
    QCOMPARE(fileBytes(build.path(QStringLiteral("tafsir/tafsir1.txt"))), first);
    QCOMPARE(fileBytes(build.path(QStringLiteral("tafsir/tafsir2.txt"))), second);
    // Only the two kept copies may be in the folder, with no hidden or temporary files left
    // behind.
    QCOMPARE(QDir(build.path(QStringLiteral("tafsir"))).entryList(QDir::Files | QDir::Hidden),
             QStringList({"tafsir1.txt", "tafsir2.txt"}));

    // A later import of the first alone keeps the second.
    const QByteArray again = tafsir(QStringLiteral("جديد"));
    QCOMPARE(build.import(
                 {QStringLiteral("--tafsir1"), writeTafsir(QStringLiteral("3.txt"), again)}, &said),
             0);
    QCOMPARE(fileBytes(build.path(QStringLiteral("tafsir/tafsir1.txt"))), again);
    QCOMPARE(fileBytes(build.path(QStringLiteral("tafsir/tafsir2.txt"))), second);
}

void TestImportTafsir::tafsirThatCannotBeKeptChangesNothing() {
    // A file where the folder of kept tafsirs belongs: the tafsir could not
    // be kept, and the next build would drop it from the data files again.
    ThrowAwayBuild build;
    // A plain file named tafsir blocks the script from making the folder of kept tafsirs.
    writeBytes(build.path(QStringLiteral("tafsir")), "in the way");
    QString said;
    QVERIFY(build.import({QStringLiteral("--tafsir1"),
                          writeTafsir(QStringLiteral("1.txt"), tafsir(QStringLiteral("نص")))},
                         &said) != 0);
    // An empty bin shows that no verse file was written.
    QCOMPARE(build.programFolder(), QStringList());
    QVERIFY2(said.contains(QStringLiteral("nothing was changed")), qPrintable(said));
}

void TestImportTafsir::refusedTafsirChangesNothing() {
    ThrowAwayBuild build;
    QString said;
    const QByteArray kept = tafsir(QStringLiteral("قديم"));
    QCOMPARE(build.import({QStringLiteral("--tafsir1"), writeTafsir(QStringLiteral("1.txt"), kept)},
                          &said),
             0);
    const QByteArray qor = fileBytes(build.path(QStringLiteral("bin/qor")));

    QByteArray refused = tafsir(QStringLiteral("جديد"));
    refused.replace("\n1|3|", "\n1|3|\x01");
    const QString refusedPath = writeTafsir(QStringLiteral("2.txt"), refused);
    // The refused file is given as --tafsir1, in place of the one already kept.
    QVERIFY(build.import({QStringLiteral("--tafsir1"), refusedPath}, &said) != 0);
    QVERIFY2(said.contains(refusedPath + QStringLiteral(":3:5: control character")),
             qPrintable(said));
    // The verse file stays byte for byte as it was, the kept tafsir1 is unchanged, and no tafsir2
    // appears.
    QCOMPARE(fileBytes(build.path(QStringLiteral("bin/qor"))), qor);
    QCOMPARE(fileBytes(build.path(QStringLiteral("tafsir/tafsir1.txt"))), kept);
    QCOMPARE(QDir(build.path(QStringLiteral("tafsir"))).entryList(QDir::Files | QDir::Hidden),
             QStringList({"tafsir1.txt"}));
}

QTEST_GUILESS_MAIN(TestImportTafsir)
#include "test_import_tafsir.moc"
