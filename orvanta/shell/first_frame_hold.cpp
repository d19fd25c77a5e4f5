/*
 * Holds back painting by swallowing the UpdateRequest events of the held windows until the
 * single-shot frame timer fires or release is called. It notes which windows asked to paint.
 * Release then removes the filter and posts one low-priority UpdateRequest to each window that
 * asked.
 */
#include "orvanta/shell/first_frame_hold.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace orvanta {

FirstFrameHold::FirstFrameHold(int frameMilliseconds) {
    frame_.setSingleShot(true);
    frame_.setInterval(frameMilliseconds);
    // The timeout ends the hold exactly as a call to release does.
    connect(&frame_, &QTimer::timeout, this, &FirstFrameHold::release);
}

// Releasing here means a window that asked to paint during the hold still gets its request.
FirstFrameHold::~FirstFrameHold() {
    release();
}

void FirstFrameHold::hold(const QList<QWidget*>& windows) {
    release();
    for (QWidget* window : windows) {
        if (!window)
            continue;
        held_.append({window});
        window->installEventFilter(this);
    }
    frame_.start();
}

void FirstFrameHold::release() {
    frame_.stop();
    // The list is emptied before the loop, so a later release, say from the destructor after the
    // timer, finds nothing to do.
    const QList<Held> held = std::exchange(held_, {});
    for (const Held& h : held) {
        // QPointer: a window deleted during the hold is skipped.
        if (!h.window)
            continue;
        h.window->removeEventFilter(this);
        // A window whose paint was held asks for none again until it has
        // painted: the request goes out once more, as the window itself
        // sends it.
        if (h.paintWanted)
            QCoreApplication::postEvent(h.window, new QEvent(QEvent::UpdateRequest),
                                        Qt::LowEventPriority);
    }
}

bool FirstFrameHold::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest)
        return QObject::eventFilter(watched, event);
    for (Held& h : held_) {
        if (h.window == watched) {
            h.paintWanted = true;
            // The event is swallowed; release sends it again later.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvanta
