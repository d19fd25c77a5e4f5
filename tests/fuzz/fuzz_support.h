#pragma once

// What every fuzz target shares: Qt started once per process, one scratch
// folder for the files a target writes, the check that turns a broken
// property into a crash libFuzzer keeps, and plain readings of the inputs
// that the targets compare the project's readers with.

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <utility>

// A property the input broke: abort, so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

// Qt's file and codec services need an application object; one per process.
// Nothing may reach the real user's files, so the user folders are those of
// test mode.
inline void startQt(char* program) {
    static int argc = 1;
    static char* argv[] = {program, nullptr};
    static QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
}

// A folder of this process for the files the target writes; removed when
// the process ends normally. In memory where the system has such a folder:
// the results and font files are synced to disk on every save, which on a
// disk costs more than the rest of an execution.
inline QString scratchPath(const QString& name) {
    static const QString memory = QStringLiteral("/dev/shm");
    static QTemporaryDir dir(QFileInfo(memory).isWritable()
                                 ? memory + QStringLiteral("/fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "no scratch folder\n");
        std::abort();
    }
    return dir.filePath(name);
}

inline void writeFile(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The input up to its first line feed, and what follows it. Without a line
// feed the whole input is the first part.
inline std::pair<QByteArrayView, QByteArrayView> splitFirstLine(QByteArrayView input) {
    const qsizetype end = input.indexOf('\n');
    if (end < 0)
        return {input, {}};
    return {input.first(end), input.sliced(end + 1)};
}

// The lines of a data file: CR LF, LF and a CR alone each end a line; a
// break at the very end starts no further line.
inline QList<QByteArray> plainLines(QByteArrayView bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.sliced(start, i - start).toByteArray());
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.sliced(start).toByteArray());
    return lines;
}

// The verse records of a file, as lines of bytes: groups of eight lines
// from the first line on; a group of blank lines only is padding, and a
// group cut short by the end of the file is no record.
inline QList<QList<QByteArray>> plainRecords(QByteArrayView bytes) {
    const QList<QByteArray> lines = plainLines(bytes);
    QList<QList<QByteArray>> records;
    for (qsizetype first = 0; first + 8 <= lines.size(); first += 8) {
        const QList<QByteArray> record = lines.mid(first, 8);
        bool blank = true;
        for (const QByteArray& line : record)
            blank = blank && line.isEmpty();
        if (!blank)
            records.append(record);
    }
    return records;
}

} // namespace fuzz
