/*
 * Checks that installQtArabicStrings makes Qt's own button and context-menu words come out in
 * Arabic. Each row names a Qt translation context and its English source text; the test translates
 * it and looks for Arabic script in the result.
 */
#include "common/qt_arabic_strings.h"

#include <QCoreApplication>
#include <QTest>

// Qt's own words that the programs show: the message boxes' button and the
// text boxes' context menu.
class TestQtArabicStrings : public QObject {
    Q_OBJECT
private slots:
    void qtWordsInArabic_data();
    void qtWordsInArabic();
};

void TestQtArabicStrings::qtWordsInArabic_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");
    QTest::newRow("message box button") << "QPlatformTheme"
                                        << "OK";
    // Rich text boxes and line edits each have their own "&Copy" under a different context, so
    // both are checked.
    QTest::newRow("context menu copy") << "QWidgetTextControl"
                                       << "&Copy";
    QTest::newRow("context menu select all") << "QWidgetTextControl"
                                             << "Select All";
    QTest::newRow("line edit copy") << "QLineEdit"
                                    << "&Copy";
}

void TestQtArabicStrings::qtWordsInArabic() {
    QFETCH(QString, context);
    QFETCH(QString, english);
    // Static, so the translations are installed once for all rows rather than once per row.
    static const bool installed = common::installQtArabicStrings();
    QVERIFY2(installed, "Qt's Arabic translations (qt6-translations-l10n) are not installed");
    const QString shown = QCoreApplication::translate(qPrintable(context), qPrintable(english));
    // An unchanged text means no translation was found for that context and source.
    QVERIFY2(shown != english, qPrintable(shown));
    // Arabic letters, not some other language's.
    QVERIFY2(std::any_of(shown.begin(), shown.end(),
                         [](QChar c) { return c.script() == QChar::Script_Arabic; }),
             qPrintable(shown));
}

QTEST_GUILESS_MAIN(TestQtArabicStrings)
#include "test_qt_arabic_strings.moc"
