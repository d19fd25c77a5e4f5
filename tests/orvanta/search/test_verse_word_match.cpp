#include "common/cp1256.h"
#include "orvanta/search/harakat.h"
#include "orvanta/search/verse_word_match.h"

#include <QTest>

using namespace orvanta;

// The search looks for the word in the verse file's bytes; every answer
// must be the one the decoded text gives.
class TestVerseWordMatch : public QObject {
    Q_OBJECT
private slots:
    void answersAsTheDecodedText_data();
    void answersAsTheDecodedText();
    void oneMatcherForManyVerses();
};

void TestVerseWordMatch::answersAsTheDecodedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("withDiacritics");
    QTest::addColumn<bool>("found");
    const QString allah = QStringLiteral("قُلِ اللَّهُ أَحَدٌ");
    QTest::newRow("bare word across marks") << allah << u"الله"_qs << false << true;
    QTest::newRow("bare word, marks kept") << allah << u"الله"_qs << true << false;
    QTest::newRow("vocalised word, marks kept") << allah << u"اللَّهُ"_qs << true << true;
    QTest::newRow("vocalised word in the bare text") << allah << u"اللَّهُ"_qs << false << false;
    QTest::newRow("tanween, the last mark") << allah << u"أحد"_qs << false << true;
    QTest::newRow("at the start") << allah << u"قل"_qs << false << true;
    QTest::newRow("across a blank") << allah << u"قل الله"_qs << false << true;
    QTest::newRow("not there") << allah << u"زيتونة"_qs << false << false;
    QTest::newRow("a try that fails, then the word") << u"مَمِنْ"_qs << u"من"_qs << false << true;
    QTest::newRow("a blank between, no word") << u"مَمَ نَ"_qs << u"من"_qs << false << false;
    QTest::newRow("cut short by the end of the text") << u"قُلْ مِ"_qs << u"من"_qs << false << false;
    QTest::newRow("cut short, marks kept") << u"قُلْ مِ"_qs << u"مِن"_qs << true << false;
    QTest::newRow("marks before the first letter") << u"َمن"_qs << u"من"_qs << false << true;
    QTest::newRow("one letter") << allah << u"ح"_qs << false << true;
    // Code 240 and above holds more than the eight harakat: the others stay.
    QTest::newRow("a high code that is no haraka stays")
        << QStringLiteral("ب\u00F4ت") << u"بت"_qs << false << false;
    QTest::newRow("superscript-free text, other mark kept")
        << QStringLiteral("ب\u00F4ت") << QStringLiteral("ب\u00F4ت") << false << true;
    // A word the code page lacks encodes to "?", which the text may hold.
    QTest::newRow("word outside the code page") << u"ما?"_qs << u"ٱ"_qs << false << false;
    QTest::newRow("word outside the code page, marks kept")
        << u"ما?"_qs << u"ٱ"_qs << true << false;
    QTest::newRow("case counts") << u"Allah"_qs << u"allah"_qs << true << false;
    QTest::newRow("empty word") << allah << QString() << false << true;
    QTest::newRow("empty text") << QString() << u"ب"_qs << false << false;
    QTest::newRow("text of marks only") << u"\u064E\u0651"_qs << u"ب"_qs << false << false;
}

void TestVerseWordMatch::answersAsTheDecodedText() {
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(bool, withDiacritics);
    QFETCH(bool, found);
    bool lossless = false;
    const QByteArray bytes = common::cp1256::encode(text, &lossless);
    QVERIFY(lossless);
    const QString decoded = common::cp1256::decode(bytes);
    const bool byText = withDiacritics ? decoded.contains(word) : BareText(decoded).contains(word);
    QCOMPARE(byText, found);
    VerseWordMatch holdsWord(word, withDiacritics);
    QCOMPARE(holdsWord(bytes), found);
}

// One matcher answers for verse after verse: nothing of one verse may
// complete the word in the next. Here the next verse's alef and the first
// verse's "لرحيم" would.
void TestVerseWordMatch::oneMatcherForManyVerses() {
    VerseWordMatch holdsWord(u"الرحيم"_qs, false);
    const QByteArray first = common::cp1256::encode(u"الرَّحِيمِ"_qs);
    const QByteArray second = common::cp1256::encode(u"اَََََََ"_qs);
    QVERIFY(holdsWord(first));
    QVERIFY(!holdsWord(second));
    QVERIFY(holdsWord(first));
}

QTEST_GUILESS_MAIN(TestVerseWordMatch)
#include "test_verse_word_match.moc"
