/*
 * Runs the build as a chain of steps, each stopping at the first error: read the source, read any
 * tafsir files against its verse counts, assemble the verses, then write the three files together
 * through writeFileSet. Only the last step can change the output folder, so an earlier failure
 * leaves it untouched. failureLines turns the resulting report into the lines the user reads.
 */
#include "tools/qurandata/quran_data_builder.h"

#include "tools/qurandata/atomic_file_set.h"
#include "tools/qurandata/data_files.h"
#include "tools/qurandata/quran_source.h"
#include "tools/qurandata/tafsir_file.h"

namespace qurandata {

BuildReport buildQuranData(const BuildOptions& options) {
    BuildReport report;
    const auto source = readQuranSource(options.sourceFolder, &report.error);
    if (!source)
        return report;

    // Slot 0 feeds Tafsir1 and slot 1 feeds Tafsir2; an empty slot gives each verse an empty
    // tafsir line.
    std::vector<QString> tafsir[2];
    const QString tafsirFiles[2] = {options.tafsir1File, options.tafsir2File};
    for (int i = 0; i < 2; ++i) {
        if (tafsirFiles[i].isEmpty())
            continue;
        TafsirFile file = readTafsirFile(tafsirFiles[i], source->surahVerseCounts);
        if (file.error) {
            report.error = file.error->message();
            return report;
        }
        tafsir[i] = std::move(file.texts);
    }

    const auto verses = assembleVerses(*source, tafsir[0], tafsir[1], &report.error);
    if (!verses)
        return report;

    const QList<NamedContent> files = {
        {QLatin1String(kVerseRecordFileName), verseRecordFile(*verses)},
        {QLatin1String(kVocalisedFinderFileName), finderFile(*verses, true)},
        {QLatin1String(kPlainFinderFileName), finderFile(*verses, false)},
    };
    FileSetOutcome written = writeFileSet(options.outputFolder, files);
    report.ok = written.written;
    report.error = written.error;
    report.replaced = written.replaced;
    report.leftNew = written.leftNew;
    report.leftOld = written.leftOld;
    return report;
}

QStringList failureLines(const BuildReport& report) {
    const QString comma = QStringLiteral(", ");
    // An empty leftNew means no file was left holding new content, so the folder is as it was.
    if (report.leftNew.isEmpty())
        return {report.error, QStringLiteral("the data files were left as they were")};
    return {report.error,
            QStringLiteral("the data files do not match: %1 new, %2 old; run the same command "
                           "again to make them whole")
                .arg(report.leftNew.join(comma), report.leftOld.join(comma))};
}

} // namespace qurandata
