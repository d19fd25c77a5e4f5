/*
 * Checks InScope, which decides from a request's scope and its three combo texts whether a verse's
 * juz, given as text, falls inside the search. Each data row sets a scope kind, Combo1 to Combo3
 * and a juz text, and the test slot copies them into a fresh SearchRequest before comparing
 * InScope's answer. In the rows, WholeMushaf admits juz 1, 7 and 30 and rejects 0; OneJuz compares
 * the juz with Combo1; JuzRange takes Combo2 and Combo3 as inclusive bounds. Blanks before a
 * number are skipped, only leading digits count, and text with no number behaves as 0.
 */
#include "orvanta/search/search_request.h"
#include "search_fixture.h"

#include <QTest>

using namespace orvanta;

// Data-driven test: inScope_data fills the table and Qt runs inScope once per row.
class TestSearchScope : public QObject {
    Q_OBJECT
private slots:
    void inScope_data();
    void inScope();
};

void TestSearchScope::inScope_data() {
    // Columns in the order the rows stream them: scope, Combo1, Combo2, Combo3, the verse's juz
    // text, then the expected answer.
    QTest::addColumn<SearchScope>("scope");
    QTest::addColumn<QString>("combo1");
    QTest::addColumn<QString>("combo2");
    QTest::addColumn<QString>("combo3");
    QTest::addColumn<QString>("juzNo");
    QTest::addColumn<bool>("inScope");
    const auto whole = SearchScope::WholeMushaf;
    const auto one = SearchScope::OneJuz;
    const auto range = SearchScope::JuzRange;
    // In whole-mushaf rows the combos stay empty, because only the juz text decides the answer.
    QTest::newRow("whole, juz 1") << whole << ""
                                  << ""
                                  << ""
                                  << "1" << true;
    QTest::newRow("whole, juz 30") << whole << ""
                                   << ""
                                   << ""
                                   << "30" << true;
    // Juz 0 and the unreadable "x" both fall outside, as a juz text with no number behaves as 0.
    QTest::newRow("whole, juz 0") << whole << ""
                                  << ""
                                  << ""
                                  << "0" << false;
    QTest::newRow("whole, juz no number") << whole << ""
                                          << ""
                                          << ""
                                          << "x" << false;
    // Leading blanks are skipped before the number is read, so "  7" counts as juz 7.
    QTest::newRow("whole, blanks before") << whole << ""
                                          << ""
                                          << ""
                                          << "  7" << true;
    QTest::newRow("one, same") << one << "30"
                               << ""
                               << ""
                               << "30" << true;
    QTest::newRow("one, other") << one << "30"
                                << ""
                                << ""
                                << "29" << false;
    // Only the leading digits of Combo1 count, so "5th" selects juz 5; "juz" has no digits and so
    // cannot select juz 1.
    QTest::newRow("one, typed with text") << one << "5th"
                                          << ""
                                          << ""
                                          << "5" << true;
    QTest::newRow("one, not a number") << one << "juz"
                                       << ""
                                       << ""
                                       << "1" << false;
    QTest::newRow("one, leading blanks") << one << " 12"
                                         << ""
                                         << ""
                                         << "12" << true;
    // Bounds are inclusive. For 5..7 the juz 5, 6 and 7 pass, while 4 and 8 fail.
    QTest::newRow("range 5..7, 4") << range << ""
                                   << "5"
                                   << "7"
                                   << "4" << false;
    QTest::newRow("range 5..7, 5") << range << ""
                                   << "5"
                                   << "7"
                                   << "5" << true;
    QTest::newRow("range 5..7, 6") << range << ""
                                   << "5"
                                   << "7"
                                   << "6" << true;
    QTest::newRow("range 5..7, 7") << range << ""
                                   << "5"
                                   << "7"
                                   << "7" << true;
    QTest::newRow("range 5..7, 8") << range << ""
                                   << "5"
                                   << "7"
                                   << "8" << false;
    // With the lower bound above the upper one, no juz passes, not even one equal to a bound.
    QTest::newRow("range 7..5, 6") << range << ""
                                   << "7"
                                   << "5"
                                   << "6" << false;
    QTest::newRow("range 7..5, 7") << range << ""
                                   << "7"
                                   << "5"
                                   << "7" << false;
    // An empty upper bound behaves as 0, so juz 1 lies above it; an empty lower bound behaves as
    // 0, so juz 2 lies within 0..3.
    QTest::newRow("range, empty upper bound") << range << ""
                                              << "1"
                                              << ""
                                              << "1" << false;
    QTest::newRow("range, no lower bound") << range << ""
                                           << ""
                                           << "3"
                                           << "2" << true;
    // The other options' values do not count.
    QTest::newRow("one, range values ignored") << one << "2"
                                               << "1"
                                               << "30"
                                               << "3" << false;
    // In range mode Combo1 is not read: juz 9 equals Combo1 but lies outside 1..2.
    QTest::newRow("range, combo1 ignored") << range << "9"
                                           << "1"
                                           << "2"
                                           << "9" << false;
}

// Only Scope and the three combo fields are filled in; every other field keeps SearchRequest's
// defaults.
void TestSearchScope::inScope() {
    QFETCH(SearchScope, scope);
    QFETCH(QString, juzNo);
    SearchRequest request;
    request.Scope = scope;
    QFETCH(QString, combo1);
    QFETCH(QString, combo2);
    QFETCH(QString, combo3);
    request.Combo1 = combo1;
    request.Combo2 = combo2;
    request.Combo3 = combo3;
    // QTEST fetches the "inScope" column itself and compares it with InScope's result.
    QTEST(InScope(request, juzNo), "inScope");
}

// QTEST_APPLESS_MAIN builds no application object, since InScope needs no widgets or event loop.
QTEST_APPLESS_MAIN(TestSearchScope)
#include "test_search_scope.moc"
