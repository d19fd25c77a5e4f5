// Prints how long a whole-Mushaf word search takes on the real data, wall
// clock and processor time, for two frequent words and a rare one: the
// engine alone, and through the search dialog and the results window under
// the offscreen platform, beside a plain scan of the same file doing the
// same work (see plainScan); then the same with two tafsirs of realistic
// length in a synthetic verse file; and the process's peak memory. Not a
// test: it only prints. With --glib the application runs on glib's event
// loop instead of the program's own, for comparison.

#include "common/cp1256.h"
#include "orvanta/search/find_dialog.h"
#include "orvanta/search/hit_list.h"
#include "orvanta/search/harakat.h"
#include "orvanta/search/results_window.h"
#include "orvanta/search/search_surface.h"
#include "orvanta/search/word_search.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/unix_event_loop_choice.h"
#include "orvanta/store/app_dir.h"
#include "orvanta/store/user_files.h"
#include "orvanta/store/verse_file.h"
#include "tests/orvanta/verse_files.h"
#include "tests/support/bench_figures.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace orvanta;

namespace {

constexpr int kRuns = 7;

// A surface that draws nothing: the engine's own cost.
class SilentSurface : public SearchSurface {
public:
    int hits = 0;
    void yieldToEvents() override {}
    void prepareWindows() override {}
    void DrawSearchProgress(int) override {}
    void showStatus(const QString&) override {}
    void showHitCount(int) override {}
    void clearLists() override {}
    void addHits(const ResultEntries& entries) override { hits = int(entries.size()); }
    void showFirstHit() override {}
    void restoreDialog() override {}
    void reportNotSaved(const QString&) override {}
};

template <typename F> Times medianTimesOf(F run) {
    return medianTimes(kRuns, [&] { return timeInProcess(run); });
}

Times engineAlone(const QString& word, const QString& verseFile, const QString& results,
                  int* hits) {
    SilentSurface surface;
    const Times ms = medianTimesOf([&] { runWordSearch({word}, surface, verseFile, results); });
    *hits = surface.hits;
    return ms;
}

Times throughWindows(const QString& word, int* hits) {
    ResultsWindow form1;
    form1.show();
    FindDialog* dialog = form1.showFindDialog();
    QApplication::processEvents();
    dialog->controls().Text1->setText(word);
    const Times ms = medianTimesOf([&] { dialog->search(); });
    *hits = form1.controls().List1->count();
    return ms;
}

// The baseline: a plain scan of the same file doing the same work, read
// afresh each time as the search reads it. It cuts the file into lines,
// takes every eighth from the fifth (the verse text), leaves out the bytes
// of the eight harakat and looks for the word's bytes in the code page of
// the file. It counts the verses holding the word.
Times plainScan(const QString& word, const QString& file, int* hits) {
    const QByteArray needle = common::cp1256::encode(word);
    std::array<bool, 256> haraka{};
    for (const QChar mark : QStringView(u"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652"))
        haraka[common::cp1256::code(mark)] = true;
    std::vector<char> bytes;
    std::vector<char> bare;
    return medianTimesOf([&] {
        *hits = 0;
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
        if (fd < 0)
            return;
        struct stat st {};
        ::fstat(fd, &st);
        bytes.resize(size_t(st.st_size));
        const ssize_t got = ::read(fd, bytes.data(), bytes.size());
        ::close(fd);
        const char* p = bytes.data();
        const char* const end = p + std::max<ssize_t>(got, 0);
        for (int line = 0; p < end; ++line) {
            const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            if (!lineEnd)
                lineEnd = end;
            if (line % 8 == 4) {
                bare.resize(size_t(lineEnd - p));
                char* out = bare.data();
                for (const char* c = p; c < lineEnd; ++c)
                    if (!haraka[static_cast<unsigned char>(*c)])
                        *out++ = *c;
                if (::memmem(bare.data(), size_t(out - bare.data()), needle.constData(),
                             size_t(needle.size())))
                    ++*hits;
            }
            p = lineEnd + 1;
        }
    });
}

// Tafsir-like text: words of the Mushaf itself, without marks, about as long
// as a tafsir of such a verse.
QString syntheticTafsir(const QStringList& words, int length) {
    QString text;
    while (text.size() < length)
        text += words[QRandomGenerator::global()->bounded(words.size())] + u' ';
    return text.trimmed();
}

QString writeSyntheticVerseFile(const QString& folder, qint64* bytes) {
    QList<VerseRecord> verses = readRecords(verseFilePath());
    QStringList words;
    for (const VerseRecord& v : verses)
        words += BareText(v.AyahText).split(u' ', Qt::SkipEmptyParts);
    const QString path = folder + QStringLiteral("/qor");
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    for (VerseRecord& r : verses) {
        // Al-Jalalayn runs about twice a verse's length, al-Muyassar three
        // times; never shorter than a short sentence.
        r.Tafsir1 = syntheticTafsir(words, std::max<int>(120, 2 * r.AyahText.size()));
        r.Tafsir2 = syntheticTafsir(words, std::max<int>(180, 3 * r.AyahText.size()));
        out.write(recordBytes(r));
    }
    *bytes = out.size();
    return path;
}

void measure(const char* title, const QString& verseFile, const QTemporaryDir& temp) {
    std::printf("\n%s (%s, %lld bytes)\n", title, qPrintable(verseFile),
                static_cast<long long>(QFile(verseFile).size()));
    std::printf("  %6s %-5s %10s %11s %9s %12s %13s  %s\n", "hits", "time", "engine ms",
                "windows ms", "scan ms", "engine/scan", "windows/scan", "word");
    for (const QString& word :
         {QStringLiteral("الله"), QStringLiteral("من"), QStringLiteral("زيتونة")}) {
        int engineHits = 0;
        int windowHits = 0;
        int scanHits = 0;
        const Times engine =
            engineAlone(word, verseFile, temp.filePath(QStringLiteral("find")), &engineHits);
        const Times windows = throughWindows(word, &windowHits);
        const Times scan = plainScan(word, verseFile, &scanHits);
        std::printf("  %6d %-5s %10.1f %11.1f %9.1f %11.1fx %12.1fx  %s\n", windowHits, "wall",
                    engine.wall, windows.wall, scan.wall, engine.wall / scan.wall,
                    windows.wall / scan.wall, qPrintable(word));
        std::printf("  %6s %-5s %10.1f %11.1f %9.1f %11.1fx %12.1fx\n", "", "cpu", engine.cpu,
                    windows.cpu, scan.cpu, engine.cpu / scan.cpu, windows.cpu / scan.cpu);
        if (engineHits != windowHits || engineHits != scanHits)
            std::printf("  !! not the same work: the engine listed %d hits, the windows %d, "
                        "the plain scan %d\n",
                        engineHits, windowHits, scanHits);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own event loop; --glib times the windows on glib's.
    const bool glib = argc > 1 && std::strcmp(argv[1], "--glib") == 0;
    std::optional<UnixEventLoopChoice> unixEventLoop;
    if (!glib)
        unixEventLoop.emplace();
    QApplication app(argc, argv);
    unixEventLoop.reset();
    QStandardPaths::setTestModeEnabled(true);
    installFontSubstitutions();
    setAppDir(QStringLiteral(PROGRAM_DIR));
    QTemporaryDir temp;

    std::printf("Whole-Mushaf word search, median of %d runs, wall clock and processor time\n"
                "(cpu); \"windows\" is the search started from the dialog, the results window\n"
                "filled and the first hit shown; event dispatcher %s.\n",
                kRuns, QAbstractEventDispatcher::instance()->metaObject()->className());
    measure("Text only (the built data)", verseFilePath(), temp);

    qint64 bytes = 0;
    const QString synthetic = writeSyntheticVerseFile(temp.path(), &bytes);
    setAppDir(temp.path());
    measure("With two synthetic tafsirs of realistic length", synthetic, temp);

    std::printf("\nPeak memory (VmHWM): %.1f MB\n", peakMemoryKb() / 1024.0);
    QFile::remove(resultsFilePath());
    return 0;
}
