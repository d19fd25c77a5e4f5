#pragma once

#include "orvanta/store/verse_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The two result lists of the results window as the results file gives
// them: entry n of each describes record n of the file.

namespace orvanta {

// A search's entries, kept as the file's bytes and made into text only when
// a list asks for one: a list shows a screenful of thousands.
class ResultEntries {
public:
    qsizetype size() const { return qsizetype(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    // List1's entry: the surah name, " :آية ", the verse number.
    QString text(qsizetype n) const;
    // List2's entry: the hit's VerseId.
    QString verseId(qsizetype n) const;
    QStringList texts() const { return all(&ResultEntries::text); }
    QStringList verseIds() const { return all(&ResultEntries::verseId); }

    // Adds an entry; the numbers are in the verse file's code page.
    void append(const QString& surahName, QByteArrayView ayahNo, QByteArrayView verseId);
    void append(const ResultEntries& more);

private:
    QStringList all(QString (ResultEntries::*entry)(qsizetype) const) const;

    struct Entry {
        qsizetype surahName; // in surahNames_
        qsizetype ayahNoAt;  // in bytes_; the VerseId follows it
        qsizetype ayahNoSize;
        qsizetype verseIdSize;
    };
    QStringList surahNames_;
    QByteArray bytes_;
    std::vector<Entry> entries_;
};

// The visible list's entry for a hit. Looks up the record's surah with
// LoadSurahInfo, so SurahInfo describes it afterwards.
QString resultEntryText(const VerseRecord& record);

// Reads the results file front to back into the lists' entries. A file that
// cannot be read gives no entries.
ResultEntries readResultEntries(const QString& resultsFile);

// The hit with this VerseId (compared as whole text), read afresh from the
// results file: the last such record when there are several, none when there
// is none or the file cannot be read.
std::optional<VerseRecord> findResult(const QString& resultsFile, const QString& verseId);

// The verse as the results window shows it: " {", the text, " }", the surah
// name and the verse number, with nothing between them.
QString shownVerseText(const VerseRecord& record, const QString& surahName);

} // namespace orvanta
