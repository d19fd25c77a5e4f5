/*
 * Tests SearchProgressBox, a bar placed at 4455 by 135 twips in a 400 by 200 dialog.
 * DrawSearchProgress takes a record count, keeps it, and fills the bar from the left over count +
 * 0.5 of 6236 units of the box's width. Repaints follow the screen rather than each call, so
 * thousands of counts cost few paints and the last count is drawn soon after.
 */
#include "common/twips_geometry.h"
#include "orvanta/search/search_progress_box.h"
#include "support/paint_counter.h"

#include <QTest>

using namespace orvanta;

class TestSearchProgressBox : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void barWidth_data();
    void barWidth();
    void drawnAtTheScreensPace();

private:
    std::unique_ptr<QWidget> dialog_;
    SearchProgressBox* box_ = nullptr;
};

void TestSearchProgressBox::init() {
    dialog_ = std::make_unique<QWidget>();
    dialog_->resize(400, 200);
    box_ = new SearchProgressBox(dialog_.get());
    // Placed in twips, so the pixel width depends on the screen's scaling and the tests use the
    // grabbed image's width.
    common::setTwipsGeometry(box_, {840, 1200, 4455, 135});
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
}

void TestSearchProgressBox::cleanup() {
    dialog_.reset();
}

void TestSearchProgressBox::barWidth_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("a tenth") << 624;
    QTest::newRow("half way") << 3118;
    QTest::newRow("last record") << 6236;
}

void TestSearchProgressBox::barWidth() {
    QFETCH(int, count);
    box_->DrawSearchProgress(count);
    QCOMPARE(box_->count(), count);
    const QImage image = box_->grab().toImage();
    const int width = image.width();
    // The box is 6236 units wide; the bar reaches count + 0.5 of them.
    const double filled = (count + 0.5) * width / 6236.0;
    QCOMPARE(box_->filledWidth(count), filled);
    const QColor back = box_->backColor();
    const int y = image.height() / 2;
    const QColor bar = image.pixelColor(0, y);
    QVERIFY(bar != back);
    // Pixels straddling the fractional edge between filled - 1 and filled are not checked, since
    // their colour may be blended.
    for (int x = 0; x < width; ++x) {
        if (x + 1 < filled)
            QCOMPARE(image.pixelColor(x, y), bar);
        else if (x > filled)
            QCOMPARE(image.pixelColor(x, y), back);
    }
}

void TestSearchProgressBox::drawnAtTheScreensPace() {
    PaintCounter counter;
    box_->installEventFilter(&counter);
    // Each of the 6236 counts is given the chance to paint.
    for (int count = 1; count <= 6236; ++count) {
        box_->DrawSearchProgress(count);
        QCoreApplication::processEvents();
    }
    // Far fewer paints than records; the last count is drawn soon after.
    QVERIFY2(counter.paints < 200, qPrintable(QString::number(counter.paints)));
    const int before = counter.paints;
    // Waits for a paint that comes after the loop, which shows the last count is drawn later.
    QTRY_VERIFY(counter.paints > before);
    const QImage image = box_->grab().toImage();
    // At 6236 the fill is 6236.5 * w / 6236, wider than the box, so the last column has the bar
    // colour.
    QVERIFY(image.pixelColor(image.width() - 1, 2) != box_->backColor());
}

QTEST_MAIN(TestSearchProgressBox)
#include "test_search_progress_box.moc"
