/*
 * Checks that centreWhenShown puts a message box's frame centre on its owner's frame centre when
 * the owner is visible, and on the centre of the screen's available area when the owner is hidden.
 */
#include "common/centred_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

// Message boxes stand centred over their owner, or over the screen when the
// owner is hidden, as the missing-data message is at start-up.
class TestCentredBox : public QObject {
    Q_OBJECT
private slots:
    void centred_data();
    void centred();
};

void TestCentredBox::centred_data() {
    QTest::addColumn<bool>("ownerShown");
    QTest::addColumn<QRect>("ownerPlace");
    // The owner sits near the screen's corner, so centring over it gives a different point than
    // centring over the screen.
    QTest::newRow("over its owner, away from the screen's middle")
        << true << QRect(20, 30, 500, 400);
    QTest::newRow("over the screen, its owner hidden") << false << QRect(20, 30, 500, 400);
}

void TestCentredBox::centred() {
    QFETCH(bool, ownerShown);
    QFETCH(QRect, ownerPlace);
    QWidget owner;
    owner.setGeometry(ownerPlace);
    if (ownerShown) {
        owner.show();
        // Waiting for exposure lets the owner be placed, so its frame geometry is the one the box
        // is measured against.
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("عنوان"),
                    QStringLiteral("نص طويل بعض الشيء يكبر به الصندوق عند ظهوره"), QMessageBox::Ok,
                    &owner);
    common::centreWhenShown(&box, &owner);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint wanted =
        ownerShown ? owner.frameGeometry().center() : box.screen()->availableGeometry().center();
    // Placement may settle after showing, so the check retries for up to 30 seconds and allows 2
    // pixels of Manhattan distance for rounding.
    QTRY_VERIFY2_WITH_TIMEOUT((box.frameGeometry().center() - wanted).manhattanLength() <= 2,
                              qPrintable(QStringLiteral("box at %1,%2, wanted %3,%4")
                                             .arg(box.frameGeometry().center().x())
                                             .arg(box.frameGeometry().center().y())
                                             .arg(wanted.x())
                                             .arg(wanted.y())),
                              30000);
}

QTEST_MAIN(TestCentredBox)
#include "test_centred_box.moc"
