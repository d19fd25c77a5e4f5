#include "tests/support/file_bytes.h"
#include "tools/qurandata/atomic_file_set.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qurandata;

namespace {

const QString kInjected = QStringLiteral("no room left on the device");

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The real rename, except for the calls (counted from 1) told to fail.
struct FailingRename {
    explicit FailingRename(const QList<int>& failing = {}) : failing(failing) {}

    QList<int> failing;
    int calls = 0;
    QStringList sources;

    RenameFile function() {
        return [this](const QString& from, const QString& to, QString* error) {
            sources.append(QFileInfo(from).fileName());
            if (failing.contains(++calls)) {
                *error = kInjected;
                return false;
            }
            return renameFile(from, to, error);
        };
    }
};

// A folder holding a, b and c with their old content ("old a", ...), less
// the files named in absent.
struct OldSet {
    explicit OldSet(const QStringList& absent = {}) {
        for (const QString& name : kNames) {
            if (!absent.contains(name))
                writeBytes(dir.filePath(name), "old " + name.toLatin1());
        }
    }

    // Every file the folder holds, with its content.
    QMap<QString, QByteArray> content() const {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            files.insert(name, fileBytes(dir.filePath(name)));
        return files;
    }

    inline static const QStringList kNames = {QStringLiteral("a"), QStringLiteral("b"),
                                              QStringLiteral("c")};
    QTemporaryDir dir;
};

QList<NamedContent> newSet() {
    QList<NamedContent> files;
    for (const QString& name : OldSet::kNames)
        files.append({name, "new " + name.toLatin1()});
    return files;
}

} // namespace

class TestAtomicFileSet : public QObject {
    Q_OBJECT
private slots:
    void replacesTheWholeSet();
    void fileAlreadyUpToDateIsNotTouched();
    void failedRenamePutsTheOldFilesBack_data();
    void failedRenamePutsTheOldFilesBack();
    void failedPutBackIsToldFileByFile_data();
    void failedPutBackIsToldFileByFile();
    void folderInTheWayChangesNothing();
};

void TestAtomicFileSet::replacesTheWholeSet() {
    OldSet old({QStringLiteral("b")});
    const FileSetOutcome outcome = writeFileSet(old.dir.path(), newSet());
    QVERIFY2(outcome.written, qPrintable(outcome.error));
    QCOMPARE(outcome.replaced, OldSet::kNames);
    // Nothing but the new files: no temporary file, no old file kept aside.
    const QMap<QString, QByteArray> expected = {{"a", "new a"}, {"b", "new b"}, {"c", "new c"}};
    QCOMPARE(old.content(), expected);
}

void TestAtomicFileSet::fileAlreadyUpToDateIsNotTouched() {
    OldSet old;
    QList<NamedContent> files = newSet();
    files[1].content = "old b";
    FailingRename rename;
    const FileSetOutcome outcome = writeFileSet(old.dir.path(), files, rename.function());
    QVERIFY2(outcome.written, qPrintable(outcome.error));
    QCOMPARE(outcome.replaced, QStringList({"a", "c"}));
    QCOMPARE(rename.calls, 2);
    QVERIFY(!rename.sources.join(u' ').contains(QStringLiteral("b.")));
    QCOMPARE(fileBytes(old.dir.filePath("b")), QByteArray("old b"));
}

void TestAtomicFileSet::failedRenamePutsTheOldFilesBack_data() {
    QTest::addColumn<QStringList>("absent"); // files the folder does not hold before
    QTest::addColumn<int>("failing");        // the rename that fails
    QTest::addColumn<QString>("failedFile");
    QTest::newRow("first rename") << QStringList() << 1 << "a";
    QTest::newRow("second rename") << QStringList() << 2 << "b";
    QTest::newRow("last rename") << QStringList() << 3 << "c";
    QTest::newRow("a file that was not there before goes again") << QStringList({"a"}) << 2 << "b";
    QTest::newRow("no file there before") << QStringList({"a", "b", "c"}) << 3 << "c";
}

void TestAtomicFileSet::failedRenamePutsTheOldFilesBack() {
    QFETCH(QStringList, absent);
    QFETCH(int, failing);
    QFETCH(QString, failedFile);
    OldSet old(absent);
    const QMap<QString, QByteArray> before = old.content();
    FailingRename rename({failing});

    const FileSetOutcome outcome = writeFileSet(old.dir.path(), newSet(), rename.function());
    QVERIFY(!outcome.written);
    QCOMPARE(outcome.error, old.dir.filePath(failedFile) + QStringLiteral(": ") + kInjected);
    QVERIFY(outcome.leftNew.isEmpty());
    QVERIFY(outcome.leftOld.isEmpty());
    QVERIFY(outcome.replaced.isEmpty());
    // The folder holds exactly what it held before, nothing new, nothing more.
    QCOMPARE(old.content(), before);
}

void TestAtomicFileSet::failedPutBackIsToldFileByFile_data() {
    QTest::addColumn<QByteArray>("bContent"); // of the new set
    QTest::addColumn<QList<int>>("failing");
    QTest::addColumn<QStringList>("leftNew");
    QTest::addColumn<QStringList>("leftOld");
    QTest::addColumn<QString>("keptAside"); // the file the message says is kept
    // Renames: a, b, c (which fails), then b back, then a back.
    QTest::newRow("first file stays new") << QByteArray("new b") << QList<int>{3, 5}
                                          << QStringList{"a"} << QStringList{"b", "c"} << "a";
    QTest::newRow("both stay new") << QByteArray("new b") << QList<int>{3, 4, 5}
                                   << QStringList{"a", "b"} << QStringList{"c"} << "b";
    // b is already up to date: it is neither renamed nor put back, and
    // holds the new content whatever happens.
    QTest::newRow("with a file already up to date")
        << QByteArray("old b") << QList<int>{2, 3} << QStringList{"a", "b"} << QStringList{"c"}
        << "a";
}

void TestAtomicFileSet::failedPutBackIsToldFileByFile() {
    QFETCH(QByteArray, bContent);
    QFETCH(QList<int>, failing);
    QFETCH(QStringList, leftNew);
    QFETCH(QStringList, leftOld);
    QFETCH(QString, keptAside);
    OldSet old;
    QList<NamedContent> files = newSet();
    files[1].content = bContent;
    FailingRename rename(failing);

    const FileSetOutcome outcome = writeFileSet(old.dir.path(), files, rename.function());
    QVERIFY(!outcome.written);
    QCOMPARE(outcome.leftNew, leftNew);
    QCOMPARE(outcome.leftOld, leftOld);
    for (const NamedContent& file : files) {
        const QByteArray expected =
            leftNew.contains(file.name) ? file.content : "old " + file.name.toLatin1();
        QCOMPARE(fileBytes(old.dir.filePath(file.name)), expected);
    }

    // The message names the failed rename first, then the file that could
    // not be put back and where its old content is kept.
    const QString failed = old.dir.filePath(QStringLiteral("c")) + QStringLiteral(": ") + kInjected;
    QVERIFY2(outcome.error.startsWith(failed), qPrintable(outcome.error));
    const QString putBack =
        QStringLiteral("putting the old %1 back failed too (it is kept as ").arg(keptAside);
    const qsizetype at = outcome.error.indexOf(putBack);
    QVERIFY2(at > 0, qPrintable(outcome.error));
    const qsizetype start = at + putBack.size();
    const QString aside = outcome.error.mid(start, outcome.error.indexOf(u')', start) - start);
    QCOMPARE(fileBytes(aside), "old " + keptAside.toLatin1());
}

void TestAtomicFileSet::folderInTheWayChangesNothing() {
    // A folder where the last file belongs: the first two must not be
    // replaced either.
    OldSet old({QStringLiteral("c")});
    QVERIFY(QDir(old.dir.path()).mkpath(QStringLiteral("c/inside")));
    const QMap<QString, QByteArray> before = old.content();

    const FileSetOutcome outcome = writeFileSet(old.dir.path(), newSet());
    QVERIFY(!outcome.written);
    QVERIFY2(outcome.error.startsWith(old.dir.filePath(QStringLiteral("c")) + u':'),
             qPrintable(outcome.error));
    QVERIFY(outcome.leftNew.isEmpty());
    QCOMPARE(old.content(), before);
}

QTEST_GUILESS_MAIN(TestAtomicFileSet)
#include "test_atomic_file_set.moc"
