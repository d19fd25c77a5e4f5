/*
 * Checks the surah facts kept in program state. LoadSurahInfo fills the shared texts that
 * SurahInfo() returns, either from a surah number or from a verse record's SurahNo text. It leaves
 * them untouched when the number names no surah. Each text joins a label and a number with CR LF,
 * and SurahInfoTexts::load fills a local copy without touching the shared one. surahRow reads the
 * table behind the texts, and init resets program state so no test sees another test's surah.
 */
#include "common/numeric_value.h"
#include "orvanta/store/program_state.h"
#include "orvanta/store/surah_info.h"
#include "orvanta/store/surah_table.h"
#include "tests/orvanta/fresh_run.h"

#include <QSet>
#include <QTest>

using namespace orvanta;

class TestSurahInfo : public QObject {
    Q_OBJECT
private slots:
    // Each function begins as a fresh run of the program does.
    void init() { resetProgramState(); }
    void emptyBeforeAnyCall();
    void fatiha();
    void invalidNumbersChangeNothing_data();
    void invalidNumbersChangeNothing();
    void verseCountReadFromTwelfthCharacter();
    void surahOfARecord_data();
    void surahOfARecord();
    void tableSums();
    void spelledNames_data();
    void spelledNames();
};

void TestSurahInfo::emptyBeforeAnyCall() {
    // A run begins with no surah facts until the first LoadSurahInfo.
    const SurahInfoTexts& s = SurahInfo();
    QVERIFY(s.SurahName.isEmpty());
    QVERIFY(s.VerseCountText.isEmpty());
    QVERIFY(s.RevelationOrderText.isEmpty());
    QVERIFY(s.WordCountText.isEmpty());
    QVERIFY(s.LetterCountText.isEmpty());
    QVERIFY(s.RevelationPlace.isEmpty());
    // 0 names no surah, so the texts stay empty.
    LoadSurahInfo(0);
    QVERIFY(SurahInfo().SurahName.isEmpty());
}

void TestSurahInfo::fatiha() {
    LoadSurahInfo(1);
    const SurahInfoTexts& s = SurahInfo();
    QCOMPARE(s.SurahName, QStringLiteral("الفاتحة"));
    QCOMPARE(s.VerseCountText, QStringLiteral("عدد آياتها \r\n7"));
    // 14 characters: an 11-character label, then CR LF and the single digit 7.
    QCOMPARE(s.VerseCountText.size(), 14);
    QCOMPARE(s.VerseCountText.indexOf(QStringLiteral("\r\n")), 11);
    QCOMPARE(s.RevelationOrderText, QStringLiteral("ترتيب التنزيل  \r\n5"));
    QCOMPARE(s.WordCountText, QStringLiteral("عدد كلماتها  \r\n29"));
    QCOMPARE(s.LetterCountText, QStringLiteral("عدد حروفها  \r\n139"));
    QCOMPARE(s.RevelationPlace, QStringLiteral("مكية"));
}

void TestSurahInfo::invalidNumbersChangeNothing_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0;
    QTest::newRow("115") << 115;
    QTest::newRow("-1") << -1;
    QTest::newRow("32767") << 32767;
}

void TestSurahInfo::invalidNumbersChangeNothing() {
    QFETCH(int, number);
    LoadSurahInfo(2);
    // Each value here fits in qint16 but lies outside 1..114, so the surah 2 texts loaded above
    // must stay.
    LoadSurahInfo(qint16(number));
    const SurahInfoTexts& s = SurahInfo();
    QCOMPARE(s.SurahName, QStringLiteral("البقرة"));
    QCOMPARE(s.VerseCountText, QStringLiteral("عدد آياتها \r\n286"));
    QCOMPARE(s.RevelationOrderText, QStringLiteral("ترتيب التنزيل  \r\n87"));
    QCOMPARE(s.WordCountText, QStringLiteral("عدد كلماتها  \r\n6144"));
    QCOMPARE(s.LetterCountText, QStringLiteral("عدد حروفها  \r\n25613"));
    QCOMPARE(s.RevelationPlace, QStringLiteral("مدنية"));
}

void TestSurahInfo::surahOfARecord_data() {
    QTest::addColumn<QString>("surahNo");
    QTest::addColumn<QString>("name"); // البقرة when nothing changes
    const QString imran = QStringLiteral("آل عمران");
    const QString unchanged = QStringLiteral("البقرة");
    QTest::newRow("plain") << QStringLiteral("3") << imran;
    QTest::newRow("blanks and a leading zero") << QStringLiteral(" 03 ") << imran;
    // 22.5 becomes 22, not 23, so surah 22's name is expected.
    QTest::newRow("fraction rounded half to even")
        << QStringLiteral("22.5") << QStringLiteral("الحج");
    QTest::newRow("empty") << QString() << unchanged;
    QTest::newRow("no number") << QStringLiteral("x") << unchanged;
    QTest::newRow("no surah") << QStringLiteral("115") << unchanged;
    // 70001 does not fit in 16 bits and leaves the name unchanged, just as 115 does.
    QTest::newRow("beyond 16 bits") << QStringLiteral("70001") << unchanged;
}

void TestSurahInfo::surahOfARecord() {
    QFETCH(QString, surahNo);
    QFETCH(QString, name);
    LoadSurahInfo(2);
    VerseRecord record;
    record.SurahNo = surahNo;
    LoadSurahInfo(record);
    QCOMPARE(SurahInfo().SurahName, name);
}

void TestSurahInfo::verseCountReadFromTwelfthCharacter() {
    for (int no = 1; no <= kSurahCount; ++no) {
        SurahInfoTexts s;
        // A local SurahInfoTexts is loaded, so the shared state is not touched.
        s.load(no);
        // From the 12th character on: CR LF, then the digits, whose numeric
        // value is the verse count.
        const QString tail = s.VerseCountText.mid(11);
        QVERIFY(tail.startsWith(QStringLiteral("\r\n")));
        QCOMPARE(int(common::numericValue(tail)), surahRow(no)->verseCount);
    }
}

void TestSurahInfo::tableSums() {
    int verses = 0, words = 0, letters = 0, medinan = 0;
    QSet<int> orders;
    for (int no = 1; no <= kSurahCount; ++no) {
        const SurahRow* r = surahRow(no);
        QVERIFY(r);
        verses += r->verseCount;
        words += r->wordCount;
        letters += r->letterCount;
        // medinan is added as a number, so the sum counts the rows marked Medinan.
        medinan += r->medinan;
        // Together with the 114 distinct values checked below, this makes the revelation orders
        // exactly the numbers 1..114.
        QVERIFY(r->revelationOrder >= 1 && r->revelationOrder <= 114);
        orders.insert(r->revelationOrder);
    }
    QCOMPARE(verses, 6236);
    QCOMPARE(words, 77791);
    QCOMPARE(letters, 322604);
    QCOMPARE(orders.size(), 114);
    QCOMPARE(medinan, 28);
    QCOMPARE(surahRow(96)->revelationOrder, 1);
    QCOMPARE(surahRow(110)->revelationOrder, 114);
    // Numbers outside 1..kSurahCount give a null row.
    QVERIFY(!surahRow(0));
    QVERIFY(!surahRow(115));
}

void TestSurahInfo::spelledNames_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("3") << 3 << "آل عمران";
    QTest::newRow("20") << 20 << "طه";
    QTest::newRow("36") << 36 << "يس";
    QTest::newRow("82") << 82 << "الانفطار";
    QTest::newRow("84") << 84 << "الانشقاق";
    QTest::newRow("114") << 114 << "الناس";
}

void TestSurahInfo::spelledNames() {
    QFETCH(int, number);
    QFETCH(QString, name);
    SurahInfoTexts s;
    s.load(number);
    QCOMPARE(s.SurahName, name);
}

QTEST_GUILESS_MAIN(TestSurahInfo)
#include "test_surah_info.moc"
