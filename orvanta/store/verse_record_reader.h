#pragma once

#include "orvanta/store/verse_record.h"

#include <QFile>

// Reads a file of verse records front to back. Each scan has a reader of its
// own, with its own file handle, so scans never share a read position.
// A line ends with CR LF, LF or a CR alone, so no line holds either.

namespace orvanta {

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

    // Reads on to the next record whose VerseId equals id, letter for
    // letter ("7" and "07" are different keys); false at the end of the file.
    bool nextWithId(const QString& id, VerseRecord& record);

    void close();

private:
    bool readLine(QString& line);
    bool readChunk();

    QFile file_;
    QByteArray chunk_;          // the part of the file being read
    qsizetype pos_ = 0;         // the next byte of chunk_
    QByteArray partial_;        // the start of a line that runs past chunk_
    bool skipLineFeed_ = false; // the last line ended with CR
};

} // namespace orvanta
