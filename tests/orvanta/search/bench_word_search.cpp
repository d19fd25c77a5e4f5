// Prints how long a whole-Mushaf word search takes on the real data, wall
// clock and processor time, for two frequent words and a rare one: the
// engine alone, and through the search dialog and the results window under
// the offscreen platform, beside a plain scan of the same file doing the
// same work (see PlainScan); then the same with two tafsirs of realistic
// length in a synthetic verse file; and the process's peak memory. Not a
// test: it only prints. With --glib the application runs on glib's event
// loop instead of the program's own, for comparison.

#include "common/cp1256.h"
#include "orvanta/search/find_dialog.h"
#include "orvanta/search/harakat.h"
#include "orvanta/search/hit_list.h"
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

// Rounds of runs: each round runs each way of searching so many times in a
// row.
constexpr int kRounds = 5;
constexpr int kRunsPerRound = 3;

// The verses of the Mushaf: both verse files hold them all.
constexpr int kVerseCount = 6236;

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

// The baseline: a plain scan of the same file doing the same work, read
// afresh each time as the search reads it. It cuts the file into lines,
// takes every eighth from the fifth (the verse text), leaves out the bytes
// of the eight harakat and looks for the word's bytes in the code page of
// the file. It counts the verses holding the word.
class PlainScan {
public:
    explicit PlainScan(const QString& word) : needle_(common::cp1256::encode(word)) {
        for (const QChar mark : QStringView(u"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652"))
            haraka_[common::cp1256::code(mark)] = true;
    }

    int operator()(const QString& file) {
        int hits = 0;
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
        if (fd < 0)
            return hits;
        struct stat st {};
        ::fstat(fd, &st);
        bytes_.resize(size_t(st.st_size));
        const ssize_t got = ::read(fd, bytes_.data(), bytes_.size());
        ::close(fd);
        const char* p = bytes_.data();
        const char* const end = p + std::max<ssize_t>(got, 0);
        for (int line = 0; p < end; ++line) {
            const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            if (!lineEnd)
                lineEnd = end;
            if (line % 8 == 4) {
                bare_.resize(size_t(lineEnd - p));
                char* out = bare_.data();
                for (const char* c = p; c < lineEnd; ++c)
                    if (!haraka_[static_cast<unsigned char>(*c)])
                        *out++ = *c;
                if (::memmem(bare_.data(), size_t(out - bare_.data()), needle_.constData(),
                             size_t(needle_.size())))
                    ++hits;
            }
            p = lineEnd + 1;
        }
        return hits;
    }

private:
    QByteArray needle_;
    std::array<bool, 256> haraka_{};
    std::vector<char> bytes_;
    std::vector<char> bare_;
};

// The times of one way of searching, round by round.
struct Runs {
    std::vector<std::vector<Times>> rounds;

    template <typename Work> void runRound(Work work) {
        rounds.emplace_back();
        for (int i = 0; i < kRunsPerRound; ++i)
            rounds.back().push_back(timeInProcess(work));
    }
    static Times medianOf(const std::vector<Times>& times) {
        std::vector<double> wall;
        std::vector<double> cpu;
        for (const Times& t : times) {
            wall.push_back(t.wall);
            cpu.push_back(t.cpu);
        }
        return {median(wall), median(cpu)};
    }
    Times medians() const {
        std::vector<Times> all;
        for (const std::vector<Times>& round : rounds)
            all.insert(all.end(), round.begin(), round.end());
        return medianOf(all);
    }
    // The median over the rounds of this way's time against the other's in
    // the same round.
    Times ratioTo(const Runs& other) const {
        std::vector<double> wall;
        std::vector<double> cpu;
        for (size_t i = 0; i < rounds.size(); ++i) {
            const Times mine = medianOf(rounds[i]);
            const Times theirs = medianOf(other.rounds[i]);
            wall.push_back(mine.wall / theirs.wall);
            cpu.push_back(mine.cpu / theirs.cpu);
        }
        return {median(wall), median(cpu)};
    }
};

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

// Each round runs the engine, then the windows, then the plain scan a few
// times in a row, so that each runs as it does when repeated, while the
// machine's speed, which drifts from minute to minute, weighs on all three
// alike; the ratios are taken round by round. Beside them, "yields" is the
// time of as many bare turns of the event loop as the search through the
// windows takes (one after each verse and one after each hit), with the
// windows shown and nothing to do: the part of the windows' time that comes
// with yielding at all.
void measure(const char* title, const QString& verseFile, const QTemporaryDir& temp) {
    std::printf("\n%s (%s, %lld bytes)\n", title, qPrintable(verseFile),
                static_cast<long long>(QFile(verseFile).size()));
    std::printf("  %6s %-5s %10s %11s %9s %12s %13s %10s %13s  %s\n", "hits", "time", "engine ms",
                "windows ms", "scan ms", "engine/scan", "windows/scan", "yields ms", "yields/scan",
                "word");
    for (const QString& word :
         {QStringLiteral("الله"), QStringLiteral("من"), QStringLiteral("زيتونة")}) {
        SilentSurface surface;
        const QString results = temp.filePath(QStringLiteral("find"));
        ResultsWindow form1;
        form1.show();
        FindDialog* dialog = form1.showFindDialog();
        QApplication::processEvents();
        dialog->controls().Text1->setText(word);
        PlainScan scan(word);
        int scanHits = 0;
        Runs engine;
        Runs windows;
        Runs scans;
        Runs yields;
        for (int round = 0; round < kRounds; ++round) {
            engine.runRound([&] { runWordSearch({word}, surface, verseFile, results); });
            windows.runRound([&] {
                dialog->search();
                // The windows paint what the search left them on the loop's
                // next turn, as they do after a click.
                QCoreApplication::processEvents();
            });
            scans.runRound([&] { scanHits = scan(verseFile); });
            yields.runRound([&] {
                for (int i = 0; i < kVerseCount + surface.hits; ++i)
                    QCoreApplication::processEvents();
            });
        }
        const int windowHits = form1.controls().List1->count();
        const Times e = engine.medians();
        const Times w = windows.medians();
        const Times p = scans.medians();
        const Times eRatio = engine.ratioTo(scans);
        const Times wRatio = windows.ratioTo(scans);
        const Times y = yields.medians();
        const Times yRatio = yields.ratioTo(scans);
        std::printf("  %6d %-5s %10.1f %11.1f %9.1f %11.1fx %12.1fx %10.1f %12.1fx  %s\n",
                    windowHits, "wall", e.wall, w.wall, p.wall, eRatio.wall, wRatio.wall, y.wall,
                    yRatio.wall, qPrintable(word));
        std::printf("  %6s %-5s %10.1f %11.1f %9.1f %11.1fx %12.1fx %10.1f %12.1fx\n", "", "cpu",
                    e.cpu, w.cpu, p.cpu, eRatio.cpu, wRatio.cpu, y.cpu, yRatio.cpu);
        if (surface.hits != windowHits || surface.hits != scanHits)
            std::printf("  !! not the same work: the engine listed %d hits, the windows %d, "
                        "the plain scan %d\n",
                        surface.hits, windowHits, scanHits);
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

    std::printf("Whole-Mushaf word search, medians of %d rounds of %d runs each, wall clock\n"
                "and processor time (cpu); \"windows\" is the search started from the dialog\n"
                "until both windows have painted its results and its first hit; a ratio is\n"
                "the median of the rounds'; event dispatcher %s.\n",
                kRounds, kRunsPerRound,
                QAbstractEventDispatcher::instance()->metaObject()->className());
    measure("Text only (the built data)", verseFilePath(), temp);

    qint64 bytes = 0;
    const QString synthetic = writeSyntheticVerseFile(temp.path(), &bytes);
    setAppDir(temp.path());
    measure("With two synthetic tafsirs of realistic length", synthetic, temp);

    std::printf("\nPeak memory (VmHWM): %.1f MB\n", peakMemoryKb() / 1024.0);
    QFile::remove(resultsFilePath());
    return 0;
}
