/*
 * Builds a frameless right-to-left window with a centred panel holding a banner frame, the start
 * artwork and three picture buttons. A move over a button raises it; a move over the artwork,
 * caught by an event filter, flattens every raised one. Clicks leave as buttonClicked(index),
 * activation and closing call the StartScreenSteps given at construction, and each resize retiles
 * the background and recentres the panel.
 */
#include "orvanta/shell/start_screen.h"

#include "common/twips_geometry.h"
#include "orvanta/shell/control_style.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/shared_pictures.h"
#include "orvanta/shell/start_screen_steps.h"
#include "orvanta/shell/tile_picture.h"
#include "orvanta/shell/window_activation.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>

namespace orvanta {

namespace {

// In twips: the window's first size and the panel's, which Form_Resize centres in whatever size
// the window takes.
constexpr double kDesignWidth = 8610;
constexpr double kDesignHeight = 6210;
constexpr double kPanelWidth = 8235;
constexpr double kPanelHeight = 4050;
const QColor kPanelBack(0xfd, 0xfa, 0xf0);

// A button's left edge in twips within the panel, its UTF-8 caption, and the pictures accessor
// called once for its icon.
struct Button {
    double left;
    const char* caption;
    QPixmap (*icon)();
};

QLabel* image(QWidget* parent, const char* name, const QRectF& twips, const QPixmap& picture) {
    auto* l = place(new QLabel(parent), name, twips);
    l->setPixmap(picture);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The picture held hidden for the other windows.
QLabel* holder(QWidget* parent, const char* name, const QPixmap& picture) {
    QLabel* l = image(parent, name, {0, 0, 30, 435}, picture);
    l->hide();
    return l;
}

} // namespace

StartScreen::StartScreen(StartScreenSteps& steps, const StartScreenSources& sources)
    : steps_(steps), sources_(sources) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Orvanta"));
    setWindowIcon(pictures::programIcon());
    setLayoutDirection(Qt::RightToLeft);
    setFont(controlFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    resize(common::twipsToPixelSize(this, {kDesignWidth, kDesignHeight}));

    picture1_ = place(new PictureBox(this), "Picture1", {0, 0, kPanelWidth, kPanelHeight});
    picture1_->setBackColor(kPanelBack);
    // Starts empty; Form_Load fills it with the browser's banner, scaled to this frame.
    image3_ = image(picture1_, "Image3", {1920, 0, 5055, 495}, QPixmap());
    image4_ = image(picture1_, "Image4", {120, 600, 7965, 3645}, pictures::startArtwork());
    image4_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image4_->setMouseTracking(true);
    // Tracking delivers moves with no mouse button pressed; the filter turns each into
    // Image4_MouseMove.
    image4_->installEventFilter(this);

    // The index fixes the object names and the value buttonClicked carries: 0 has the close icon,
    // 1 search, 2 browse.
    const Button buttons[] = {{240, "إنهاء", pictures::closeIcon},
                              {1920, "بحث", pictures::searchIcon},
                              {1080, "تصفح", pictures::browseIcon}};
    // Made right to left, as the buttons stand, which is the order Tab
    // follows: "بحث", "تصفح", "إنهاء".
    for (int i : {1, 2, 0}) {
        const Button& b = buttons[i];
        picture2_[i] =
            new PictureButton(picture1_, i, {b.left, 3480, 735, 350}, QString::fromUtf8(b.caption),
                              {240, 45, 480, 255}, b.icon(), {45, 80, 180, 195});
        connect(picture2_[i], &PictureBox::mouseMoved, this, [this, i] { Picture2_MouseMove(i); });
        connect(picture2_[i], &PictureBox::clicked, this, [this, i] { emit buttonClicked(i); });
    }
    holder(this, "Picture4", pictures::normalButtonTexture());
    holder(this, "Picture3", pictures::hotButtonTexture());

    connect(new ActivationWatcher(this), &ActivationWatcher::activated, this,
            [this] { steps_.Form_Activate(); });
    // Last, because it paints every button and reads Image3's size, both set up above.
    Form_Load();
}

double StartScreen::ScaleWidth() const {
    return width() * common::twipsPerPixel(this);
}

double StartScreen::ScaleHeight() const {
    return height() * common::twipsPerPixel(this);
}

void StartScreen::showMaximizedInFront() {
    if (QScreen* s = screen())
        setGeometry(s->availableGeometry());
    showMaximized();
    raise();
    activateWindow();
}

void StartScreen::Form_Load() {
    for (PictureButton* button : picture2_)
        button->showNormalFace();
    // The banner is the browser's: it keeps its proportions in the wider,
    // lower frame it has here.
    // Scaled to the device pixels the frame covers, so that it stays sharp
    // on a screen at twice the scale.
    const QPixmap banner = sources_.browserBanner();
    // A null banner leaves Image3 empty. Otherwise, for a 300 x 30 pixel frame at ratio 2, the 224
    // x 37 banner scales height-bound to 363 x 60 device pixels, which the ratio draws as about
    // 182 x 30, centred.
    if (!banner.isNull()) {
        const qreal ratio = image3_->devicePixelRatioF();
        QPixmap fitted = banner.scaled(QSizeF(QSizeF(image3_->size()) * ratio).toSize(),
                                       Qt::KeepAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(ratio);
        image3_->setPixmap(fitted);
    }
}

void StartScreen::Form_Resize() {
    TilePicture(this, sources_.backgroundTexture(), 0, 0, ScaleWidth(), ScaleHeight());
    // At the design size the panel sits (8610 - 8235) / 2 = 187.5 twips from the left and 1080
    // from the top; a window narrower than the panel gives a negative left.
    common::setTwipsLeft(picture1_, (ScaleWidth() - kPanelWidth) / 2);
    common::setTwipsTop(picture1_, (ScaleHeight() - kPanelHeight) / 2);
}

void StartScreen::Picture2_MouseMove(int index) {
    picture2_[index]->showHotFace();
}

void StartScreen::Image4_MouseMove() {
    for (PictureButton* button : picture2_) {
        if (button->isRaised())
            button->showNormalFace();
    }
}

// Base first, so the canvas already has the new size when Form_Resize tiles over the window.
void StartScreen::resizeEvent(QResizeEvent* event) {
    PictureBox::resizeEvent(event);
    Form_Resize();
}

// endProgram hides windows rather than closing them, so Form_Unload runs only on a real close.
void StartScreen::closeEvent(QCloseEvent* event) {
    steps_.Form_Unload();
    PictureBox::closeEvent(event);
}

bool StartScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == image4_ && event->type() == QEvent::MouseMove) {
        Image4_MouseMove();
        // Consumed here, so Image4 itself never sees the move.
        return true;
    }
    return PictureBox::eventFilter(watched, event);
}

} // namespace orvanta
