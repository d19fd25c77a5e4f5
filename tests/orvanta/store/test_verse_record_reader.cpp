#include "common/cp1256.h"
#include "orvanta/store/verse_record_reader.h"
#include "tests/orvanta/verse_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;

namespace {

// A record's bytes written line by line here, not from a VerseRecord, so
// that the order in which the reader fills the fields is checked on its own.
QByteArray recordLines(const QString& id, int surah, int ayah,
                       const QString& text = QStringLiteral("بِسمِ اللَّهِ")) {
    const QString lines[] = {
        id,   QString::number(surah), QStringLiteral("1"),         QString::number(ayah),
        text, QStringLiteral("1"),    QStringLiteral("تفسير أول"), QStringLiteral("تفسير ثان"),
    };
    QByteArray out;
    for (const QString& l : lines)
        out += common::cp1256::encode(l) + "\r\n";
    return out;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

} // namespace

class TestVerseRecordReader : public QObject {
    Q_OBJECT
private slots:
    void recordCounts_data();
    void recordCounts();
    void fieldsAreDecodedInLineOrder();
    void crAloneEndsALine();
    void lineEndsAfterAnyLength_data();
    void lineEndsAfterAnyLength();
    void longLinesAreReadWhole_data();
    void longLinesAreReadWhole();
    void missingFileDeliversNothing();
    void readOnlyFileIsRead();
    void verseIdsAreWholeTexts();
    void verseIdsOutsideTheCodePage();
    void twoReadersScanIndependently();
    void realFileHas6236Records();
};

void TestVerseRecordReader::recordCounts_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("records");
    const QByteArray two = recordLines("1", 1, 1) + recordLines("2", 1, 2);
    QTest::newRow("final CR LF gives no extra record") << two << 2;
    QTest::newRow("last line without CR LF") << two.chopped(2) << 2;
    QTest::newRow("one blank line after the last record") << two + "\r\n" << 2;
    QTest::newRow("three blank lines after the last record") << two + "\r\n\r\n\r\n" << 2;
    QTest::newRow("eight blank lines after the last record")
        << two + QByteArray("\r\n").repeated(8) << 2;
    QTest::newRow("nineteen blank lines after the last record")
        << two + QByteArray("\r\n").repeated(19) << 2;
    QTest::newRow("truncated last record") << two + recordLines("3", 1, 3).left(40) << 2;
    QList<QByteArray> sevenLines = recordLines("3", 1, 3).split('\n').mid(0, 7);
    QTest::newRow("last record one line short") << two + sevenLines.join('\n') + '\n' << 2;
    QTest::newRow("empty file") << QByteArray() << 0;
    QTest::newRow("LF line ends") << QByteArray(two).replace("\r\n", "\n") << 2;
    QTest::newRow("CR line ends") << QByteArray(two).replace("\r\n", "\r") << 2;
    QTest::newRow("CR line ends, blank lines after")
        << QByteArray(two).replace("\r\n", "\r") + "\r\r" << 2;
}

void TestVerseRecordReader::recordCounts() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, records);
    QTemporaryDir dir;
    QCOMPARE(readRecords(writeFile(dir, QStringLiteral("qor"), bytes)).size(), records);
}

void TestVerseRecordReader::fieldsAreDecodedInLineOrder() {
    QTemporaryDir dir;
    const auto records =
        readRecords(writeFile(dir, QStringLiteral("qor"), recordLines("17", 2, 5)));
    QCOMPARE(records.size(), 1);
    const VerseRecord& r = records.first();
    QCOMPARE(r.VerseId, QStringLiteral("17"));
    QCOMPARE(r.SurahNo, QStringLiteral("2"));
    QCOMPARE(r.PageNo, QStringLiteral("1"));
    QCOMPARE(r.AyahNo, QStringLiteral("5"));
    QCOMPARE(r.AyahText, QStringLiteral("بِسمِ اللَّهِ"));
    QCOMPARE(r.JuzNo, QStringLiteral("1"));
    QCOMPARE(r.Tafsir1, QStringLiteral("تفسير أول"));
    QCOMPARE(r.Tafsir2, QStringLiteral("تفسير ثان"));
}

// A CR that no LF follows ends a line as well: no line delivered holds one,
// and the lines after it are the record's next fields.
void TestVerseRecordReader::crAloneEndsALine() {
    QTemporaryDir dir;
    const QByteArray bytes =
        common::cp1256::encode(QStringLiteral("1\r\n1\r\n1\r\n1\r\nبسم\rالله\r\n1\r\nتفسير\r\n"));
    const auto records = readRecords(writeFile(dir, QStringLiteral("qor"), bytes));
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].AyahText, QStringLiteral("بسم"));
    QCOMPARE(records[0].JuzNo, QStringLiteral("الله"));
    QCOMPARE(records[0].Tafsir1, QStringLiteral("1"));
    QCOMPARE(records[0].Tafsir2, QStringLiteral("تفسير"));
}

// Short lines are looked through otherwise than long ones: every kind of line
// end, after lines about as long as where the one way gives way to the other.
void TestVerseRecordReader::lineEndsAfterAnyLength_data() {
    QTest::addColumn<int>("length"); // bytes of the verse text line
    QTest::addColumn<QByteArray>("end");
    for (const int length : {0, 1, 15, 16, 17, 40})
        for (const char* end : {"\r\n", "\n", "\r"})
            QTest::addRow("%d bytes, %s", length,
                          end[1]           ? "CR LF"
                          : end[0] == '\r' ? "CR alone"
                                           : "LF alone")
                << length << QByteArray(end);
}

void TestVerseRecordReader::lineEndsAfterAnyLength() {
    QFETCH(int, length);
    QFETCH(QByteArray, end);
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(0x0628 + i % 3);
    QTemporaryDir dir;
    // The lines after the verse end with CR LF: a CR alone must end the verse
    // before the LF further on is seen.
    const QByteArray bytes = common::cp1256::encode(QStringLiteral("7\r\n1\r\n1\r\n7\r\n") + text) +
                             end + common::cp1256::encode(u"3\r\nتفسير أول\r\nتفسير ثان\r\n");
    const auto records = readRecords(writeFile(dir, QStringLiteral("qor"), bytes));
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].AyahText, text);
    QCOMPARE(records[0].JuzNo, QStringLiteral("3"));
    QCOMPARE(records[0].Tafsir1, QStringLiteral("تفسير أول"));
    QCOMPARE(records[0].Tafsir2, QStringLiteral("تفسير ثان"));
}

void TestVerseRecordReader::longLinesAreReadWhole_data() {
    // Lines that end at and across the edges of what the reader takes from
    // the file at once: 4 KiB in an earlier reader, 64 KiB chunks now. The
    // verse text line starts at byte 12, so its CR LF lands on the first
    // chunk's end for the lengths near 65523.
    QTest::addColumn<int>("length"); // bytes of the verse text line
    QTest::newRow("CR LF end the first read") << 4093;
    QTest::newRow("CR LF straddle the first read's end") << 4094;
    QTest::newRow("text fills the first read") << 4095;
    QTest::newRow("about 10000 bytes") << 10000;
    QTest::newRow("CR LF end the first chunk") << 65522;
    QTest::newRow("CR ends the first chunk, LF starts the next") << 65523;
    QTest::newRow("CR LF start the next chunk") << 65524;
    QTest::newRow("over two chunks") << 140000;
}

void TestVerseRecordReader::longLinesAreReadWhole() {
    QFETCH(int, length);
    // One byte a letter in code page 1256; a mark every few letters keeps
    // the text from being one repeated byte.
    QString text;
    for (int i = 0; i < length; ++i)
        text += i % 7 == 6 ? QChar(0x064E) : QChar(0x0628 + i % 3);
    QCOMPARE(common::cp1256::encode(text).size(), length);
    QTemporaryDir dir;
    const auto records = readRecords(writeFile(
        dir, QStringLiteral("qor"), recordLines("1", 1, 1, text) + recordLines("2", 1, 2)));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].AyahText, text);
    QCOMPARE(records[0].JuzNo, QStringLiteral("1"));
    QCOMPARE(records[0].Tafsir2, QStringLiteral("تفسير ثان"));
    QCOMPARE(records[1].VerseId, QStringLiteral("2"));
    QCOMPARE(records[1].AyahText, QStringLiteral("بِسمِ اللَّهِ"));
}

void TestVerseRecordReader::missingFileDeliversNothing() {
    QTemporaryDir dir;
    VerseRecordReader reader;
    QVERIFY(!reader.open(dir.filePath(QStringLiteral("qor"))));
    VerseRecord r;
    QVERIFY(!reader.next(r));
    // A folder of that name cannot be read as a file either.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("find")));
    QVERIFY(readRecords(dir.filePath(QStringLiteral("find"))).isEmpty());
}

void TestVerseRecordReader::readOnlyFileIsRead() {
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("qor"), recordLines("1", 1, 1));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QCOMPARE(readRecords(path).size(), 1);
}

void TestVerseRecordReader::verseIdsAreWholeTexts() {
    QTemporaryDir dir;
    const QString path =
        writeFile(dir, QStringLiteral("find"),
                  recordLines("07", 1, 7) + recordLines("17", 2, 1) + recordLines("7", 1, 6));
    VerseRecordReader reader;
    QVERIFY(reader.open(path));
    VerseRecord r;
    QVERIFY(reader.nextWithId(QStringLiteral("7"), r));
    QCOMPARE(r.AyahNo, QStringLiteral("6"));
    QVERIFY(!reader.nextWithId(QStringLiteral("07"), r)); // already passed: no rewinding
    QVERIFY(reader.open(path));
    QVERIFY(reader.nextWithId(QStringLiteral("07"), r));
    QCOMPARE(r.AyahNo, QStringLiteral("7"));
}

// Ids are compared in the file's code page: a character it cannot carry
// would be written as "?", yet an id holding one is no "?" in the file.
void TestVerseRecordReader::verseIdsOutsideTheCodePage() {
    QCOMPARE(common::cp1256::firstUnencodable(u"٧"), 0);
    QTemporaryDir dir;
    const QString path =
        writeFile(dir, QStringLiteral("find"),
                  recordLines("?", 1, 1) + recordLines("أ7", 1, 2) + recordLines("٧", 1, 3));
    VerseRecordReader reader;
    VerseRecord r;
    QVERIFY(reader.open(path));
    QVERIFY(!reader.nextWithId(QStringLiteral("٧"), r)); // written as "?"
    QVERIFY(reader.open(path));
    QVERIFY(reader.nextWithId(QStringLiteral("أ7"), r));
    QCOMPARE(r.AyahNo, QStringLiteral("2"));
    QVERIFY(reader.open(path));
    QVERIFY(reader.nextWithId(QStringLiteral("?"), r));
    QCOMPARE(r.AyahNo, QStringLiteral("1"));
    QVERIFY(reader.nextWithId(QStringLiteral("?"), r)); // the third id as written
    QCOMPARE(r.AyahNo, QStringLiteral("3"));
}

void TestVerseRecordReader::twoReadersScanIndependently() {
    VerseRecordReader first;
    VerseRecordReader second;
    QVERIFY(first.open(builtVerseFile()));
    VerseRecord a, b;
    for (int i = 0; i < 1000; ++i)
        QVERIFY(first.next(a));
    QCOMPARE(a.VerseId, QStringLiteral("1000"));

    // The second scan starts from the first record although the first one is
    // in the middle of the file, and both go on in step to the end.
    QVERIFY(second.open(builtVerseFile()));
    QVERIFY(second.next(b));
    QCOMPARE(b.VerseId, QStringLiteral("1"));
    int firstCount = 1000, secondCount = 1;
    for (;;) {
        const bool moreA = first.next(a);
        const bool moreB = second.next(b);
        firstCount += moreA;
        secondCount += moreB;
        if (!moreA && !moreB)
            break;
        if (moreB)
            QCOMPARE(b.VerseId, QString::number(secondCount));
    }
    QCOMPARE(firstCount, 6236);
    QCOMPARE(secondCount, 6236);
}

void TestVerseRecordReader::realFileHas6236Records() {
    const auto records = readRecords(builtVerseFile());
    QCOMPARE(records.size(), 6236);
    QCOMPARE(records.first().SurahNo, QStringLiteral("1"));
    // Shadda stands before its vowel, as in the source text.
    QCOMPARE(
        records.first().AyahText,
        QStringLiteral("\u0628\u0650\u0633\u0645\u0650 \u0627\u0644\u0644\u0651\u064E\u0647\u0650 "
                       "\u0627\u0644\u0631\u0651\u064E\u062D\u0645\u064E\u0646\u0650 "
                       "\u0627\u0644\u0631\u0651\u064E\u062D\u064A\u0645\u0650"));
    QCOMPARE(records.last().SurahNo, QStringLiteral("114"));
    QCOMPARE(records.last().AyahNo, QStringLiteral("6"));
}

QTEST_GUILESS_MAIN(TestVerseRecordReader)
#include "test_verse_record_reader.moc"
