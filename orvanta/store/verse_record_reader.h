#pragma once

#include "orvanta/store/verse_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>

// Reads a file of verse records front to back. Each scan has a reader of its
// own, with its own file handle, so scans never share a read position.
// A line ends with CR LF, LF or a CR alone, so no line holds either.

namespace orvanta {

// One record's eight lines as the file holds them, code page 1256, in the
// order of VerseRecord's fields.
struct VerseRecordLines {
    QByteArrayView line[VerseRecord::kLineCount];

    QByteArrayView AyahText() const { return line[4]; }
    QByteArrayView JuzNo() const { return line[5]; }
};

class VerseRecordReader {
public:
    VerseRecordReader() = default;
    ~VerseRecordReader() { close(); }
    VerseRecordReader(const VerseRecordReader&) = delete;
    VerseRecordReader& operator=(const VerseRecordReader&) = delete;

    // Opens the file read-only; false when it cannot be opened.
    bool open(const QString& path);

    // The next complete record; false at the end of the file. A final record
    // cut short is never delivered.
    bool next(VerseRecord& record);

    // The same record undecoded, for a scan that looks at a few of its lines
    // only. The lines stay valid until the next call on this reader.
    bool nextLines(VerseRecordLines& lines);

    // Reads on to the next record whose VerseId equals id, letter for
    // letter ("7" and "07" are different keys); false at the end of the file.
    bool nextWithId(const QString& id, VerseRecord& record);

    void close();

private:
    // Cuts the eight lines of one record out of the bytes read so far;
    // false when they do not hold all of it yet.
    bool cutRecord(VerseRecordLines& lines);
    // Reads more of the file behind what is left unread; false at its end.
    bool readMore();

    QFile file_;
    QByteArray buffer_;         // bytes read from the file
    qsizetype pos_ = 0;         // the first byte of buffer_ not yet delivered
    bool atEnd_ = false;        // the file holds nothing beyond buffer_
    bool skipLineFeed_ = false; // the last line ended with CR
};

} // namespace orvanta
