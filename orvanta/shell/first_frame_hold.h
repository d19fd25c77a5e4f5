#pragma once

#include "common/screen_refresh.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Holds back the painting of some windows for the first frame of a piece of
// work that yields to the event queue as it goes. What the work empties and
// fills again within that frame is never painted: a quick search goes from
// the old results straight to the new ones without flashing emptied windows.
// The hold ends when the frame has passed or when the work ends, whichever
// comes first, and the held windows then paint all that changed meanwhile;
// after it they paint as usual, at their own pace.

namespace orvanta {

class FirstFrameHold : public QObject {
    Q_OBJECT
public:
    explicit FirstFrameHold(int frameMilliseconds = common::kScreenRefreshMilliseconds);
    ~FirstFrameHold() override;

    // Starts the frame for these windows; a hold already running is ended
    // first.
    void hold(const QList<QWidget*>& windows);
    void release();
    bool holding() const { return frame_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        QPointer<QWidget> window;
        bool paintWanted = false;
    };
    QList<Held> held_;
    QTimer frame_;
};

} // namespace orvanta
