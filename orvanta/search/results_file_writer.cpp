#include "orvanta/search/results_file_writer.h"

#include "common/cp1256.h"
#include "orvanta/store/user_files.h"

#include <algorithm>

namespace orvanta {

namespace {

// Bytes gathered before each write: one system call for many records.
constexpr qsizetype kWriteChunk = 64 * 1024;

} // namespace

bool ResultsFileWriter::open(const QString& path) {
    pending_.clear();
    pending_.reserve(kWriteChunk + 4096);
    file_.setFileName(path);
    // Unbuffered, so every failed or short write shows in its result at
    // once; buffered, a failure at the final flush can go unnoticed.
    ok_ = makeFolderFor(path) && file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return ok_;
}

bool ResultsFileWriter::append(const VerseRecord& record) {
    if (!ok_)
        return false;
    for (int i = 0; i < VerseRecord::kLineCount; ++i) {
        pending_ += common::cp1256::encode(record.line(i));
        pending_ += "\r\n";
    }
    if (pending_.size() >= kWriteChunk)
        return flush();
    return true;
}

bool ResultsFileWriter::append(const VerseRecordLines& lines) {
    if (!ok_)
        return false;
    // A record is sixteen pieces: the buffer grows once for all of them.
    qsizetype size = 0;
    for (const QByteArrayView line : lines.line)
        size += line.size() + 2;
    const qsizetype at = pending_.size();
    pending_.resize(at + size);
    char* out = pending_.data() + at;
    for (const QByteArrayView line : lines.line) {
        out = std::copy(line.begin(), line.end(), out);
        *out++ = '\r';
        *out++ = '\n';
    }
    if (pending_.size() >= kWriteChunk)
        return flush();
    return true;
}

bool ResultsFileWriter::flush() {
    if (ok_ && !pending_.isEmpty())
        ok_ = file_.write(pending_) == pending_.size();
    // Emptied but kept: the next records fill the same memory.
    pending_.resize(0);
    return ok_;
}

bool ResultsFileWriter::commit() {
    if (!file_.isOpen())
        return false;
    if (!flush()) {
        cancel();
        return false;
    }
    ok_ = file_.commit();
    return ok_;
}

void ResultsFileWriter::cancel() {
    pending_.clear();
    ok_ = false;
    if (file_.isOpen()) {
        file_.cancelWriting();
        file_.commit(); // with writing cancelled, this only drops the new file
    }
}

} // namespace orvanta
