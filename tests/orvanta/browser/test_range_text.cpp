/*
 * Tests range text: the short range header, rangeText over a surah's verses, RangeTextBuilder,
 * reading a verse count from its caption text, the entry lists of the verse combos, the verse
 * marker and findVerse. The header appears only when a range starts at verse 1, and it has no
 * decorated lines and no label. ranges works out its expected text from the surah table's count
 * and a slice of versesOfSurah. findVerse reads a fixture verse file written into a temporary
 * folder, and when two records of one verse exist the later one counts.
 */
#include "orvanta/browser/page_text.h"
#include "orvanta/browser/range_choice.h"
#include "orvanta/browser/range_text.h"
#include "orvanta/browser/verse_lookup.h"
#include "orvanta/store/surah_table.h"
#include "verses.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;

namespace {

// Inclusive list of numbers as text; it is empty when from is greater than to.
QStringList numbers(int from, int to) {
    QStringList texts;
    for (int n = from; n <= to; ++n)
        texts.append(QString::number(n));
    return texts;
}

} // namespace

class TestRangeText : public QObject {
    Q_OBJECT
private slots:
    void rangeHeader();
    void wholeFatiha();
    void ranges_data();
    void ranges();
    void builderCollects();
    void builderMatchesByNumber();
    void offeredVerseCountOfEverySurah();
    void offeredVerseCount_data();
    void offeredVerseCount();
    void lastVerseEntries_data();
    void lastVerseEntries();
    void verseMarker();
    void findVerse();
};

void TestRangeText::rangeHeader() {
    SurahInfoTexts fatiha;
    fatiha.load(1);
    // No decorated lines and no label: the count follows the bracket.
    QCOMPARE(orvanta::rangeHeader(fatiha, QStringLiteral("7")),
             QStringLiteral("\r\n~§§  الفاتحة(مكية)7  §§~\r\n"));
    SurahInfoTexts baqara;
    baqara.load(2);
    QCOMPARE(orvanta::rangeHeader(baqara, QStringLiteral("286")),
             QStringLiteral("\r\n~§§  البقرة(مدنية)286  §§~\r\n"));
}

void TestRangeText::wholeFatiha() {
    // A range of all seven verses of surah 1 starting at verse 1, so the header comes first.
    const QString text = rangeText(1, 1, 7, QStringLiteral("7"));
    const QList<VerseRecord> verses = versesOfSurah(1);
    QCOMPARE(text, QStringLiteral("\r\n~§§  الفاتحة(مكية)7  §§~\r\n") + pieces(verses));
    QVERIFY(text.endsWith(QStringLiteral("{7} ")));
}

void TestRangeText::ranges_data() {
    QTest::addColumn<int>("surah");
    // First and last are doubles, as the combos hand them over. from and to give the verses
    // expected: a last past the surah ends at its last verse (300 gives 4 for surah 112), and a
    // last of 0, a first after the last or surah 0 gives no text.
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<int>("from"); // the verses expected, 0 for none
    QTest::addColumn<int>("to");
    QTest::newRow("not from verse 1: no header") << 2 << 5.0 << 9.0 << 5 << 9;
    QTest::newRow("last surah whole") << 114 << 1.0 << 6.0 << 1 << 6;
    QTest::newRow("to the end of al-Baqara") << 2 << 280.0 << 286.0 << 280 << 286;
    QTest::newRow("last verse beyond the surah") << 112 << 2.0 << 300.0 << 2 << 4;
    QTest::newRow("last verse as first: last is 0") << 1 << 7.0 << 0.0 << 0 << 0;
    QTest::newRow("first after last") << 3 << 9.0 << 4.0 << 0 << 0;
    QTest::newRow("no surah") << 0 << 1.0 << 7.0 << 0 << 0;
}

void TestRangeText::ranges() {
    QFETCH(int, surah);
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(int, from);
    QFETCH(int, to);
    // surahRow gives null for surah 0, so the count is then an empty string.
    const SurahRow* row = surahRow(surah);
    const QString count = row ? QString::number(row->verseCount) : QString();
    SurahInfoTexts info;
    info.load(surah);
    QString expected;
    // The header only comes when the expected verses start at verse 1.
    if (from == 1)
        expected = orvanta::rangeHeader(info, count);
    if (from > 0)
        expected += pieces(versesOfSurah(surah).mid(from - 1, to - from + 1));
    QCOMPARE(rangeText(surah, first, last, count), expected);
}

void TestRangeText::builderCollects() {
    // Builder for surah 3, verses 1 to 2, with the count given as text; add returns true only for
    // records that fall in the range.
    RangeTextBuilder builder(3, 1, 2, QStringLiteral("200"));
    QVERIFY(!builder.add(record("2", "1", "قبل")));
    QVERIFY(builder.add(record("3", "1", "أول")));
    QVERIFY(builder.add(record("3", "2", "ثان")));
    QVERIFY(!builder.add(record("3", "3", "بعد")));
    QCOMPARE(builder.header(), QStringLiteral("\r\n~§§  آل عمران(مدنية)200  §§~\r\n"));
    QCOMPARE(builder.verses(), QStringLiteral("أول{1} ثان{2} "));
    // The full text is the header followed by the collected verses.
    QCOMPARE(builder.text(), builder.header() + builder.verses());
    QCOMPARE(builder.verseNumbers(), QStringList({"1", "2"}));
    // The verse shown last leaves its surah's facts shared, as everywhere.
    QCOMPARE(SurahInfo().SurahName, QStringLiteral("آل عمران"));
}

void TestRangeText::builderMatchesByNumber() {
    // " 3" and "03" are surah 3; "01" is verse 1 but the header comes once,
    // in front of everything.
    RangeTextBuilder builder(3, 1, 5, QStringLiteral("200"));
    builder.add(record(" 3", "2", "ب"));
    builder.add(record("03", "01", "أ"));
    // "5.5" does not count as verse 5, so this record is skipped.
    builder.add(record("3", "5.5", "خارج"));
    builder.add(record("3", "5", "ج"));
    QCOMPARE(builder.text().count(QStringLiteral("~§§")), 1);
    QVERIFY(builder.text().startsWith(QStringLiteral("\r\n~§§  آل عمران")));
    QCOMPARE(builder.verses(), QStringLiteral("ب{2} أ{01} ج{5} "));
    // The numbers list gives "01" as "1", while the verse text keeps "{01}"; both follow the order
    // of adding, not the verse order.
    QCOMPARE(builder.verseNumbers(), QStringList({"2", "1", "5"}));
}

void TestRangeText::offeredVerseCountOfEverySurah() {
    // For each of the kSurahCount surahs, the count read from its caption text must match the
    // surah table.
    for (int surah = 1; surah <= kSurahCount; ++surah) {
        SurahInfoTexts info;
        info.load(surah);
        QCOMPARE(orvanta::offeredVerseCount(info.VerseCountText), surahRow(surah)->verseCount);
    }
}

void TestRangeText::offeredVerseCount_data() {
    // The count is the number after the label, either on the next line or on the same line; a
    // missing or non-numeric count gives 0.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("label, line end, count") << QStringLiteral("عدد آياتها \r\n286") << 286;
    QTest::newRow("on the same line") << QStringLiteral("عدد آياتها 7") << 7;
    QTest::newRow("no count") << QStringLiteral("عدد آياتها \r\n") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("not a number") << QStringLiteral("عدد آياتها \r\nسبع") << 0;
}

void TestRangeText::offeredVerseCount() {
    QFETCH(QString, text);
    QTEST(orvanta::offeredVerseCount(text), "count");
}

void TestRangeText::lastVerseEntries_data() {
    // p is the zero-based index of the chosen first verse. The last-verse entries run from the
    // verse after it to entryCount: p 4 of 9 gives "6" to "9", p 6 of 7 gives none, and -1 gives
    // all.
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("entryCount");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("first verse 1 of 7") << 0 << 7 << numbers(2, 7);
    QTest::newRow("first verse 5 of 9") << 4 << 9 << numbers(6, 9);
    QTest::newRow("next to last") << 5 << 7 << QStringList{"7"};
    QTest::newRow("last verse as first") << 6 << 7 << QStringList();
    QTest::newRow("nothing chosen") << -1 << 3 << numbers(1, 3);
}

void TestRangeText::lastVerseEntries() {
    QFETCH(int, p);
    QFETCH(int, entryCount);
    QTEST(orvanta::lastVerseEntries(p, entryCount), "entries");
    // The first-verse entries are always 1 to entryCount.
    QCOMPARE(firstVerseEntries(entryCount), numbers(1, entryCount));
}

void TestRangeText::verseMarker() {
    QCOMPARE(orvanta::verseMarker(QStringLiteral("7")), QStringLiteral("{7}"));
    // Verse 1's marker is not found inside 11 or 21.
    const QString text = QStringLiteral("أ{11} ب{21} ج{1} ");
    // In this text, "{" of "{1}" is at index 13, after "أ{11} " (6 characters) and "ب{21} " (6
    // characters) and "ج"; the braces stop "{1}" from matching inside "{11}" or "{21}".
    QCOMPARE(text.indexOf(orvanta::verseMarker(QStringLiteral("1"))), 13);
}

void TestRangeText::findVerse() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFixtureVerseFile(folder.path(), 2);
    const QString path = folder.filePath(QStringLiteral("qor"));
    // The fixture file carries both tafsir fields, tagged with surah and verse.
    const std::optional<VerseRecord> verse = orvanta::findVerse(path, 2, 7);
    QVERIFY(verse);
    QCOMPARE(verse->Tafsir1, QStringLiteral("الجلالين 2:7"));
    QCOMPARE(verse->Tafsir2, QStringLiteral("الميسر 2:7"));
    // Surah 3 is not in this fixture, verse 0 is never found, and a missing file gives an empty
    // optional.
    QVERIFY(!orvanta::findVerse(path, 3, 1));
    QVERIFY(!orvanta::findVerse(path, 1, 0));
    QVERIFY(!orvanta::findVerse(folder.filePath(QStringLiteral("none")), 1, 1));

    // Two records of one verse: the later one counts.
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    // Copies the stored record of verse 1:2 and changes only Tafsir1, so the appended copy differs
    // from the first only there.
    VerseRecord again = *orvanta::findVerse(path, 1, 2);
    again.Tafsir1 = QStringLiteral("ثانية");
    file.write(recordBytes(again));
    file.close();
    QCOMPARE(orvanta::findVerse(path, 1, 2)->Tafsir1, QStringLiteral("ثانية"));
}

QTEST_GUILESS_MAIN(TestRangeText)
#include "test_range_text.moc"
