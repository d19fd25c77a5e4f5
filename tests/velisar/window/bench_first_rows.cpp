// Times what the user waits for before the finder window lists verses: from
// Enter in the text box, and from a wake-up with a word selected in a real
// headless Writer, to the search's end and to the first rows painted; for a
// frequent, a middle and a rare word, on the real data. Run it on a real X
// server to see the painting cost the user sees:
//
//   QT_QPA_PLATFORM=xcb xvfb-run -a tests/bench_first_rows [runs]
//
// Without Writer it prints the Enter figures only. Not a test: it only
// prints.
#include "finder_fixture.h"
#include "headless_writer.h"
#include "tests/support/bench_figures.h"
#include "tests/support/typing.h"
#include "velisar/link/libreoffice/writer_link.h"
#include "writer_test_document.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

using namespace velisar;

namespace {

const QString kWords[] = {QStringLiteral("من"), QStringLiteral("الرحمن"), QStringLiteral("زيتونة")};
constexpr qint64 kLimitMs = 60000;

// The moments the search's progress line goes away, at its end, and the
// list is first painted with rows in it.
class SearchMoments : public QObject {
public:
    SearchMoments(FinderFixture& finder, const QElapsedTimer& clock)
        : list_(finder.control<QListWidget>(QStringLiteral("QRsult"))), clock_(clock) {
        list_->viewport()->installEventFilter(this);
        finder.control<QWidget>(QStringLiteral("Lab1"))->installEventFilter(this);
    }
    void reset() { ended = painted = -1; }
    double ended = -1;
    double painted = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const double now = clock_.nsecsElapsed() / 1e6;
        if (event->type() == QEvent::Hide && watched != list_->viewport() && ended < 0)
            ended = now;
        // The list is hidden while the search runs: rows painted before its
        // end are the last search's.
        if (event->type() == QEvent::Paint && watched == list_->viewport() && ended >= 0 &&
            painted < 0 && list_->count() > 0)
            painted = now;
        return false;
    }

private:
    QListWidget* list_;
    const QElapsedTimer& clock_;
};

struct Figures {
    QList<double> ended;
    QList<double> painted;
    int rows = 0;
};

void report(const QString& word, const Figures& f) {
    std::printf("  %-8s %5d rows   search ended %7.1f ms   first rows painted %7.1f ms"
                "   (worst %.1f)\n",
                qPrintable(word), f.rows, median(f.ended), median(f.painted),
                *std::max_element(f.painted.begin(), f.painted.end()));
}

// Waits until the search has ended and the rows are painted.
bool waitForRows(const SearchMoments& moments, const QElapsedTimer& clock) {
    while (moments.ended < 0 || moments.painted < 0) {
        if (clock.elapsed() > kLimitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Times each word: `prepare` readies the window for it off the clock, and
// the clock runs from `trigger` to the first rows painted.
bool timeWords(FinderFixture& finder, int runs, const std::function<void(const QString&)>& prepare,
               const std::function<void()>& trigger) {
    auto* list = finder.control<QListWidget>(QStringLiteral("QRsult"));
    QElapsedTimer clock;
    SearchMoments moments(finder, clock);
    for (const QString& word : kWords) {
        Figures figures;
        for (int run = 0; run < runs; ++run) {
            prepare(word);
            moments.reset();
            clock.start();
            trigger();
            if (!waitForRows(moments, clock)) {
                std::fprintf(stderr, "bench: no rows painted for %s\n", qPrintable(word));
                return false;
            }
            figures.ended << moments.ended;
            figures.painted << moments.painted;
            figures.rows = list->count();
        }
        report(word, figures);
    }
    return true;
}

bool fromEnter(int runs) {
    FinderFixture finder;
    if (!finder.load()) {
        std::fprintf(stderr, "bench: the finder window did not load\n");
        return false;
    }
    auto* text = finder.control<QLineEdit>(QStringLiteral("Text1"));
    std::printf("From Enter in the text box, median of %d runs:\n", runs);
    return timeWords(
        finder, runs,
        [text](const QString& word) {
            text->setFocus();
            text->selectAll();
            QTest::keyClick(text, Qt::Key_Delete);
            typeText(text, word);
        },
        [text] { QTest::keyClick(text, Qt::Key_Return); });
}

bool fromWakeUp(int runs) {
    HeadlessWriter writer;
    if (!writer.start()) {
        std::printf("No headless Writer started: no wake-up figures.\n");
        return true;
    }
    WriterLink link(writer.pipeName());
    FinderFixture finder(link);
    if (!finder.load()) {
        std::fprintf(stderr, "bench: the finder window did not load\n");
        return false;
    }
    std::printf("From a wake-up with the word selected in Writer, median of %d runs:\n", runs);
    std::optional<WriterTestDocument> document;
    const bool timed = timeWords(
        finder, runs,
        [&](const QString& word) {
            document.reset(); // the last run's
            finder.window.Cancel_Cmd_Click();
            document.emplace(writer.pipeName());
            document->build({QStringLiteral("قال تعالى: ") + word + QStringLiteral(" ثم")});
            document->select(word);
        },
        [&finder] { finder.window.setWindowState(Qt::WindowNoState); });
    document.reset();
    if (!timed)
        return false;
    finder.window.Cancel_Cmd_Click();
    writer.stop();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::printf("Platform: %s\n", qPrintable(QGuiApplication::platformName()));
    if (!fromEnter(runs) || !fromWakeUp(runs))
        return 1;
    std::printf("  goal: first rows under 100 ms for %s\n", qPrintable(kWords[0]));
    return 0;
}
