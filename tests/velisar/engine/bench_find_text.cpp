// Times the verse search on the real texts beside grep -c doing the same
// work, wall clock and processor time, and prints the process's peak memory.
// Not a test: it only prints figures.
#include "common/cp1256.h"
#include "tests/support/bench_figures.h"
#include "velisar/engine/quran_texts.h"
#include "velisar/engine/verse_search.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextStream>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace velisar;

namespace {

const QString kProgramDir = QStringLiteral(PROGRAM_DIR);
constexpr int kRuns = 7;

// A window that does nothing, so only the search is timed.
class SilentView : public FinderView {
public:
    void yieldToEvents() override {}
    void enterSearchMode() override { rows = 0; }
    void showProgress(const SearchProgress&) override {}
    bool resultListShown() const override { return false; }
    void addResultRow(const QString&) override { ++rows; }
    void leaveSearchMode(const QString&) override {}
    void showResults(const QString&) override {}
    void showNothingFound(const QString&, const VelisarMessage&) override {}
    int rows = 0;
};

// The words of the plain text by how often they occur, keys left out.
QList<std::pair<QString, int>> wordCounts(const QString& plain) {
    static const QRegularExpression key(QStringLiteral("^[0-9/]+$"));
    QHash<QString, int> counts;
    for (const QStringView word : QStringView(plain).split(u' ', Qt::SkipEmptyParts))
        if (!key.match(word).hasMatch())
            ++counts[word.toString()];
    QList<std::pair<QString, int>> sorted;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        sorted.append({it.key(), it.value()});
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    return sorted;
}

// The plain text with every verse on a line of its own: the blank after each
// key ("7/1 ") becomes a line break. grep -c then counts the verses holding
// the word, as the search lists them, where on the file itself (one line)
// it would print 1.
QByteArray versePerLine(const QString& file) {
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    QByteArray bytes = in.readAll();
    for (qsizetype slash = bytes.indexOf('/'); slash >= 0; slash = bytes.indexOf('/', slash + 1)) {
        qsizetype i = slash + 1;
        while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9')
            ++i;
        if (i > slash + 1 && i < bytes.size() && bytes[i] == ' ')
            bytes[i] = '\n';
    }
    return bytes;
}

// Runs a program to its end, its output into a pipe; the times are the
// wall clock from start to end and the processor time the child used
// (user and system, loading included), as the kernel counted it.
Times runChild(const QList<QByteArray>& args, QByteArray* output) {
    int out[2];
    if (::pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const QByteArray& arg : args)
        argv.push_back(const_cast<char*>(arg.constData()));
    argv.push_back(nullptr);
    const double wall0 = wallMs();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    Times t;
    if (spawned == 0) {
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        t.wall = wallMs() - wall0;
        t.cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    }
    // The count is a few bytes: the pipe held it while the child ran.
    char buffer[256];
    output->clear();
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        output->append(buffer, n);
    ::close(out[0]);
    return t;
}

struct Timing {
    double firstMs; // the first search also indexes the keys
    Times engine;
    int rows;
    Times grep;
    int grepCount;
};

Timing timeWord(VerseSearch& engine, SilentView& view, const QString& word,
                const QString& versePerLineFile) {
    Timing t{};
    bool first = true;
    t.engine = medianTimes(kRuns, [&] {
        const Times one = timeInProcess([&] { engine.Find_Text_In_Quran(word); });
        if (first)
            t.firstMs = one.wall;
        first = false;
        return one;
    });
    t.rows = view.rows;

    // grep reads bytes: give it the word in the file's own code page.
    QTemporaryFile pattern;
    pattern.open();
    pattern.write(common::cp1256::encode(word));
    pattern.close();
    qputenv("LC_ALL", "C");
    QByteArray output;
    t.grep = medianTimes(kRuns, [&] {
        return runChild({"grep", "-c", "-F", "-f", QFile::encodeName(pattern.fileName()),
                         QFile::encodeName(versePerLineFile)},
                        &output);
    });
    t.grepCount = output.trimmed().toInt();
    return t;
}

// What the search would spend if it looked for the previous verse's key from
// the start of the vocalised text for every row, as a plain scan does; the
// rows are those of the last search.
double fullScanMs(const VerseSearch& engine, const QuranTexts& texts) {
    static const QRegularExpression ref(QStringLiteral("^\\d+- \\((\\d+)\\)") +
                                        texts.Sora_Names.at(0) + QStringLiteral("(.*)$"));
    QStringList keys;
    for (const QString& label : engine.Result_Labels()) {
        const QRegularExpressionMatch m = ref.match(label);
        const int verse = m.captured(1).toInt();
        if (verse > 1)
            keys.append(QString::number(verse - 1) + u'/' +
                        QString::number(texts.Sora_Names.indexOf(m.captured(2))));
    }
    const double start = wallMs();
    qsizetype sum = 0;
    for (const QString& key : std::as_const(keys))
        sum += texts.Vocalized_Text.indexOf(key);
    const double ms = wallMs() - start;
    return sum == 0 ? 0 : ms; // keeps the scans from being optimised away
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    const qint64 beforeLoad = peakMemoryKb();
    QuranTexts texts;
    texts.Fill_Sora_Names();
    if (texts.Open_Moshaf_Data_File(kProgramDir, {}) != LoadOutcome::Loaded) {
        out << "data files missing in " << kProgramDir << "\n";
        return 1;
    }
    const qint64 textsKb = (texts.Plain_Text.size() + texts.Vocalized_Text.size()) * 2 / 1024;
    const qint64 afterLoad = peakMemoryKb();
    const auto counts = wordCounts(texts.Plain_Text);
    const QString frequent = counts.first().first;
    // A rare word near the end of the text, so the scan runs almost whole.
    QString rare;
    for (const auto& [word, count] : counts)
        if (count == 1 && word.size() >= 5 &&
            texts.Plain_Text.indexOf(word) > texts.Plain_Text.size() * 9 / 10)
            rare = word;
    const qint64 beforeSearches = peakMemoryKb();

    QTemporaryFile lines;
    lines.open();
    const QByteArray perLine = versePerLine(kProgramDir + QStringLiteral("/Velisar.KRD"));
    lines.write(perLine);
    lines.close();

    SilentView view;
    VerseSearch engine(texts, view);
    out << "Velisar verse search, median of " << kRuns << " runs, no-op yields; wall clock and "
        << "processor time (cpu) in ms\n";
    out << "plain text " << texts.Plain_Text.size() << " characters, vocalised "
        << texts.Vocalized_Text.size() << "; grep -c -F counts the lines holding the word in "
        << "the plain file with each verse on a line of its own (" << perLine.count('\n') + 1
        << " lines)\n\n";
    double scanMs = 0;
    for (const auto& [label, word, count] :
         {std::tuple{"most frequent word", frequent, counts.first().second},
          std::tuple{"rare word", rare, 1}}) {
        const Timing t = timeWord(engine, view, word, lines.fileName());
        if (word == frequent)
            scanMs = fullScanMs(engine, texts);
        out << label << " \"" << word << "\" (" << count << " times as a word), " << t.rows
            << " rows:\n  engine wall " << QString::number(t.engine.wall, 'f', 2) << " cpu "
            << QString::number(t.engine.cpu, 'f', 2) << " (first run wall "
            << QString::number(t.firstMs, 'f', 2) << ");  grep -c wall "
            << QString::number(t.grep.wall, 'f', 2) << " cpu "
            << QString::number(t.grep.cpu, 'f', 2) << ";  engine/grep wall "
            << QString::number(t.engine.wall / t.grep.wall, 'f', 2) << "x cpu "
            << QString::number(t.engine.cpu / t.grep.cpu, 'f', 2) << "x\n";
        if (t.grepCount != t.rows)
            out << "  !! not the same work: the engine listed " << t.rows
                << " verses, grep counted " << t.grepCount << "\n";
    }
    const qint64 afterSearches = peakMemoryKb();
    out << "scanning from the start of the vocalised text for the previous key of each of the "
        << "most frequent word's rows would add " << QString::number(scanMs, 'f', 1) << " ms\n";
    out << "\npeak memory (VmHWM): " << beforeLoad << " kB at start, " << afterLoad
        << " kB after loading (texts " << textsKb << " kB), " << beforeSearches
        << " kB before searching, " << afterSearches << " kB after " << 2 * kRuns << " searches\n";
    return 0;
}
