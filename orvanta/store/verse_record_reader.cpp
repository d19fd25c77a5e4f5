#include "orvanta/store/verse_record_reader.h"

#include "common/cp1256.h"

#include <algorithm>
#include <cstring>

namespace orvanta {

namespace {

// A scan reads some 50000 lines: they are cut out of large reads of the file
// and handed on in place, so that a search decodes only what it looks at.
constexpr qsizetype kChunkSize = 64 * 1024;

// Lines this short are looked through byte by byte: most of a record's
// lines are a number of a few digits or empty, where calling the library
// costs more than the looking.
constexpr qsizetype kShortLine = 16;

// The first CR or LF in [from, to), or to. The verse file's lines end with
// CR LF, so beyond the first few bytes the LF is looked for first and the CR
// only before it, both at the library's speed.
const char* findLineBreak(const char* from, const char* to) {
    const char* const shortEnd = to - from > kShortLine ? from + kShortLine : to;
    for (; from < shortEnd; ++from)
        if (*from == '\n' || *from == '\r')
            return from;
    if (from == to)
        return to;
    const void* lf = std::memchr(from, '\n', size_t(to - from));
    const char* limit = lf ? static_cast<const char*>(lf) : to;
    const void* cr = std::memchr(from, '\r', size_t(limit - from));
    return cr ? static_cast<const char*>(cr) : limit;
}

bool isBlank(const VerseRecordLines& lines) {
    return std::all_of(std::begin(lines.line), std::end(lines.line),
                       [](QByteArrayView line) { return line.isEmpty(); });
}

} // namespace

bool VerseRecordReader::open(const QString& path) {
    close();
    file_.setFileName(path);
    return file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool VerseRecordReader::readMore() {
    if (atEnd_ || !file_.isOpen()) {
        atEnd_ = true;
        return false;
    }
    // What is left unread moves to the front; a record longer than the
    // buffer makes it grow.
    const qsizetype kept = buffer_.size() - pos_;
    if (pos_ > 0 && kept > 0)
        std::memmove(buffer_.data(), buffer_.constData() + pos_, size_t(kept));
    pos_ = 0;
    const qsizetype room = std::max(kChunkSize, kept);
    buffer_.resize(kept + room);
    const qint64 got = file_.read(buffer_.data() + kept, room);
    buffer_.resize(kept + (got > 0 ? got : 0));
    if (got <= 0)
        atEnd_ = true;
    return got > 0;
}

bool VerseRecordReader::cutRecord(VerseRecordLines& lines) {
    const char* const data = buffer_.constData();
    const char* const end = data + buffer_.size();
    const char* p = data + pos_;
    bool skipLineFeed = skipLineFeed_;
    for (int i = 0; i < VerseRecord::kLineCount; ++i) {
        // The LF of a CR LF that ended the line before.
        if (skipLineFeed) {
            if (p == end && !atEnd_)
                return false;
            if (p != end && *p == '\n')
                ++p;
            skipLineFeed = false;
        }
        const char* lineEnd = findLineBreak(p, end);
        if (lineEnd == end) {
            // The file's last line may lack a line end; at the end of the
            // file nothing at all is no line.
            if (!atEnd_ || p == end)
                return false;
            lines.line[i] = QByteArrayView(p, end - p);
            p = end;
            continue;
        }
        lines.line[i] = QByteArrayView(p, lineEnd - p);
        skipLineFeed = *lineEnd == '\r';
        p = lineEnd + 1;
    }
    pos_ = p - data;
    skipLineFeed_ = skipLineFeed;
    return true;
}

bool VerseRecordReader::nextLines(VerseRecordLines& lines) {
    for (;;) {
        if (cutRecord(lines)) {
            // Blank lines after the last record are padding, not a verse.
            if (!isBlank(lines))
                return true;
            continue;
        }
        // At the end of the file the last cut has been tried with the file's
        // last line allowed to lack its line end.
        if (atEnd_)
            return false;
        readMore();
    }
}

bool VerseRecordReader::next(VerseRecord& record) {
    VerseRecordLines lines;
    if (!nextLines(lines))
        return false;
    for (int i = 0; i < VerseRecord::kLineCount; ++i)
        record.line(i) = common::cp1256::decode(lines.line[i]);
    return true;
}

bool VerseRecordReader::nextWithId(const QString& id, VerseRecord& record) {
    // The ids are compared in the file's code page, so that the reader decodes
    // nothing but the record looked for; the code page gives every byte a
    // character of its own, so equal bytes are equal text. An id the code
    // page cannot carry is compared as text.
    bool lossless = false;
    const QByteArray encodedId = common::cp1256::encode(id, &lossless);
    VerseRecordLines lines;
    while (nextLines(lines)) {
        if (lossless ? lines.line[0] == encodedId : common::cp1256::decode(lines.line[0]) == id) {
            for (int i = 0; i < VerseRecord::kLineCount; ++i)
                record.line(i) = common::cp1256::decode(lines.line[i]);
            return true;
        }
    }
    return false;
}

void VerseRecordReader::close() {
    if (file_.isOpen())
        file_.close();
    buffer_.clear();
    pos_ = 0;
    atEnd_ = false;
    skipLineFeed_ = false;
}

} // namespace orvanta
