/*
 * Checks that the finder window, empty, with verses found, or with its help panel open, has at
 * least a given number of actionable controls and no accessibility problems. It also checks that
 * the help panel opens and closes from the keyboard, with focus moving to the panel and back to
 * the help button.
 */
#include "finder_fixture.h"
#include "support/accessibility_audit.h"
#include "support/typing.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

using namespace velisar;

// The finder window and its help panel as a screen reader and the keyboard
// meet them.
class TestFinderAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlNamedAndReachable_data();
    void everyControlNamedAndReachable();
    void helpOpensAndClosesFromTheKeyboard();
};

// fewestControls is a floor for each state, so a state that was reached wrongly and shows fewer
// controls fails the test instead of passing.
void TestFinderAccessibility::everyControlNamedAndReachable_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("fewestControls");
    QTest::newRow("finder window, empty") << "empty" << 3;
    QTest::newRow("finder window, verses found") << "found" << 4;
    QTest::newRow("help panel") << "help" << 5;
}

void TestFinderAccessibility::everyControlNamedAndReachable() {
    QFETCH(QString, state);
    QFETCH(int, fewestControls);
    FinderFixture f;
    QVERIFY(f.load());
    // The search runs on the real data, so the wait for the first row is allowed up to 30 seconds.
    if (state == "found") {
        search(f, QStringLiteral("الرحمن"));
        QTRY_VERIFY_WITH_TIMEOUT(f.control<QListWidget>(QStringLiteral("QRsult"))->count() > 0,
                                 30000);
    } else if (state == "help") {
        // Clicking Brisko_Cmd shows Help_Pic.
        QTest::mouseClick(f.control<QWidget>(QStringLiteral("Brisko_Cmd")), Qt::LeftButton);
        QTRY_VERIFY(f.control<QWidget>(QStringLiteral("Help_Pic"))->isVisible());
    }
    // The audit runs over the whole window, with the panel included when it is shown.
    QVERIFY(actionableControls(&f.window).size() >= fewestControls);
    const QStringList problems = accessibilityProblems(&f.window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// Space on the help button opens the panel with the keyboard on its first
// tab; Esc closes it and gives the keyboard back to the help button.
void TestFinderAccessibility::helpOpensAndClosesFromTheKeyboard() {
    FinderFixture f;
    QVERIFY(f.load());
    auto* help = f.control<QWidget>(QStringLiteral("Brisko_Cmd"));
    auto* panel = f.control<QWidget>(QStringLiteral("Help_Pic"));
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Space);
    QTRY_VERIFY(panel->isVisible());
    // Help_Cmd(5) is the tab the keyboard lands on when the panel opens.
    QTRY_COMPARE(QApplication::focusWidget(), f.control<QWidget>(QStringLiteral("Help_Cmd(5)")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!panel->isVisible());
    // Esc must hand focus back to the help button, not merely hide the panel.
    QTRY_COMPARE(QApplication::focusWidget(), help);
}

QTEST_MAIN(TestFinderAccessibility)
#include "test_finder_accessibility.moc"
