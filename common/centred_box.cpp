/*
 * Centres a widget each time it is shown: a helper object, owned by the widget, filters its Show
 * events and, once the event loop is free again, moves it over its owner's visible window, or else
 * over the screen's work area.
 */
#include "common/centred_box.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace common {

namespace {

class CentreOnShow : public QObject {
public:
    CentreOnShow(QWidget* box, const QWidget* owner) : QObject(box), box_(box), owner_(owner) {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, &CentreOnShow::centre);
        return false;
    }

private:
    void centre() {
        QRect area;
        if (owner_ && owner_->window()->isVisible())
            area = owner_->window()->frameGeometry();
        else if (const QScreen* screen = box_->screen())
            area = screen->availableGeometry();
        if (area.isEmpty())
            return;
        QRect frame(QPoint(), box_->frameGeometry().size());
        frame.moveCenter(area.center());
        box_->move(frame.topLeft());
    }

    QWidget* box_;
    QPointer<const QWidget> owner_;
};

} // namespace

void centreWhenShown(QWidget* box, const QWidget* owner) {
    new CentreOnShow(box, owner);
}

} // namespace common
