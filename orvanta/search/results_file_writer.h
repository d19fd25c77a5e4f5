#pragma once

#include "orvanta/store/verse_record_reader.h"

#include <QByteArray>
#include <QSaveFile>

// Writes the hits of one search to the results file: each record's eight
// lines as they were read, code page 1256, CR LF after every line. The new
// file replaces the old one only when every byte of it has been written, so
// an older file is never left behind half overwritten, and a failed search
// can never be read back as if it were new.

namespace orvanta {

class ResultsFileWriter {
public:
    // Starts the new file beside the old one, making its folder if needed.
    // False when the folder or the file cannot be written.
    bool open(const QString& path);

    // False once anything failed to be written; later records are dropped.
    bool append(const VerseRecord& record);
    // The same for a record as the reader found it, its bytes unchanged.
    bool append(const VerseRecordLines& lines);

    // Puts the new file in place of the old one. False when anything failed;
    // the old file is then left as it was.
    bool commit();

    // Drops the new file; the old one stays.
    void cancel();

private:
    bool flush();

    QSaveFile file_;
    QByteArray pending_;
    bool ok_ = false;
};

} // namespace orvanta
