/*
 * Tests FirstFrameHold, which holds back painting of the widgets passed to hold() until release()
 * is called or the frame length given to its constructor runs out, and then lets each held widget
 * paint once. A PaintCounter event filter counts each window's paints. Every case first waits
 * until the window is exposed and has painted, so later counts start from a settled window. The
 * cases cover release, the end of the frame, null entries, a new hold ending the previous one, and
 * a held widget destroyed before release.
 */
#include "orvanta/shell/first_frame_hold.h"
#include "support/paint_counter.h"

#include <QApplication>
#include <QTest>
#include <memory>

using namespace orvanta;

namespace {

// A window on screen, counting its paints.
struct Window {
    // The widget sits in a unique_ptr so windowGoneWhileHeld can destroy it while the Window and
    // its counter live on.
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    PaintCounter counter;

    Window() {
        widget->resize(120, 80);
        // The filter goes in before show(), so the first paint on exposure is counted too.
        widget->installEventFilter(&counter);
        widget->show();
    }
    int paints() const { return counter.paints; }
};

// Runs every event already posted, painting included, and nothing later.
void runPostedEvents() {
    // Delivering the queued update requests first and then processing pending events lets any
    // paint that is not held reach the counter before the next check.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Where this length is used, the tests rely on the frame not running out, so the hold ends only
// through release() or a new hold.
constexpr int kLongFrame = 600000;

} // namespace

class TestFirstFrameHold : public QObject {
    Q_OBJECT
private slots:
    void heldUntilReleased();
    void heldUntilTheFrameEnds();
    void onlyTheHeldWindows();
    void windowGoneWhileHeld();
};

void TestFirstFrameHold::heldUntilReleased() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(w.widget.get()));
    QTRY_VERIFY(w.paints() > 0);
    FirstFrameHold hold(kLongFrame);
    hold.hold({w.widget.get()});
    const int before = w.paints();
    w.widget->update();
    runPostedEvents();
    w.widget->update();
    runPostedEvents();
    // Two updates, each followed by running the posted events, still leave the count unchanged
    // while held.
    QCOMPARE(w.paints(), before);
    QVERIFY(hold.holding());
    // Released, it paints what changed meanwhile, once.
    hold.release();
    QVERIFY(!hold.holding());
    // Both updates asked for during the hold come out as a single paint.
    QTRY_COMPARE(w.paints(), before + 1);
    // And from then on as usual.
    w.widget->update();
    QTRY_COMPARE(w.paints(), before + 2);
}

void TestFirstFrameHold::heldUntilTheFrameEnds() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(w.widget.get()));
    QTRY_VERIFY(w.paints() > 0);
    // A frame of 1 runs out almost at once, so the hold ends by itself and the QTRY macros wait
    // for it.
    FirstFrameHold hold(1);
    hold.hold({w.widget.get()});
    const int before = w.paints();
    w.widget->update();
    QTRY_VERIFY(!hold.holding());
    QTRY_COMPARE(w.paints(), before + 1);
    // A frame that held nothing asks for no paint at its end.
    hold.hold({w.widget.get()});
    QTRY_VERIFY(!hold.holding());
    runPostedEvents();
    // No update was asked for during the second hold, so its end adds no paint.
    QCOMPARE(w.paints(), before + 1);
}

void TestFirstFrameHold::onlyTheHeldWindows() {
    Window held;
    Window free;
    QVERIFY(QTest::qWaitForWindowExposed(held.widget.get()));
    QVERIFY(QTest::qWaitForWindowExposed(free.widget.get()));
    QTRY_VERIFY(held.paints() > 0 && free.paints() > 0);
    FirstFrameHold hold(kLongFrame);
    // The null entry is passed over, and the held window is still held.
    hold.hold({held.widget.get(), nullptr});
    const int heldBefore = held.paints();
    const int freeBefore = free.paints();
    held.widget->update();
    free.widget->update();
    // The window that is not held paints as usual while the held one waits.
    QTRY_COMPARE(free.paints(), freeBefore + 1);
    runPostedEvents();
    QCOMPARE(held.paints(), heldBefore);
    // A new hold ends the one before, which then paints.
    hold.hold({free.widget.get()});
    QTRY_COMPARE(held.paints(), heldBefore + 1);
}

void TestFirstFrameHold::windowGoneWhileHeld() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(w.widget.get()));
    FirstFrameHold hold(kLongFrame);
    hold.hold({w.widget.get()});
    w.widget->update();
    runPostedEvents();
    // Releasing after the held widget is destroyed still ends the hold; the case passes only if
    // this runs through without crashing.
    w.widget.reset();
    hold.release();
    runPostedEvents();
    QVERIFY(!hold.holding());
}

QTEST_MAIN(TestFirstFrameHold)
#include "test_first_frame_hold.moc"
