/*
 * Tests the text of one page of verses and the builder that makes it, checking each page against
 * the verse records the helpers in verses.h read. expectedPage rebuilds a page on its own from
 * versesOfPage, and whole pages are compared with it; the header, page boundaries and out-of-range
 * pages are checked directly. The PageTextBuilder tests feed hand-made records to show that page
 * and verse numbers are compared as numbers, not as strings. They also show that adding a verse on
 * the builder's page changes the shared facts SurahInfo() returns.
 */
#include "orvanta/browser/page_text.h"
#include "verses.h"

#include <QTest>

using namespace orvanta;

namespace {

// What a page must read: every verse in file order, each followed by its
// number in braces and a space, a header before every verse 1.
QString expectedPage(int page, const QHash<int, QString>& headers) {
    QString text;
    for (const VerseRecord& v : versesOfPage(page)) {
        // Only the exact string "1" starts a surah here, and a surah missing from headers adds
        // nothing, because QHash::value returns an empty QString.
        if (v.AyahNo == u"1")
            text += headers.value(v.SurahNo.toInt());
        // pieces gives the verse text and its "{n} " marker, so each verse is added in file order.
        text += pieces({v});
    }
    return text;
}

} // namespace

class TestPageText : public QObject {
    Q_OBJECT
private slots:
    void surahHeader();
    void firstPage();
    void pageStartingInsideASurah();
    void pageWhereASurahEndsAndTheNextBegins();
    void lastPage();
    void pagesWithoutVerses_data();
    void pagesWithoutVerses();
    void builderMatchesByNumber();
    void builderLoadsTheSurahFacts();
};

void TestPageText::surahHeader() {
    SurahInfoTexts fatiha;
    fatiha.load(1);
    // The full header: a line break, a decorated line, the name with its kind in brackets, the
    // count label and count, a second decorated line and a closing line break.
    const QString expected = QStringLiteral(
        "\r\n¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸¸\r\n~§§  الفاتحة(مكية)عدد آياتها  7  §§~\r\n"
        "°°°°°°°°°°°°°°°°°°°°°°°°\r\n");
    QCOMPARE(orvanta::surahHeader(fatiha), expected);
    SurahInfoTexts baqara;
    baqara.load(2);
    // Checks the header() helper against the real function, so the later tests can build their
    // expected headers with it.
    QCOMPARE(orvanta::surahHeader(baqara),
             header(QStringLiteral("البقرة"), QStringLiteral("مدنية"), 286));
}

void TestPageText::firstPage() {
    // Page 1 is exactly surah 1's seven verses, so the page is one header followed by all of them.
    const QList<VerseRecord> verses = versesOfPage(1);
    QCOMPARE(verses.size(), 7);
    QString expected = header(QStringLiteral("الفاتحة"), QStringLiteral("مكية"), 7);
    expected += pieces(verses);
    const QString text = pageText(builtVerseFile(), 1);
    QCOMPARE(text, expected);
    QVERIFY(text.contains(QStringLiteral("{1} ")));
    QVERIFY(text.endsWith(QStringLiteral("{7} ")));
}

void TestPageText::pageStartingInsideASurah() {
    // Page 3 begins with verse 6 of al-Baqara: no header at its top.
    const QString text = pageText(builtVerseFile(), 3);
    const QList<VerseRecord> verses = versesOfPage(3);
    QCOMPARE(verses.first().AyahNo, QStringLiteral("6"));
    QVERIFY(text.startsWith(verses.first().AyahText + QStringLiteral("{6} ")));
    QVERIFY(!text.contains(QStringLiteral("§§")));
    // With no headers given, this equality also shows the page has no header anywhere.
    QCOMPARE(text, expectedPage(3, {}));
}

void TestPageText::pageWhereASurahEndsAndTheNextBegins() {
    // Page 106 holds the last verse of an-Nisa and the first of al-Ma'ida.
    const QString text = pageText(builtVerseFile(), 106);
    const QString maida = header(QStringLiteral("المائدة"), QStringLiteral("مدنية"), 120);
    QVERIFY(text.contains(QStringLiteral("{176} ") + maida));
    // The only header on the page is al-Ma'ida's, placed right after verse 176's marker.
    QCOMPARE(text.count(QStringLiteral("~§§")), 1);
    QCOMPARE(text, expectedPage(106, {{5, maida}}));
}

void TestPageText::lastPage() {
    const QString text = pageText(builtVerseFile(), 604);
    const QHash<int, QString> headers = {
        {112, header(QStringLiteral("الإخلاص"), QStringLiteral("مكية"), 4)},
        {113, header(QStringLiteral("الفلق"), QStringLiteral("مكية"), 5)},
        {114, header(QStringLiteral("الناس"), QStringLiteral("مكية"), 6)}};
    QVERIFY(text.startsWith(headers[112]));
    // Page 604 begins three surahs, so three headers, the first at the very start.
    QCOMPARE(text.count(QStringLiteral("~§§")), 3);
    QVERIFY(text.endsWith(QStringLiteral("{6} ")));
    QCOMPARE(text, expectedPage(604, headers));
}

void TestPageText::pagesWithoutVerses_data() {
    QTest::addColumn<QString>("file");
    // The page is a double, so a fractional page can be tried; 0 and 605 lie outside the pages,
    // and a missing file has no verses. Each case gives an empty string.
    QTest::addColumn<double>("page");
    QTest::newRow("page 0") << builtVerseFile() << 0.0;
    QTest::newRow("page 605") << builtVerseFile() << 605.0;
    QTest::newRow("page 1.5") << builtVerseFile() << 1.5;
    QTest::newRow("no verse file") << QStringLiteral("/nonexistent/qor") << 1.0;
}

void TestPageText::pagesWithoutVerses() {
    QFETCH(QString, file);
    QFETCH(double, page);
    QCOMPARE(pageText(file, page), QString());
}

void TestPageText::builderMatchesByNumber() {
    // The builder keeps only records of page 3; the first and last records are on pages 2 and 4
    // and are dropped. The marker keeps the verse number as written, so it reads "{01}".
    PageTextBuilder builder(3);
    builder.add(record("2", "5", "قبل", "2"));
    builder.add(record("2", "6", "أول", "03"));  // "03" is page 3
    builder.add(record("2", "7", "ثان", " 3"));  // so is " 3"
    builder.add(record("3", "01", "ثالث", "3")); // "01" is verse 1: header
    builder.add(record("3", "2", "بعد", "4"));
    SurahInfoTexts imran;
    imran.load(3);
    QCOMPARE(builder.text(), QStringLiteral("أول{6} ثان{7} ") + orvanta::surahHeader(imran) +
                                 QStringLiteral("ثالث{01} "));
}

void TestPageText::builderLoadsTheSurahFacts() {
    // The shown verse's surah facts are the shared ones afterwards, as for
    // every verse the program shows.
    PageTextBuilder builder(9);
    builder.add(record("36", "3", "نص", "9"));
    QCOMPARE(SurahInfo().SurahName, QStringLiteral("يس"));
    // This record is on page 10, not the builder's page 9, so the shared facts stay those of surah
    // 36.
    builder.add(record("110", "1", "نص", "10"));
    QCOMPARE(SurahInfo().SurahName, QStringLiteral("يس"));
}

QTEST_GUILESS_MAIN(TestPageText)
#include "test_page_text.moc"
