/*
 * Tests matchingWalk, which finds in a verse the stretch, marks included, that matches a bare
 * typed word, and selectionSpan, which finds that stretch in the verse so it can be selected. The
 * walk rows feed the walk's result h straight into selectionSpan and compare the selected text, so
 * the two are checked as one path. Those rows cover marks between letters, a first match winning
 * over a later one, a doubled first letter hiding a match, a character outside the code page, and
 * empty word and text. selectionSpan's own rows show that it takes the first occurrence, reaches
 * one character further when one follows, and gives no value when h is absent.
 */
#include "orvanta/search/matching_walk.h"

#include <QTest>

using namespace orvanta;

class TestMatchingWalk : public QObject {
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
    void selectionSpan_data();
    void selectionSpan();
};

void TestMatchingWalk::walk_data() {
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("selected"); // "none" when nothing is selected

    // h keeps the marks as they stand in the verse but stops at the last letter; the closing kasra
    // comes into the selection as the one extra character.
    QTest::newRow("bare word found with its marks")
        << QStringLiteral(" {بِسمِ اللَّهِ الرَّحمَنِ الرَّحيمِ }الفاتحة1") << QStringLiteral("الله")
        << QStringLiteral("اللَّه") << QStringLiteral("اللَّهِ");
    // With no marks, h equals the word, and the extra character is the blank that follows it.
    QTest::newRow("unmarked word, the blank after it selected")
        << QStringLiteral("وَقالَ موسى لِقَومِهِ") << QStringLiteral("موسى") << QStringLiteral("موسى")
        << QStringLiteral("موسى ");
    // The walk stops at the first complete match, so the second مِن is never reached.
    QTest::newRow("first complete match wins")
        << QStringLiteral("مِن رَبِّكُم مِن") << QStringLiteral("من") << QStringLiteral("مِن")
        << QStringLiteral("مِن ");
    // The walk ends on a partial match; it is selected where it first occurs,
    // here inside "الرحيم".
    QTest::newRow("partial match at the very end")
        << QStringLiteral("الرحيم الرح") << QStringLiteral("الرحمن") << QStringLiteral("الرح")
        << QStringLiteral("الرحي");
    // The second lam breaks the match started by the first and is not
    // compared again with the word's first letter.
    QTest::newRow("doubled first letter, match missed")
        << QStringLiteral("فَلَلكُم") << QStringLiteral("لكم") << QString() << QStringLiteral("ف");
    // After the missed match inside فَلَلكُم, the walk goes on and finds لَكُم in the next word.
    QTest::newRow("doubled first letter, later match found")
        << QStringLiteral("فَلَلكُم لَكُم") << QStringLiteral("لكم") << QStringLiteral("لَكُم")
        << QStringLiteral("لَكُم");
    // With an empty word, h is empty, yet selectionSpan still selects one character.
    QTest::newRow("empty word selects the first character")
        << QStringLiteral(" {الم }البقرة1") << QString() << QString() << QStringLiteral(" ");
    // Superscript alef has no code in the page: it counts as 63, not a mark.
    QTest::newRow("a character without a code breaks the stretch")
        << QStringLiteral("ذَٰلِكَ") << QStringLiteral("ذلك") << QString() << QStringLiteral("ذ");
    QTest::newRow("no letter of the word")
        << QStringLiteral("قُل هُوَ") << QStringLiteral("بر") << QString() << QStringLiteral("ق");
    // Nothing follows the word, so the selection is just h, with no extra character.
    QTest::newRow("word at the end of the text")
        << QStringLiteral("قال موسى") << QStringLiteral("موسى") << QStringLiteral("موسى")
        << QStringLiteral("موسى");
    // An empty verse gives an empty h and a zero-length span at 0; the span still exists.
    QTest::newRow("empty text") << QString() << QStringLiteral("من") << QString() << QString();
}

void TestMatchingWalk::walk() {
    QFETCH(QString, verse);
    QFETCH(QString, word);
    QFETCH(QString, h);
    QFETCH(QString, selected);
    // The walk's result is compared before it is used, so a wrong h fails here rather than in the
    // selection check.
    QCOMPARE(matchingWalk(verse, word), h);
    const std::optional<TextSpan> span = orvanta::selectionSpan(verse, h);
    // Every walk row expects a span, because h is either taken from the verse or empty.
    QVERIFY(span);
    QCOMPARE(verse.mid(span->start, span->length), selected);
}

void TestMatchingWalk::selectionSpan_data() {
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QString>("h");
    QTest::addColumn<qsizetype>("start"); // -1: nothing selected
    QTest::addColumn<qsizetype>("length");
    // "bc" starts at 1 in "abcdef", and one more character makes length 3, which selects "bcd".
    QTest::newRow("one more than the span") << "abcdef"
                                            << "bc" << qsizetype(1) << qsizetype(3);
    // "ab" occurs at 1 and at 3; the first occurrence is taken.
    QTest::newRow("first occurrence") << "xabab"
                                      << "ab" << qsizetype(1) << qsizetype(3);
    // "bc" ends the text, so there is no extra character and the length stays 2.
    QTest::newRow("cut at the end") << "abc"
                                    << "bc" << qsizetype(1) << qsizetype(2);
    // An empty h selects one character at 0 when the text has one, and nothing when it is empty.
    QTest::newRow("empty span") << "abc"
                                << "" << qsizetype(0) << qsizetype(1);
    QTest::newRow("empty span, empty text") << ""
                                            << "" << qsizetype(0) << qsizetype(0);
    QTest::newRow("not in the text") << "abc"
                                     << "x" << qsizetype(-1) << qsizetype(0);
    // With diacritics the typed word is the span: without its marks it is
    // not in a marked verse.
    QTest::newRow("typed bare, verse marked")
        << QStringLiteral("بِسمِ اللَّهِ") << QStringLiteral("الله") << qsizetype(-1) << qsizetype(0);
}

void TestMatchingWalk::selectionSpan() {
    QFETCH(QString, verse);
    QFETCH(QString, h);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, length);
    const std::optional<TextSpan> span = orvanta::selectionSpan(verse, h);
    // A negative start in the row means no span is expected at all.
    if (start < 0) {
        QVERIFY(!span);
        return;
    }
    QVERIFY(span);
    // The whole span is compared at once, so start and length must both agree.
    QCOMPARE(*span, (TextSpan{start, length}));
}

QTEST_APPLESS_MAIN(TestMatchingWalk)
#include "test_matching_walk.moc"
