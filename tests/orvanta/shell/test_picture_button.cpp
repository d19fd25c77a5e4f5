/*
 * Tests PictureButton, made of a box, a caption label and an icon, whose clicked and mouseMoved
 * signals are PictureBox's, together with the shared pictures it draws from. makeButton places a
 * button with index 2 on a parent, with box, caption and icon rectangles given in twips.
 * faceColour samples the painted canvas near the right edge, where neither caption nor icon lies.
 * The tests check picture sizes and sharing, names and places, and the normal and hot faces with
 * their border styles. They also check that clicks and pointer moves on the caption or icon count
 * as the button's own.
 */
#include "common/twips_geometry.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/shared_pictures.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace orvanta;

namespace {

// Index 2 reappears in each part's object name, and the three rectangles are the values
// twipsGeometry must read back for the box, caption and icon.
PictureButton* makeButton(QWidget* parent) {
    return new PictureButton(parent, 2, {1380, 760, 735, 350}, QStringLiteral("تنسيق"),
                             {240, 45, 435, 195}, pictures::formatIcon(), {50, 80, 180, 195});
}

// The colour of the button's face well away from caption and icon.
QColor faceColour(const PictureButton* button, int row) {
    // Using width - 2 keeps the sample inside the face and clear of the caption and icon; the
    // caller picks the row.
    return button->canvas().toImage().pixelColor(button->width() - 2, row);
}

} // namespace

class TestPictureButton : public QObject {
    Q_OBJECT
private slots:
    void sharedPictures_data();
    void sharedPictures();
    void namesAndPlaces();
    void facesFollowTheBorder();
    void clicksOnEveryPart();
    void movesOverEveryPart();
};

void TestPictureButton::sharedPictures_data() {
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    // Each shared picture must load at its known pixel size, so a missing resource shows up as a
    // size mismatch.
    QTest::newRow("normal texture") << pictures::normalButtonTexture() << QSize(2, 29);
    QTest::newRow("hot texture") << pictures::hotButtonTexture() << QSize(2, 29);
    QTest::newRow("background") << pictures::backgroundTexture() << QSize(50, 50);
    QTest::newRow("banner") << pictures::banner() << QSize(224, 37);
    QTest::newRow("right end") << pictures::panelEndRight() << QSize(25, 79);
    QTest::newRow("left end") << pictures::panelEndLeft() << QSize(25, 79);
    QTest::newRow("back icon") << pictures::backIcon() << QSize(12, 13);
    QTest::newRow("format icon") << pictures::formatIcon() << QSize(12, 13);
    QTest::newRow("search icon") << pictures::searchIcon() << QSize(12, 13);
    QTest::newRow("close icon") << pictures::closeIcon() << QSize(12, 13);
    QTest::newRow("program icon") << pictures::programIcon() << QSize(64, 64);
    QTest::newRow("first tafsir tab") << pictures::tafsirTab1() << QSize(100, 30);
    QTest::newRow("second tafsir tab") << pictures::tafsirTab2() << QSize(100, 30);
    QTest::newRow("fact bar right end") << pictures::barEndRight() << QSize(25, 47);
    QTest::newRow("fact bar left end") << pictures::barEndLeft() << QSize(25, 47);
}

void TestPictureButton::sharedPictures() {
    QFETCH(QPixmap, picture);
    QTEST(picture.size(), "size");
    // Loaded once: every window gets the same picture data.
    QCOMPARE(pictures::backgroundTexture().cacheKey(), pictures::backgroundTexture().cacheKey());
}

void TestPictureButton::namesAndPlaces() {
    QWidget panel;
    PictureButton* button = makeButton(&panel);
    // A name is the control's name followed by the index in brackets. Caption and icon carry their
    // own control names with the same index.
    QCOMPARE(button->objectName(), QStringLiteral("Picture2(2)"));
    QCOMPARE(common::twipsGeometry(button), QRectF(1380, 760, 735, 350));
    QCOMPARE(button->caption()->objectName(), QStringLiteral("Label3(2)"));
    QCOMPARE(button->caption()->text(), QStringLiteral("تنسيق"));
    QCOMPARE(common::twipsGeometry(button->caption()), QRectF(240, 45, 435, 195));
    QCOMPARE(button->Icon()->objectName(), QStringLiteral("Image5(2)"));
    QCOMPARE(common::twipsGeometry(button->Icon()), QRectF(50, 80, 180, 195));
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
}

void TestPictureButton::facesFollowTheBorder() {
    QWidget panel;
    PictureButton* button = makeButton(&panel);
    const QImage normal = pictures::normalButtonTexture().toImage();
    const QImage hot = pictures::hotButtonTexture().toImage();
    // The two textures must differ at the sampled pixel, or the face checks below could not tell
    // hot from normal.
    QVERIFY(normal.pixelColor(0, 10) != hot.pixelColor(0, 10));

    // The hot face raises the button, sets border style 1 and paints the hot texture, which is
    // compared at row 10.
    button->showHotFace();
    QVERIFY(button->isRaised());
    QCOMPARE(button->borderStyle(), 1);
    QCOMPARE(faceColour(button, 10), hot.pixelColor(0, 10));

    // Returning to normal lowers the button, sets border style 0 and paints the normal texture
    // again.
    button->showNormalFace();
    QVERIFY(!button->isRaised());
    QCOMPARE(button->borderStyle(), 0);
    QCOMPARE(faceColour(button, 10), normal.pixelColor(0, 10));
}

void TestPictureButton::clicksOnEveryPart() {
    QWidget panel;
    panel.resize(300, 200);
    PictureButton* button = makeButton(&panel);
    panel.show();
    // Simulated mouse events need the panel shown and exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy clicks(button, &PictureBox::clicked);
    // Each click uses the local coordinates of the part it lands on. The box, caption and icon
    // clicks must each emit the button's clicked, giving 3.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(45, 20));
    QTest::mouseClick(button->caption(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(button->Icon(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(clicks.count(), 3);
    // A right click must leave the count at 3.
    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(45, 20));
    QCOMPARE(clicks.count(), 3);
}

void TestPictureButton::movesOverEveryPart() {
    QWidget panel;
    panel.resize(300, 200);
    // Tracking on the panel lets moves without a pressed button produce move events.
    panel.setMouseTracking(true);
    PictureButton* button = makeButton(&panel);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy moves(button, &PictureBox::mouseMoved);
    // The pointer over the caption and the icon is over the button.
    int expected = 0;
    for (QWidget* part : {static_cast<QWidget*>(button), static_cast<QWidget*>(button->caption()),
                          static_cast<QWidget*>(button->Icon())}) {
        // The pointer goes to each part's centre, mapped into panel coordinates. QTRY waits for
        // the count to rise above the previous total, so each part must add at least one
        // mouseMoved of its own.
        QTest::mouseMove(&panel, part->mapTo(&panel, part->rect().center()));
        QTRY_VERIFY(moves.count() > expected);
        expected = moves.count();
    }
}

QTEST_MAIN(TestPictureButton)
#include "test_picture_button.moc"
