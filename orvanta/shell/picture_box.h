#pragma once

#include <QAccessible>
#include <QFrame>
#include <QPixmap>

// A box that keeps what is painted on it: pictures are drawn onto a canvas
// of the box's size, which survives covering and uncovering. Its border
// style is a state of its own (0 none, 1 a single line), which the picture
// buttons use as their only record of being highlighted.

namespace orvanta {

class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // The colour of the canvas where nothing is painted. Setting it clears
    // the canvas.
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);

    // Makes a box that acts on a click a button for the keyboard and for
    // screen readers: Tab reaches it (a click leaves the focus where it
    // was), Enter and Space click it, and it is read as a push button or,
    // with that role, as a page tab of that name.
    void actAsButton(const QString& accessibleName, QAccessible::Role role = QAccessible::Button);

    // What has been painted so far, in widget pixels (a painter on it draws
    // in them; it holds as many device pixels as the screen shows).
    const QPixmap& canvas() const;
    QPixmap& canvas();

signals:
    // Every move of the mouse over the box, pressed buttons or not.
    void mouseMoved();
    // A left click released over the box.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Keeps the canvas the size of the box, also before the box is shown.
    void fitCanvas() const;

    int borderStyle_ = 0;
    bool actsAsButton_ = false;
    QColor backColor_;
    mutable QPixmap canvas_;
};

} // namespace orvanta
