/*
 * Runs the test document in a separate helper process and talks to it in line-delimited JSON over
 * the helper's standard input and output. Each operation writes one compact JSON object with an
 * "op" field and the operation's arguments, then blocks for one reply line holding either "value"
 * or "error". The constructor starts the helper with the pipe name and waits for its first reply,
 * which means the document is open; the destructor asks for "close", closes the helper's input and
 * waits for it to exit. Calls never overlap: each request waits for its answer.
 */
#include "writer_test_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <stdexcept>

namespace velisar {

namespace {

// Far above any operation, even on a loaded machine under the sanitizers;
// the helper bounds each call into the office at a minute itself.
constexpr int kAnswerLimitMs = 120000;

// Turns the enum into the name sent in the request's "script" field.
QString scriptName(WriterTestDocument::Script script) {
    return script == WriterTestDocument::Script::Complex ? QStringLiteral("complex")
                                                         : QStringLiteral("western");
}

} // namespace

struct WriterTestDocument::Helper {
    QProcess process;

    // The helper's next answer line, parsed; throws when there is none.
    QJsonValue answer() {
        // readLine needs a whole line, and waitForReadyRead may return with only part of one,
        // hence the loop; each wait gets up to 120000 ms, so a reply arriving in pieces can take
        // longer in total.
        while (!process.canReadLine())
            if (!process.waitForReadyRead(kAnswerLimitMs))
                throw std::runtime_error("the test document's helper did not answer: " +
                                         process.errorString().toStdString());
        // A line that is no JSON object yields an empty object, which has no "error" and gives a
        // null value.
        const QJsonObject reply = QJsonDocument::fromJson(process.readLine()).object();
        if (reply.contains(QLatin1String("error"))) {
            const QString why = reply[QLatin1String("error")].toString();
            // QtTest reports an exception without its text: say it here.
            qWarning("test document: %s", qPrintable(why));
            throw std::runtime_error(why.toStdString());
        }
        // Operations with no result give a null value, which toString and toBool turn into an
        // empty string and false.
        return reply[QLatin1String("value")];
    }

    QJsonValue call(const QString& op, QJsonObject request = {}) {
        request[QLatin1String("op")] = op;
        // Compact JSON holds no newline, so the added '\n' marks the end of exactly one request.
        process.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
        return answer();
    }
};

WriterTestDocument::WriterTestDocument(const QString& pipeName)
    : helper_(std::make_unique<Helper>()) {
    // The helper's standard error reaches the test's; its standard output carries only the
    // replies.
    helper_->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper_->process.start(QStringLiteral(WRITER_TEST_DOCUMENT_HELPER), {pipeName});
    if (!helper_->process.waitForStarted(kAnswerLimitMs))
        throw std::runtime_error("the test document's helper did not start: " +
                                 helper_->process.errorString().toStdString());
    // The value is ignored; an "error" reply throws from here.
    helper_->answer(); // the document is open
}

WriterTestDocument::~WriterTestDocument() {
    try {
        // answer() throws std::runtime_error, so this catch also covers a helper that died or
        // stopped answering.
        helper_->call(QStringLiteral("close"));
    } catch (const std::exception&) {
        // The office may be gone: a test killed it.
    }
    // Closing the input lets the helper see the end of its requests.
    helper_->process.closeWriteChannel();
    // If the helper has not exited in time it is killed, and the second wait collects it.
    if (!helper_->process.waitForFinished(kAnswerLimitMs))
        helper_->process.kill();
    helper_->process.waitForFinished(kAnswerLimitMs);
}

void WriterTestDocument::build(const QStringList& paragraphs, const QStringList& cells) {
    // cells is always sent, as an empty array by default.
    helper_->call(QStringLiteral("build"),
                  {{QStringLiteral("paragraphs"), QJsonArray::fromStringList(paragraphs)},
                   {QStringLiteral("cells"), QJsonArray::fromStringList(cells)}});
}

QString WriterTestDocument::bodyText() const {
    return helper_->call(QStringLiteral("bodyText")).toString();
}

QString WriterTestDocument::cellText(const QString& cell) const {
    return helper_->call(QStringLiteral("cellText"), {{QStringLiteral("cell"), cell}}).toString();
}

bool WriterTestDocument::select(const QString& text) {
    return helper_->call(QStringLiteral("select"), {{QStringLiteral("text"), text}}).toBool();
}

void WriterTestDocument::selectNothing() {
    helper_->call(QStringLiteral("selectNothing"));
}

void WriterTestDocument::setFont(const QString& text, Script script, const QString& name,
                                 double size) {
    helper_->call(QStringLiteral("setFont"), {{QStringLiteral("text"), text},
                                              {QStringLiteral("script"), scriptName(script)},
                                              {QStringLiteral("name"), name},
                                              {QStringLiteral("size"), size}});
}

QString WriterTestDocument::fontName(const QString& text, Script script) const {
    return helper_
        ->call(QStringLiteral("fontName"),
               {{QStringLiteral("text"), text}, {QStringLiteral("script"), scriptName(script)}})
        .toString();
}

double WriterTestDocument::fontSize(const QString& text, Script script) const {
    return helper_
        ->call(QStringLiteral("fontSize"),
               {{QStringLiteral("text"), text}, {QStringLiteral("script"), scriptName(script)}})
        .toDouble();
}

void WriterTestDocument::openAnother() {
    helper_->call(QStringLiteral("openAnother"));
}

void WriterTestDocument::closeFirst() {
    helper_->call(QStringLiteral("closeFirst"));
}

void WriterTestDocument::close() {
    helper_->call(QStringLiteral("close"));
}

} // namespace velisar
