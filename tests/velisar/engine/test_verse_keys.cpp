/*
 * Checks the helpers for verse keys, written as verse number, slash, surah number. windowValue,
 * verseNumberBefore and surahNumberAfter read numbers around a slash. verseKey and VerseKeyText
 * write keys and are held to QString::number. KeyPositions.firstIndexOf and indexOfKey find keys
 * and are held to plain QString::indexOf scans over texts built to trap shortcuts, and over the
 * real vocalized text.
 */
#include "velisar/engine/key_positions.h"
#include "velisar/engine/quran_texts.h"
#include "velisar/engine/verse_key.h"

#include <QTest>
#include <limits>

using namespace velisar;

class TestVerseKeys : public QObject {
    Q_OBJECT
private slots:
    void windowValues_data();
    void windowValues();
    void verseNumbers_data();
    void verseNumbers();
    void surahNumbers_data();
    void surahNumbers();
    void keysAreWrittenAsNumbersAre_data();
    void keysAreWrittenAsNumbersAre();
    void firstKeyIndexAsAScanWouldFindIt_data();
    void firstKeyIndexAsAScanWouldFindIt();
    void keyFoundFromSlashToSlashAsAScanWouldFindIt_data();
    void keyFoundFromSlashToSlashAsAScanWouldFindIt();
    void firstKeyIndexOnTheRealText();
    void anotherTextIsIndexedAfresh();
};

// windowValue skips spaces, tabs and line feeds even between digits ("1 2" gives 12), but not a
// carriage return. It stops at the first other character and gives 0 when that comes before any
// digit.
void TestVerseKeys::windowValues_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("value");
    QTest::newRow("three digits") << u"255"_qs << 255;
    QTest::newRow("leading zeros") << u"007"_qs << 7;
    QTest::newRow("space first") << u" 12"_qs << 12;
    QTest::newRow("letter first") << u"ن 7"_qs << 0;
    QTest::newRow("digits parted by a space") << u"1 2"_qs << 12;
    QTest::newRow("tab and line feed skipped") << u"\t\n4"_qs << 4;
    QTest::newRow("carriage return is not skipped") << u"\r\n4"_qs << 0;
    QTest::newRow("digits then a letter") << u"3 ب"_qs << 3;
    QTest::newRow("no digit") << u"اب"_qs << 0;
    QTest::newRow("zero") << u"0"_qs << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TestVerseKeys::windowValues() {
    QFETCH(QString, window);
    QFETCH(int, value);
    QCOMPARE(windowValue(window), value);
}

// verseNumberBefore reads the digits just before the slash, whether a space, a letter or a line
// break precedes them. It works with only one or two characters before the slash and gives 0 when
// none is a digit.
void TestVerseKeys::verseNumbers_data() {
    QTest::addColumn<QString>("text"); // the slash is the first "/"
    QTest::addColumn<int>("verse");
    QTest::newRow("one digit after a letter and space") << u"ن 7/1"_qs << 7;
    QTest::newRow("one digit right after a letter") << u"ن7/1"_qs << 7;
    QTest::newRow("two digits") << u"ب 12/3"_qs << 12;
    QTest::newRow("three digits") << u"ب 255/2"_qs << 255;
    QTest::newRow("line break before the key") << u"ب\r\n9/2"_qs << 9;
    QTest::newRow("no digit before the slash") << u"ب /2"_qs << 0;
    QTest::newRow("slash at the start") << u"/2"_qs << 0;
    QTest::newRow("one character before the slash") << u"5/2"_qs << 5;
    QTest::newRow("two characters before the slash") << u"15/2"_qs << 15;
}

void TestVerseKeys::verseNumbers() {
    QFETCH(QString, text);
    QFETCH(int, verse);
    QCOMPARE(verseNumberBefore(text, text.indexOf(u'/')), verse);
}

// surahNumberAfter reads digits from the slash up to the first non-digit or the end of the text,
// and gives 0 when none follow.
void TestVerseKeys::surahNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("surah");
    QTest::newRow("one digit then a space") << u"7/1 ا"_qs << 1;
    QTest::newRow("three digits") << u"6/114 "_qs << 114;
    QTest::newRow("at the end of the text") << u"6/11"_qs << 11;
    QTest::newRow("line break after the key") << u"9/2\r\nب"_qs << 2;
    QTest::newRow("nothing after the slash") << u"9/"_qs << 0;
}

void TestVerseKeys::surahNumbers() {
    QFETCH(QString, text);
    QFETCH(int, surah);
    QCOMPARE(surahNumberAfter(text, text.indexOf(u'/')), surah);
}

// The keys are written digit by digit in place, not by QString::number; the
// lookup of a number the text cannot hold still writes one.
void TestVerseKeys::keysAreWrittenAsNumbersAre_data() {
    // Negative rows and the int extremes hold the writers to QString::number; INT_MIN with INT_MAX
    // makes the longest key, 22 characters.
    QTest::addColumn<int>("verse");
    QTest::addColumn<int>("surah");
    QTest::newRow("Ayat al-Kursi") << 255 << 2;
    QTest::newRow("zeros") << 0 << 0;
    QTest::newRow("a ten and a hundred") << 10 << 100;
    QTest::newRow("negative") << -7 << -120;
    QTest::newRow("extremes") << std::numeric_limits<int>::min() << std::numeric_limits<int>::max();
}

void TestVerseKeys::keysAreWrittenAsNumbersAre() {
    QFETCH(int, verse);
    QFETCH(int, surah);
    const QString expected = QString::number(verse) + u'/' + QString::number(surah);
    // verseKey and VerseKeyText must each match in content, and VerseKeyText in its size too.
    QCOMPARE(verseKey(verse, surah), expected);
    QCOMPARE(VerseKeyText(verse, surah).view(), expected);
    QCOMPARE(VerseKeyText(verse, surah).size(), expected.size());
}

// Rows made to fool a naive index: "5/2" inside "15/21", leading zeros, slashes side by side, long
// digit runs, CRLF, no key at all and an empty text.
void TestVerseKeys::firstKeyIndexAsAScanWouldFindIt_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("keys in order") << u" أ 1/1 ب 2/1 ج 1/2 د 2/2 "_qs;
    QTest::newRow("key inside longer keys") << u" أ 15/21 ب 5/2 ج 5/21 "_qs;
    QTest::newRow("leading zeros") << u" 012/034 1/2 12/34 "_qs;
    QTest::newRow("slashes side by side") << u"1/2/3 4//5 /6 7/"_qs;
    QTest::newRow("long digit runs") << u"123456/7890123 56/789"_qs;
    QTest::newRow("line breaks") << u"\r\n3/4\r\n13/4\r\n"_qs;
    QTest::newRow("no keys") << u"بلا مفاتيح"_qs;
    QTest::newRow("empty") << QString();
}

void TestVerseKeys::firstKeyIndexAsAScanWouldFindIt() {
    QFETCH(QString, text);
    KeyPositions keys;
    keys.update(text);
    // Every number from 0 to 129, then 130, 227 and on by 97 to 1294: 143 values each, so 20449
    // pairs per row.
    for (int verse = 0; verse <= 1300; verse += verse < 130 ? 1 : 97) {
        for (int surah = 0; surah <= 1300; surah += surah < 130 ? 1 : 97) {
            const QString key = verseKey(verse, surah);
            // Absent keys must give -1 as indexOf does.
            QVERIFY2(keys.firstIndexOf(verse, surah) == text.indexOf(key), qPrintable(key));
        }
    }
}

void TestVerseKeys::keyFoundFromSlashToSlashAsAScanWouldFindIt_data() {
    // The same rows as the first-index test.
    firstKeyIndexAsAScanWouldFindIt_data();
}

void TestVerseKeys::keyFoundFromSlashToSlashAsAScanWouldFindIt() {
    QFETCH(QString, text);
    for (int verse = 0; verse <= 130; ++verse) {
        for (int surah = 0; surah <= 130; ++surah) {
            const QString key = verseKey(verse, surah);
            // from runs to one past the end, where indexOf returns -1, so both ends of the range
            // are checked.
            for (qsizetype from = 0; from <= text.size() + 1; ++from)
                QVERIFY2(indexOfKey(text, key, from) == text.indexOf(key, from),
                         qPrintable(key + QStringLiteral(" from ") + QString::number(from)));
        }
    }
    // A text with no slash is no key, but is still found.
    QCOMPARE(indexOfKey(text, u"مفاتيح", 0), text.indexOf(u"مفاتيح"));
}

// Surahs 0 and 115, outside 1 to 114, are included, so keys that must not be found are checked as
// well as real ones.
void TestVerseKeys::firstKeyIndexOnTheRealText() {
    QuranTexts texts;
    QCOMPARE(texts.Open_Moshaf_Data_File(QStringLiteral(PROGRAM_DIR), {}), LoadOutcome::Loaded);
    KeyPositions keys;
    keys.update(texts.Vocalized_Text);
    // Verses that every surah has, that few have, and that none has; tails
    // and heads of other keys among them ("1/1" lies in "11/11").
    const QList<int> verses = {1,  2,  3,  5,   6,   7,   9,   10,  11,  12,  15, 20,
                               21, 50, 99, 100, 101, 111, 200, 227, 286, 287, 999};
    int found = 0;
    for (int surah = 0; surah <= 115; ++surah) {
        for (const int verse : verses) {
            const QString key = verseKey(verse, surah);
            const qsizetype index = texts.Vocalized_Text.indexOf(key);
            QVERIFY2(keys.firstIndexOf(verse, surah) == index, qPrintable(key));
            found += index >= 0;
        }
    }
    // Most lookups must hit, so the test cannot pass only by both sides giving -1.
    QVERIFY(found > 1000);
}

// The second text has the same length as the first, so it passes only if update reads the new
// characters again.
void TestVerseKeys::anotherTextIsIndexedAfresh() {
    KeyPositions keys;
    QString text = u" أ 1/1 "_qs;
    keys.update(text);
    // 3 is where the key's first digit sits, after a space, a letter and a space.
    QCOMPARE(keys.firstIndexOf(1, 1), 3);
    text = u" ب 2/1 "_qs; // same length, new characters
    keys.update(text);
    QCOMPARE(keys.firstIndexOf(1, 1), -1);
    QCOMPARE(keys.firstIndexOf(2, 1), 3);
}

QTEST_GUILESS_MAIN(TestVerseKeys)
#include "test_verse_keys.moc"
