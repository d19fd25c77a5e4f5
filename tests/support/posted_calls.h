#pragma once

#include <QCoreApplication>
#include <QTest>
#include <memory>

// Waits until every call and event posted so far has been handled: one
// posted now runs after them. Whatever a test's action set going through
// the event queue has happened then, so a check that nothing came of it is
// sound. A modal box opened on the way has been closed again by then. (The
// window system's events have a queue of their own: wait for the window to
// be sure of an activation.)
[[nodiscard]] inline bool waitForPostedCalls() {
    // Shared: the call may still be queued if the wait gives up.
    auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [ran] { *ran = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([ran] { return *ran; }, 30000);
}
