#include "orvanta/store/verse_record_reader.h"

#include "common/cp1256.h"

#include <algorithm>

namespace orvanta {

namespace {

// A scan reads some 50000 lines: they are cut out of large chunks of the
// file, and most are decoded straight from there without a copy.
constexpr qsizetype kChunkSize = 64 * 1024;

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

bool VerseRecordReader::open(const QString& path) {
    close();
    file_.setFileName(path);
    return file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool VerseRecordReader::readChunk() {
    chunk_.resize(kChunkSize);
    const qint64 got = file_.read(chunk_.data(), kChunkSize);
    chunk_.resize(got > 0 ? got : 0);
    pos_ = 0;
    return got > 0;
}

bool VerseRecordReader::readLine(QString& line) {
    if (!file_.isOpen())
        return false;
    if (pos_ == chunk_.size() && !readChunk())
        return false;
    // The LF of a CR LF that ended the last line.
    if (skipLineFeed_) {
        skipLineFeed_ = false;
        if (chunk_[pos_] == '\n' && ++pos_ == chunk_.size() && !readChunk())
            return false;
    }
    partial_.clear();
    for (;;) {
        const char* data = chunk_.constData();
        const char* from = data + pos_;
        const char* to = data + chunk_.size();
        const char* lineEnd = std::find_if(from, to, isLineBreak);
        if (lineEnd != to) {
            pos_ = lineEnd - data + 1;
            skipLineFeed_ = *lineEnd == '\r';
            const QByteArrayView bytes(from, lineEnd - from);
            if (partial_.isEmpty()) {
                line = common::cp1256::decode(bytes);
            } else {
                partial_ += bytes;
                line = common::cp1256::decode(partial_);
            }
            return true;
        }
        partial_.append(from, to - from);
        if (!readChunk()) {
            // The last line, without a line end.
            line = common::cp1256::decode(partial_);
            return true;
        }
    }
}

bool VerseRecordReader::next(VerseRecord& record) {
    for (;;) {
        VerseRecord next;
        bool blank = true;
        for (int i = 0; i < VerseRecord::kLineCount; ++i) {
            if (!readLine(next.line(i)))
                return false;
            blank = blank && next.line(i).isEmpty();
        }
        // Blank lines after the last record are padding, not a verse.
        if (!blank) {
            record = std::move(next);
            return true;
        }
    }
}

bool VerseRecordReader::nextWithId(const QString& id, VerseRecord& record) {
    VerseRecord candidate;
    while (next(candidate)) {
        if (candidate.VerseId == id) {
            record = std::move(candidate);
            return true;
        }
    }
    return false;
}

void VerseRecordReader::close() {
    if (file_.isOpen())
        file_.close();
    chunk_.clear();
    pos_ = 0;
    skipLineFeed_ = false;
}

} // namespace orvanta
