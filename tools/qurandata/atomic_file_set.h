#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace qurandata {

struct NamedContent {
    QString name;
    QByteArray content;
};

// Puts a file in another's place in one step, as rename(2) does, and says
// why when it cannot.
using RenameFile = std::function<bool(const QString& from, const QString& to, QString* error)>;
bool renameFile(const QString& from, const QString& to, QString* error);

struct FileSetOutcome {
    bool written = false;
    QStringList replaced; // when written: the files whose content changed
    QString error;        // when not: why, and what became of the files

    // When not written and the old files could not all be put back: the
    // files that hold the new content and those that hold the old one (or
    // are still absent). Both empty when the folder is as it was.
    QStringList leftNew;
    QStringList leftOld;
};

// Writes files into a folder so that either all of them are replaced or none
// is. Every new content goes to a temporary file first and every file about
// to be replaced is kept aside under a second name; only then are the new
// files renamed over the old ones, and if one of those renames fails, the
// files already replaced get their old content back. A file whose content is
// already the same is not touched, so a re-run changes nothing. The renames
// go through rename, which tests replace to make one of them fail.
FileSetOutcome writeFileSet(const QString& folder, const QList<NamedContent>& files,
                            const RenameFile& rename = renameFile);

} // namespace qurandata
