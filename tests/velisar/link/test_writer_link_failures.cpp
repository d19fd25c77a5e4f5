// The Writer link when there is no Writer, when Writer dies, when it
// stops answering, and when the connection ends while it is being set up:
// every operation fails, quickly, and the program goes on.
#include "headless_writer.h"
#include "tests/support/log_capture.h"
#include "velisar/link/libreoffice/pipe_socket.h"
#include "velisar/link/libreoffice/writer_link.h"
#include "writer_test_document.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace velisar;

using Operation = std::function<bool(WordProcessor&)>;
Q_DECLARE_METATYPE(Operation)

class TestWriterLinkFailures : public QObject {
    Q_OBJECT
private slots:
    void noWriterIsQuick();
    void operationsFailWithoutLink_data();
    void operationsFailWithoutLink();
    void writerKilledBetweenCalls();
    void frozenWriterCostsOneCallLimit();
    void connectionEndingDuringSetUpIsNoWriter_data();
    void connectionEndingDuringSetUpIsNoWriter();
};

void TestWriterLinkFailures::noWriterIsQuick() {
    WriterLink link(
        QStringLiteral("velisar_test_nobody_%1").arg(QCoreApplication::applicationPid()));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!link.attach());
    const double first = clock.nsecsElapsed() / 1e6;

    QList<double> times;
    for (int i = 0; i < 50; ++i) {
        clock.restart();
        QVERIFY(!link.attach());
        times << clock.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    qInfo("no Writer: first attach %.2f ms (sets up this process's UNO runtime), then median "
          "%.3f ms, slowest %.3f ms",
          first, times[times.size() / 2], times.last());
    QVERIFY(!link.isAttached());
    // Far above the figures; it only catches a hang or an office started.
    QVERIFY(first < 3000);
    QVERIFY(times.last() < 500);
}

namespace {

// Every operation, each reporting whether it succeeded.
QList<std::pair<const char*, Operation>> operations() {
    return {
        {"identity", [](WordProcessor& w) { return bool(w.identity()); }},
        {"selection bounds", [](WordProcessor& w) { return bool(w.selectionBounds()); }},
        {"set selection", [](WordProcessor& w) { return w.setSelection(0, 1); }},
        {"selected text", [](WordProcessor& w) { return bool(w.selectedText()); }},
        {"document count", [](WordProcessor& w) { return bool(w.documentCount()); }},
        {"font name", [](WordProcessor& w) { return bool(w.selectionFontName()); }},
        {"font size", [](WordProcessor& w) { return bool(w.selectionFontSize()); }},
        {"smart paste option", [](WordProcessor& w) { return w.setSmartCutPaste(false); }},
        {"take range", [](WordProcessor& w) { return w.takeSelectionRange(); }},
        {"paste", [](WordProcessor& w) { return w.rangePaste(QStringLiteral(" ")); }},
        {"range font name",
         [](WordProcessor& w) { return w.setRangeFontName(QStringLiteral("Amiri")); }},
        {"range font size", [](WordProcessor& w) { return w.setRangeFontSize(20); }},
        {"insert after", [](WordProcessor& w) { return w.rangeInsertAfter(QStringLiteral("x")); }},
        {"range text", [](WordProcessor& w) { return bool(w.rangeText()); }},
    };
}

} // namespace

void TestWriterLinkFailures::operationsFailWithoutLink_data() {
    QTest::addColumn<Operation>("operation");
    for (const auto& [name, operation] : operations())
        QTest::newRow(name) << operation;
}

void TestWriterLinkFailures::operationsFailWithoutLink() {
    QFETCH(Operation, operation);
    WriterLink link(
        QStringLiteral("velisar_test_nobody_%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(!operation(link));
    QVERIFY(!link.attach());
    QVERIFY(!operation(link));
}

void TestWriterLinkFailures::writerKilledBetweenCalls() {
    HeadlessWriter writer;
    QVERIFY(writer.start());
    WriterTestDocument document(writer.pipeName());
    document.build({QStringLiteral("نص فيه كلمة")});
    QVERIFY(document.select(QStringLiteral("كلمة")));
    WriterLink link(writer.pipeName(), kTestCallLimit);
    QVERIFY(link.attach());
    QCOMPARE(link.selectionBounds(), SelectionBounds({7, 11}));
    QVERIFY(link.takeSelectionRange());

    // Between the lookup and the double click, Writer dies.
    const LogCapture log("velisar.", QStringLiteral("velisar.link.info=true"));
    writer.kill();
    for (const auto& [name, operation] : operations()) {
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(!operation(link), name);
        QVERIFY2(clock.elapsed() < 1000, name);
    }
    QVERIFY(!link.isAttached());
    // Said once, by the first call that learnt it.
    if (!LogCapture::environmentSetsRules())
        QCOMPARE(log.messages().filter(QStringLiteral("Writer is gone")).size(), 1);
    // Its pipe is gone with it: a new lookup finds no Writer.
    QVERIFY(!link.attach());
}

void TestWriterLinkFailures::frozenWriterCostsOneCallLimit() {
    HeadlessWriter writer;
    QVERIFY(writer.start());
    WriterLink link(writer.pipeName(), std::chrono::milliseconds(500));
    QVERIFY(link.attach());
    QVERIFY(link.identity());

    writer.freeze();
    const auto thaw = qScopeGuard([&] { writer.unfreeze(); });
    const LogCapture log("velisar.", QStringLiteral("velisar.link.info=true"));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!link.identity());
    const qint64 firstCall = clock.elapsed();
    clock.restart();
    QVERIFY(!link.documentCount());
    const qint64 nextCall = clock.elapsed();
    qInfo("frozen Writer: the first call failed after %lld ms, the next after %lld ms", firstCall,
          nextCall);
    QVERIFY(firstCall >= 500 && firstCall < 3000);
    QVERIFY(nextCall < 100);
    QVERIFY(!link.isAttached());
    if (!LogCapture::environmentSetsRules())
        QCOMPARE(log.messages(),
                 QStringList(QStringLiteral("velisar.link: identity: Writer did not answer within "
                                            "500 ms; the connection is broken until the next "
                                            "attach")));

    // Once it answers again, a new lookup attaches.
    writer.unfreeze();
    QVERIFY(link.attach());
    QVERIFY(link.identity());
}

namespace {

// What the far end of a pipe does with the connection it accepts.
enum class PipeEnd {
    AtOnce,            // closes it without a word
    AfterFirstRequest, // waits for the link's first bytes, then closes it
    AfterNonsense,     // answers the first bytes with a message no office sends
};

// A socket at a pipe's path that accepts connections, each in turn, and
// ends them as told: an office that quits, or something else that listens
// there, while the link sets its connection up.
class EndingPipe {
public:
    EndingPipe(const QString& pipeName, PipeEnd end) : path_(pipeSocketPath(pipeName)), end_(end) {
        listening_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path_);
        if (listening_ < 0 || size_t(name.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        if (bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(listening_, 4) != 0)
            return;
        listens_ = true;
        acceptor_ = std::thread([this] { serve(); });
    }
    ~EndingPipe() {
        if (listening_ >= 0) {
            shutdown(listening_, SHUT_RDWR); // wakes the blocked accept
            if (acceptor_.joinable())
                acceptor_.join();
            close(listening_);
        }
        if (listens_)
            QFile::remove(path_);
    }
    EndingPipe(const EndingPipe&) = delete;
    EndingPipe& operator=(const EndingPipe&) = delete;

    bool listens() const { return listens_; }

private:
    void serve() {
        for (;;) {
            const int connection = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                return;
            if (end_ != PipeEnd::AtOnce) {
                // The link speaks first; a minute is far more than it takes.
                pollfd readable = {connection, POLLIN, 0};
                char request[256];
                if (poll(&readable, 1, 60000) == 1)
                    (void)!read(connection, request, sizeof request);
            }
            if (end_ == PipeEnd::AfterNonsense) {
                // A block header announcing one message of 16 bytes, and
                // 16 bytes that are no message.
                const unsigned char nonsense[24] = {0,    0,    0,    16,   0,    0,    0,    1,
                                                    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                                    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
                (void)!write(connection, nonsense, sizeof nonsense);
            }
            close(connection);
        }
    }

    const QString path_;
    const PipeEnd end_;
    int listening_ = -1;
    bool listens_ = false;
    std::thread acceptor_;
};

} // namespace

Q_DECLARE_METATYPE(PipeEnd)

void TestWriterLinkFailures::connectionEndingDuringSetUpIsNoWriter_data() {
    QTest::addColumn<PipeEnd>("end");
    QTest::addColumn<QString>("reason"); // empty: any reason but the call limit
    const QString ended = QStringLiteral("the connection ended while it was being set up");
    QTest::newRow("closed at once") << PipeEnd::AtOnce << ended;
    QTest::newRow("closed after the first request") << PipeEnd::AfterFirstRequest << ended;
    QTest::newRow("answered with nonsense") << PipeEnd::AfterNonsense << QString();
}

// A connection that ends while the link sets it up is no Writer, however
// far the set-up got and whatever came over the pipe before the end: attach
// says so at once, without waiting for the call limit, every later call
// fails, and the next attach tries afresh.
void TestWriterLinkFailures::connectionEndingDuringSetUpIsNoWriter() {
    QFETCH(PipeEnd, end);
    QFETCH(QString, reason);
    const QString pipe = QStringLiteral("velisar_test_ending_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(int(end));
    const EndingPipe ending(pipe, end);
    QVERIFY(ending.listens());

    const LogCapture log("velisar.", QStringLiteral("velisar.link.info=true"));
    WriterLink link(pipe, kTestCallLimit);
    for (int attempt = 0; attempt < 3; ++attempt) {
        QVERIFY(!link.attach());
        QVERIFY(!link.isAttached());
        QVERIFY(!link.identity());
        QVERIFY(!link.selectedText());
    }
    if (LogCapture::environmentSetsRules())
        return;
    const QString prefix = QStringLiteral("velisar.link: no Writer on the pipe %1: ").arg(pipe);
    const QStringList messages = log.messages();
    QCOMPARE(messages.size(), 3);
    for (const QString& message : messages) {
        QVERIFY2(message.startsWith(prefix), qPrintable(message));
        const QString said = message.mid(prefix.size());
        if (reason.isEmpty())
            QVERIFY2(!said.contains(QLatin1String("did not answer")), qPrintable(message));
        else
            QCOMPARE(said, reason);
    }
}

QTEST_GUILESS_MAIN(TestWriterLinkFailures)
#include "test_writer_link_failures.moc"
