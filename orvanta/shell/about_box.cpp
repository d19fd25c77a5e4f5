/*
 * Builds the about box from controls placed at fixed twip rectangles, then centres it. The two
 * link labels get their link colour, a hand pointer and a click handler that opens their target
 * through the shell. The box is also their event filter, so it sees left-button releases on them.
 * The framing line is created last so it stacks above the other controls. It lets mouse events
 * pass through to them.
 */
#include "orvanta/shell/about_box.h"

#include "common/twips_geometry.h"
#include "orvanta/shell/control_style.h"
#include "orvanta/shell/ink_centring_style.h"
#include "orvanta/shell/link_label.h"
#include "orvanta/shell/open_with_shell.h"
#include "orvanta/shell/shared_pictures.h"
#include "orvanta/shell/window_placement.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace orvanta {

namespace {

// The box's size in twips; the frame uses the same rectangle, so it traces the box's edge.
constexpr double kWidth = 5235;
constexpr double kHeight = 2895;
// kInk is for plain labels and the frame, and kLink for the two link labels.
const QColor kInk(0x16, 0x47, 0x44);
const QColor kLink(0x1f, 0x5f, 0x5b);
// Also written into the button's style sheet by name, as #rrggbb.
const QColor kButtonFace(0xff, 0xfb, 0xd0);

// AlignAbsolute keeps the text at the right even though the box's layout direction is right to
// left; several callers re-align to centre afterwards.
QLabel* label(QWidget* parent, const char* name, const QRectF& twips, const QString& text) {
    auto* l = place(new QLabel(text, parent), name, twips);
    l->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    setInk(l, kInk);
    return l;
}

// Sets no ink; each caller gives its link the link colour itself.
LinkLabel* link(QWidget* parent, const char* name, const QRectF& twips, const QString& text) {
    auto* l = place(new LinkLabel(text, parent), name, twips);
    l->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* picture(QWidget* parent, const char* name, const QRectF& twips, const QPixmap& pixmap) {
    auto* l = place(new QLabel(parent), name, twips);
    l->setPixmap(pixmap);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

AboutBox::AboutBox(QWidget* owner) : QWidget(owner) {
    // WA_DeleteOnClose makes any close free the box, so an owner must not use its pointer once the
    // box is closed.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("hola"));
    setWindowTitle(QStringLiteral("حول"));
    setLayoutDirection(Qt::RightToLeft);
    setFont(controlFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    // A white window colour with automatic fill paints the box white whatever the desktop palette
    // is.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // The twip size is turned into pixels for this widget's resolution and fixed, so the user
    // cannot resize the box.
    setFixedSize(common::twipsToPixelSize(this, {kWidth, kHeight}));

    picture(this, "Image1", {1680, 120, 3000, 1200}, pictures::aboutEmblem());
    picture(this, "Image2", {120, 0, 1095, 2340}, pictures::aboutBand());

    label2_ = label(this, "Label2", {1560, 1320, 3255, 615}, kReleaseNote);
    label2_->setFont(controlFont(QStringLiteral("DejaVu Sans"), 7.5, false));
    label2_->setAlignment(Qt::AlignCenter);

    label1_ = link(this, "Label1", {1560, 1920, 3255, 570},
                   QStringLiteral("مع تحيات فريق QuranDesk\r\n"
                                  "نص المصحف من مشروع تنزيل tanzil.net"));
    label1_->setFont(controlFont(QStringLiteral("DejaVu Sans"), 7.5, false));
    setInk(label1_, kLink);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setToolTip(
        QStringLiteral("زوروا موقع مشروع تنزيل (tanzil.net) مصدر نص القرآن الكريم في البرنامج"));

    label3_ = label(this, "Label3", {1440, 2520, 1695, 255}, QStringLiteral("رجب 1448 هـ"));
    label3_->setAlignment(Qt::AlignCenter);

    label8_ = link(this, "Label8", {3360, 2520, 1440, 195}, QStringLiteral("المشرف على البرنامج"));
    QFont underlined = controlFont(QStringLiteral("MS Sans Serif"), 8.25, false);
    underlined.setUnderline(true);
    label8_->setFont(underlined);
    label8_->setToolTip(QStringLiteral("بريد المشرف على البرنامج"));
    setInk(label8_, kLink);
    // 195 twips are 13 pixels: the line of the face is taller, its letters
    // fit only when their ink is centred.
    centreInk(label8_);

    // The fields are typed QLabel*, so they are cast back to the LinkLabel that link() created
    // before connecting its signal.
    connect(static_cast<LinkLabel*>(label1_), &LinkLabel::activated, this, &AboutBox::Label1_Click);
    connect(static_cast<LinkLabel*>(label8_), &LinkLabel::activated, this, &AboutBox::Label8_Click);
    // Both links get a hand pointer and are watched by eventFilter.
    for (QLabel* l : {label1_, label8_}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }

    command1_ =
        place(new QPushButton(QStringLiteral("موافق"), this), "Command1", {120, 2400, 1095, 330});
    command1_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: #1c2b29; border: 1px solid #8a7a4a; }"
                       "QPushButton:pressed { background: #f0e6b0; }")
            .arg(kButtonFace.name()));
    // Because of WA_DeleteOnClose, pressing the button also deletes the box.
    connect(command1_, &QPushButton::clicked, this, &QWidget::close);
    closeOnEscape(this);

    // Drawn last, so it lies over the pictures at the edges.
    auto* shape1 = place(new QFrame(this), "Shape1", {0, 0, kWidth, kHeight});
    shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape1->setLineWidth(1);
    setInk(shape1, kInk);
    // The frame covers the whole box, so without this it would take every click meant for the
    // controls beneath.
    shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Runs after the fixed size is set, so the centring uses the box's final size.
    Form_Load();
}

void AboutBox::Form_Load() {
    centreWindow(this);
}

void AboutBox::Label1_Click() {
    OpenWithShell(kTextSourceSite);
}

void AboutBox::Label8_Click() {
    OpenWithShell(kSupervisorMail);
}

// Acts only on left-button releases over the two links, then returns the base filter's answer, so
// the label still receives the event.
bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == label1_)
            Label1_Click();
        else if (watched == label8_)
            Label8_Click();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvanta
