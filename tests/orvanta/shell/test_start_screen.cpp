/*
 * Tests StartScreen, a maximised frameless window whose centred panel holds a banner, artwork and
 * three picture buttons. init starts a fresh run, resets the sound player and builds
 * StartScreenSteps with an ending check that always answers no. It then builds a StartScreen whose
 * picture sources log each take into taken_ before returning the shared picture, so the order of
 * loading can be checked. cleanup destroys the screen after each test. The tests cover loading and
 * first sizing, the controls' places in twips, centring on every resize, background tiling, hover
 * lighting, clicks on every part, and the sound on activation and close.
 */
#include "common/twips_geometry.h"
#include "fake_sound_player.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/shared_pictures.h"
#include "orvanta/shell/start_screen.h"
#include "orvanta/shell/start_screen_steps.h"
#include "orvanta/store/app_dir.h"
#include "support/widget_driving.h"
#include "tests/orvanta/fresh_run.h"

#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace orvanta;

namespace {

// Sampling matches the picture button test: column width - 2, row 10, clear of caption and icon.
QColor faceColour(const PictureButton* button) {
    return button->canvas().toImage().pixelColor(button->width() - 2, 10);
}

} // namespace

class TestStartScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadThenFirstSizing();
    void controls_data();
    void controls();
    void maximisedBorderlessCentred();
    void backgroundTiled();
    void hover();
    void clicks_data();
    void clicks();
    void activationAndUnload();

private:
    // init gives this same member a fresh value before each test, and each new StartScreenSteps is
    // built on it.
    FakeSoundPlayer player_;
    std::unique_ptr<StartScreenSteps> steps_;
    QStringList taken_; // which window's picture was taken, in order
    // cleanup resets the screen before the next init replaces steps_, the object the screen was
    // built on.
    std::unique_ptr<StartScreen> form3_;
};

void TestStartScreen::initTestCase() {
    // Test mode points QStandardPaths at test folders, so runs leave the user's own files alone.
    QStandardPaths::setTestModeEnabled(true);
    installFontSubstitutions();
}

void TestStartScreen::init() {
    startFreshRun();
    player_ = FakeSoundPlayer();
    taken_.clear();
    // This is the ending check, and always returning false means the activation wait is never
    // broken off.
    steps_ = std::make_unique<StartScreenSteps>(player_, [] { return false; });
    StartScreenSources sources;
    sources.browserBanner = [this] {
        taken_.append(QStringLiteral("banner"));
        return pictures::banner();
    };
    sources.backgroundTexture = [this] {
        taken_.append(QStringLiteral("background"));
        return pictures::backgroundTexture();
    };
    form3_ = std::make_unique<StartScreen>(*steps_, sources);
}

void TestStartScreen::cleanup() {
    form3_.reset();
}

// Loading copies the browser's banner; the first sizing, before the screen
// is first shown, takes the results window's background.
void TestStartScreen::loadThenFirstSizing() {
    // Construction alone has taken the banner and nothing else, and Image3 already holds a
    // picture.
    QCOMPARE(taken_, QStringList{QStringLiteral("banner")});
    QVERIFY(!form3_->Image3()->pixmap().isNull());
    // The first sizing adds the background. No activation has happened yet.
    form3_->showMaximizedInFront();
    QCOMPARE(taken_, (QStringList{QStringLiteral("banner"), QStringLiteral("background")}));
    QCOMPARE(steps_->activations(), 0);
}

void TestStartScreen::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QString>("caption");
    // Each row gives a control's rectangle in twips on the panel Picture1. Only the three Picture2
    // rows have captions.
    QTest::newRow("Image3") << "Image3"
                            << "Picture1" << QRectF(1920, 0, 5055, 495) << QString();
    QTest::newRow("Image4") << "Image4"
                            << "Picture1" << QRectF(120, 600, 7965, 3645) << QString();
    QTest::newRow("Picture2(0)") << "Picture2(0)"
                                 << "Picture1" << QRectF(240, 3480, 735, 350) << "إنهاء";
    QTest::newRow("Picture2(1)") << "Picture2(1)"
                                 << "Picture1" << QRectF(1920, 3480, 735, 350) << "بحث";
    QTest::newRow("Picture2(2)") << "Picture2(2)"
                                 << "Picture1" << QRectF(1080, 3480, 735, 350) << "تصفح";
}

void TestStartScreen::controls() {
    QFETCH(QString, name);
    QFETCH(QRectF, rect);
    QFETCH(QString, caption);
    auto* control = form3_->findChild<QWidget*>(name);
    QVERIFY(control);
    QTEST(control->parentWidget()->objectName(), "parent");
    QCOMPARE(common::twipsGeometry(control), rect);
    // qobject_cast yields null for the Image rows, so only the three buttons take this branch.
    if (auto* button = qobject_cast<PictureButton*>(control)) {
        QCOMPARE(button->caption()->text(), caption);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!button->Icon()->pixmap().isNull());
        QVERIFY(!button->isRaised());
        QCOMPARE(faceColour(button), pictures::normalButtonTexture().toImage().pixelColor(0, 10));
    }
    // The panel must be 8235 by 4050 twips in every row.
    QCOMPARE(common::twipsGeometry(form3_->Picture1()).size(), QSizeF(8235, 4050));
    // The hidden holders of the two button textures.
    for (const char* holder : {"Picture4", "Picture3"}) {
        auto* l = form3_->findChild<QLabel*>(QLatin1String(holder));
        QVERIFY(l && l->isHidden() && !l->pixmap().isNull());
    }
}

void TestStartScreen::maximisedBorderlessCentred() {
    form3_->showMaximizedInFront();
    QVERIFY(QTest::qWaitForWindowExposed(form3_.get()));
    QVERIFY(form3_->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(form3_->windowState() & Qt::WindowMaximized);
    QCOMPARE(form3_->geometry(), form3_->screen()->availableGeometry());
    const QRectF panel = common::twipsGeometry(form3_->Picture1());
    // If ScaleWidth is 19200 twips, the left edge is (19200 - 8235) / 2 = 5482.5.
    QCOMPARE(panel.left(), (form3_->ScaleWidth() - 8235) / 2);
    QCOMPARE(panel.top(), (form3_->ScaleHeight() - 4050) / 2);

    // Every later sizing centres the panel again.
    form3_->resize(700, 500);
    // The 700 by 500 pixel size is converted to twips. At 15 twips per pixel, the width of 10500
    // gives left = (10500 - 8235) / 2 = 1132.5.
    const double perPixel = common::twipsPerPixel(form3_.get());
    QCOMPARE(common::twipsGeometry(form3_->Picture1()).left(), (700 * perPixel - 8235) / 2);
    QCOMPARE(common::twipsGeometry(form3_->Picture1()).top(), (500 * perPixel - 4050) / 2);
}

void TestStartScreen::backgroundTiled() {
    form3_->showMaximizedInFront();
    const QImage canvas = form3_->canvas().toImage();
    const QImage tile = pictures::backgroundTexture().toImage();
    // Copies side by side from the top-left corner, over the whole window.
    for (const QPoint& at : {QPoint(0, 0), QPoint(7, 31), QPoint(49, 49)}) {
        // The points lie in the first 50 by 50 tile. The second check, one tile across and two
        // down, must show the same pixel.
        QCOMPARE(canvas.pixelColor(at), tile.pixelColor(at));
        QCOMPARE(canvas.pixelColor(at + QPoint(50, 100)), tile.pixelColor(at));
    }
    const QPoint corner(canvas.width() - 1, canvas.height() - 1);
    // The bottom-right pixel maps back into the tile modulo 50 on both axes, so tiling reaches the
    // window's far corner.
    QCOMPARE(canvas.pixelColor(corner), tile.pixelColor(corner.x() % 50, corner.y() % 50));
}

// Each button lights up under the pointer and stays lit until the pointer
// crosses the artwork, also when it went straight on to another button.
void TestStartScreen::hover() {
    form3_->showMaximizedInFront();
    const QColor normal = pictures::normalButtonTexture().toImage().pixelColor(0, 10);
    const QColor hot = pictures::hotButtonTexture().toImage().pixelColor(0, 10);
    PictureButton* b0 = form3_->Picture2(0);
    PictureButton* b1 = form3_->Picture2(1);
    PictureButton* b2 = form3_->Picture2(2);
    moveOver(b0);
    QVERIFY(b0->isRaised());
    QCOMPARE(faceColour(b0), hot);
    // Moving straight from b0 to b1 leaves b0 lit, because the pointer has not crossed the artwork
    // yet.
    moveOver(b1);
    QVERIFY(b0->isRaised() && b1->isRaised() && !b2->isRaised());
    QCOMPARE(faceColour(b0), hot);
    // The panel around the artwork is no artwork: nothing changes.
    moveOver(form3_->Picture1());
    QVERIFY(b0->isRaised() && b1->isRaised());
    // Crossing the artwork lowers all three buttons and restores their normal face.
    moveOver(form3_->Image4());
    for (PictureButton* b : {b0, b1, b2}) {
        QVERIFY(!b->isRaised());
        QCOMPARE(faceColour(b), normal);
    }
}

void TestStartScreen::clicks_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("part"); // 0 the box, 1 its caption, 2 its icon
    for (int i = 0; i < 3; ++i) {
        for (int part = 0; part < 3; ++part) {
            const char* parts[] = {"box", "caption", "icon"};
            // Nine rows, one for each of the three parts of each of the three buttons.
            QTest::addRow("button %d, %s", i, parts[part]) << i << part;
        }
    }
}

void TestStartScreen::clicks() {
    QFETCH(int, index);
    QFETCH(int, part);
    form3_->showMaximizedInFront();
    QVERIFY(QTest::qWaitForWindowExposed(form3_.get()));
    QSignalSpy clicked(form3_.get(), &StartScreen::buttonClicked);
    PictureButton* button = form3_->Picture2(index);
    QWidget* target = part == 0 ? static_cast<QWidget*>(button)
                                : (part == 1 ? static_cast<QWidget*>(button->caption())
                                             : static_cast<QWidget*>(button->Icon()));
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    QCOMPARE(clicked.count(), 1);
    // The signal's first argument is the button's index, whichever part took the click.
    QCOMPARE(clicked.first().first().toInt(), index);
}

void TestStartScreen::activationAndUnload() {
    form3_->showMaximizedInFront();
    // Activation follows the showing through the event loop, so QTRY waits for it and for the
    // greeting from PROGRAM_DIR.
    QTRY_COMPARE(steps_->activations(), 1);
    QTRY_COMPARE(player_.played, QStringList{QStringLiteral(PROGRAM_DIR "/besm.WAV")});
    QCOMPARE(player_.stops, 0);
    // Closing the window must stop the sound exactly once.
    form3_->close();
    QCOMPARE(player_.stops, 1);
}

QTEST_MAIN(TestStartScreen)
#include "test_start_screen.moc"
