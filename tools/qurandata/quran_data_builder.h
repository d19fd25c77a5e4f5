#pragma once

#include <QString>
#include <QStringList>

namespace qurandata {

struct BuildOptions {
    QString sourceFolder; // holds qurantext-simple.def and quran.sty
    QString outputFolder; // the programs' folder
    QString tafsir1File;  // "sura|aya|text" lines; empty for none
    QString tafsir2File;
};

struct BuildReport {
    bool ok = false;
    QString error;
    QStringList replaced; // data files whose content changed
    // After a failure that left some data files new and the others old (the
    // old ones could not all be put back): which are which. Both empty when
    // the data files are as they were.
    QStringList leftNew;
    QStringList leftOld;
};

inline constexpr const char* kVerseRecordFileName = "qor";
inline constexpr const char* kVocalisedFinderFileName = "VelisarT.KRD";
inline constexpr const char* kPlainFinderFileName = "Velisar.KRD";

// Builds "qor", "VelisarT.KRD" and "Velisar.KRD". Any fault in the inputs
// leaves the existing data files as they were; so does a failure to write
// them, unless even putting the old files back failed, which the report
// then tells file by file.
BuildReport buildQuranData(const BuildOptions& options);

// What the user is told when the build failed: why, and the state the data
// files are in; one line each.
QStringList failureLines(const BuildReport& report);

} // namespace qurandata
