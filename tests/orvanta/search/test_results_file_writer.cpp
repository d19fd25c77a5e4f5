/*
 * Tests ResultsFileWriter, which is used as open, then any number of appends, then commit. Each
 * appended record is written as its id line followed by its fields, every line ended by CRLF and
 * encoded in CP1256. The tests check that an existing file at the path keeps its bytes until
 * commit succeeds and that no second file is left beside it. After a failed open or write, commit
 * reports failure and later appends are refused. A committed run with no records leaves an empty
 * file.
 */
#include "common/cp1256.h"
#include "orvanta/search/results_file_writer.h"
#include "search_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;

namespace {

// Every field after the id is fixed, so two records differ only by id. The last field is empty,
// which gives the bare CRLF line that ends each record in the file.
VerseRecord record(const QString& id) {
    return {id,
            QStringLiteral("2"),
            QStringLiteral("3"),
            QStringLiteral("4"),
            QStringLiteral("ذَلِكَ الكِتابُ"),
            QStringLiteral("1"),
            QStringLiteral("تفسير | أول"),
            QString()};
}

// Aborts the whole run with qFatal if the file cannot be opened or not every byte is written, so
// each test starts from a known old file.
void writeOld(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TestResultsFileWriter : public QObject {
    Q_OBJECT
private slots:
    void linesAsRead();
    void emptyWhenNoHits();
    void folderMade();
    void oldFileKeptUntilCommit();
    void failedWriteKeepsOldFile();
    void pathThatIsAFolder();
};

void TestResultsFileWriter::linesAsRead() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("find"));
    ResultsFileWriter writer;
    QVERIFY(writer.open(path));
    QVERIFY(writer.append(record(QStringLiteral("7"))));
    // "07" beside "7" shows the id is written as text: its leading zero must survive the round
    // trip through readRecords.
    QVERIFY(writer.append(record(QStringLiteral("07"))));
    QVERIFY(writer.commit());
    const QByteArray one =
        common::cp1256::encode(u"2\r\n3\r\n4\r\nذَلِكَ الكِتابُ\r\n1\r\nتفسير | أول\r\n\r\n");
    // Expected layout: id line, then the seven other fields as lines. Example:
    // "7\r\n2\r\n3\r\n4\r\n…\r\n\r\n", with the empty last field as the final bare CRLF.
    QCOMPARE(fileBytes(path), "7\r\n" + one + "07\r\n" + one);
    QCOMPARE(readRecords(path), (QList<VerseRecord>{record("7"), record("07")}));
}

void TestResultsFileWriter::emptyWhenNoHits() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("find"));
    // The old content makes the zero size prove that commit replaced the file rather than leaving
    // it untouched.
    writeOld(path, "old hits\r\n");
    ResultsFileWriter writer;
    QVERIFY(writer.open(path));
    QVERIFY(writer.commit());
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestResultsFileWriter::folderMade() {
    QTemporaryDir dir;
    // Neither "a" nor "b" exists yet, so open has to create both folder levels.
    const QString path = dir.filePath(QStringLiteral("a/b/find"));
    ResultsFileWriter writer;
    QVERIFY(writer.open(path));
    QVERIFY(writer.append(record(QStringLiteral("1"))));
    QVERIFY(writer.commit());
    QCOMPARE(readRecords(path).size(), 1);
}

void TestResultsFileWriter::oldFileKeptUntilCommit() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("find"));
    writeOld(path, "old\r\n");
    ResultsFileWriter writer;
    QVERIFY(writer.open(path));
    // Many records are written before the old bytes are compared, so content already written must
    // not be going to the path itself.
    for (int i = 0; i < 2000; ++i)
        QVERIFY(writer.append(record(QString::number(i))));
    QCOMPARE(fileBytes(path), QByteArray("old\r\n"));
    QVERIFY(writer.commit());
    QCOMPARE(readRecords(path).size(), 2000);
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("find")});
}

void TestResultsFileWriter::failedWriteKeepsOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("find"));
    const QByteArray old = common::cp1256::encode(u"1\r\n1\r\n1\r\n1\r\nبِسمِ\r\n1\r\n\r\n\r\n");
    writeOld(path, old);
    {
        // Inside this block, with the FileSizeLimit object alive, 3000 records are expected to
        // fail. The loop stops at the first false from append, commit must then fail, and a later
        // append is refused.
        const FileSizeLimit limit(100 * 1000);
        ResultsFileWriter writer;
        QVERIFY(writer.open(path));
        bool appended = true;
        for (int i = 0; i < 3000 && appended; ++i)
            appended = writer.append(record(QString::number(i)));
        QVERIFY(!writer.commit());
        QVERIFY(!writer.append(record(QStringLiteral("late"))));
    }
    // Checked after the writer and the limit are destroyed: the old bytes are intact and no extra
    // file remains.
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("find")});
}

void TestResultsFileWriter::pathThatIsAFolder() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("find"));
    // Creating a child makes the path a non-empty folder, which a file cannot replace.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    ResultsFileWriter writer;
    QVERIFY(!writer.open(path));
    // A failed open leaves the writer refusing append and commit, and the folder is left as it
    // was.
    QVERIFY(!writer.append(record(QStringLiteral("1"))));
    QVERIFY(!writer.commit());
    QVERIFY(QFileInfo(path).isDir());
}

QTEST_APPLESS_MAIN(TestResultsFileWriter)
#include "test_results_file_writer.moc"
