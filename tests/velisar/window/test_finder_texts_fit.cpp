#include "finder_fixture.h"
#include "support/clipped_texts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace velisar;

// Every caption and label of the finder window and its help panel shows its
// whole text, at the screen's scale: the suite runs this test at normal and
// at twice the scale (QT_SCALE_FACTOR=2).
class TestFinderTextsFit : public QObject {
    Q_OBJECT
private slots:
    void everyTextFits_data();
    void everyTextFits();
};

void TestFinderTextsFit::everyTextFits_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("helpPage");
    QTest::addColumn<int>("fewestTexts");
    QTest::newRow("empty") << "empty" << 0 << 0;
    QTest::newRow("verses found") << "found" << 0 << 2;
    QTest::newRow("copy pop-up") << "copy" << 0 << 3;
    for (int page = 1; page <= 5; ++page)
        QTest::addRow("help page %d", page) << "help" << page << 6;
}

// Each state shows at least the texts the row counts, so that a state
// reached wrongly cannot pass by showing none.
void TestFinderTextsFit::everyTextFits() {
    QFETCH(QString, state);
    QFETCH(int, helpPage);
    QFETCH(int, fewestTexts);
    FinderFixture f;
    QVERIFY(f.load());
    if (state == "found" || state == "copy") {
        search(f, QStringLiteral("الرحمن"));
        auto* list = f.control<QListWidget>(QStringLiteral("QRsult"));
        QTRY_VERIFY_WITH_TIMEOUT(list->count() > 1, 30000);
        if (state == "copy") {
            QTest::mouseClick(list->viewport(), Qt::RightButton, {},
                              list->visualItemRect(list->item(1)).center());
            QTRY_VERIFY(f.control<QWidget>(QStringLiteral("Copy_Aya_2Mem"))->isVisible());
        }
    } else if (state == "help") {
        QTest::mouseClick(f.control<QWidget>(QStringLiteral("Brisko_Cmd")), Qt::LeftButton);
        QTRY_VERIFY(f.control<QWidget>(QStringLiteral("Help_Pic"))->isVisible());
        f.control<QPushButton>(QStringLiteral("Help_Cmd(%1)").arg(helpPage))->click();
    }
    const int texts = shownTexts(&f.window);
    QVERIFY2(texts >= fewestTexts, qPrintable(QString::number(texts)));
    const QStringList clipped = clippedTexts(&f.window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
}

QTEST_MAIN(TestFinderTextsFit)
#include "test_finder_texts_fit.moc"
