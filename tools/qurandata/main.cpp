// qurandata: builds the programs' data files.
//   qurandata --source DIR --out DIR [--tafsir1 FILE] [--tafsir2 FILE]

#include "tools/qurandata/quran_data_builder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace qurandata;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qurandata"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds qor, VelisarT.KRD and Velisar.KRD from the texlive quran package "
                       "and, optionally, two tafsir files in sura|aya|text lines."));
    parser.addHelpOption();
    // Each option takes a value; the third argument is the name the help text gives that value.
    const QCommandLineOption source(
        QStringLiteral("source"), QStringLiteral("Folder with qurantext-simple.def and quran.sty."),
        QStringLiteral("dir"));
    const QCommandLineOption out(QStringLiteral("out"),
                                 QStringLiteral("The programs' folder to write into."),
                                 QStringLiteral("dir"));
    const QCommandLineOption tafsir1(QStringLiteral("tafsir1"),
                                     QStringLiteral("Tafsir al-Jalalayn, sura|aya|text lines."),
                                     QStringLiteral("file"));
    const QCommandLineOption tafsir2(QStringLiteral("tafsir2"),
                                     QStringLiteral("Tafsir al-Muyassar, sura|aya|text lines."),
                                     QStringLiteral("file"));
    parser.addOptions({source, out, tafsir1, tafsir2});
    // process() answers --help and refuses unknown options itself, exiting before the checks below
    // run.
    parser.process(app);

    QTextStream err(stderr);
    // The exit codes are 2 for a missing required option, 1 for a failed build and 0 otherwise.
    if (!parser.isSet(source) || !parser.isSet(out)) {
        err << "qurandata: --source and --out are required\n";
        return 2;
    }

    // An unset tafsir option yields an empty string, which buildQuranData takes to mean no tafsir
    // file.
    const BuildReport report = buildQuranData(
        {parser.value(source), parser.value(out), parser.value(tafsir1), parser.value(tafsir2)});
    if (!report.ok) {
        // Each failure line gets the program's prefix: first the cause, then whether the data
        // files were left as they were or mixed.
        for (const QString& line : failureLines(report))
            err << "qurandata: " << line << '\n';
        return 1;
    }
    QTextStream outStream(stdout);
    // An empty replaced list means every file already held the built content, so none was written.
    if (report.replaced.isEmpty())
        outStream << "qurandata: the data files are up to date\n";
    else
        outStream << "qurandata: wrote " << report.replaced.join(QStringLiteral(", ")) << '\n';
    return 0;
}
