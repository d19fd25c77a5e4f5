#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <atomic>

// Records, while it lives, the messages of the logging categories whose
// names start with prefix, as "category: text", from any thread; every
// other message goes on to the handler before it. With rules, it sets
// those filter rules for its lifetime. One at a time.
class LogCapture {
public:
    explicit LogCapture(QByteArray prefix, const QString& rules = {}) : prefix_(std::move(prefix)) {
        active_ = this;
        previous_ = qInstallMessageHandler(&LogCapture::handle);
        QLoggingCategory::setFilterRules(rules);
    }
    ~LogCapture() {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous_);
        active_ = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList messages() const {
        const QMutexLocker lock(&mutex_);
        return messages_;
    }
    // Whether the environment sets rules of its own, which win over a test's.
    static bool environmentSetsRules() {
        return qEnvironmentVariableIsSet("QT_LOGGING_RULES") ||
               qEnvironmentVariableIsSet("QT_LOGGING_CONF");
    }
    // Whether a recorded message contains text.
    bool contains(const QString& text) const {
        const QStringList all = messages();
        return std::any_of(all.begin(), all.end(),
                           [&](const QString& message) { return message.contains(text); });
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        LogCapture* capture = active_;
        if (capture && context.category &&
            QByteArray(context.category).startsWith(capture->prefix_)) {
            const QMutexLocker lock(&capture->mutex_);
            capture->messages_ << QString::fromUtf8(context.category) + QStringLiteral(": ") + text;
            return;
        }
        if (const QtMessageHandler previous = previous_)
            previous(type, context, text);
    }

    static inline std::atomic<LogCapture*> active_ = nullptr;
    static inline std::atomic<QtMessageHandler> previous_ = nullptr;
    QByteArray prefix_;
    mutable QMutex mutex_;
    QStringList messages_;
};
