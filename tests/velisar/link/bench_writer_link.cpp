// Times, in a real headless Writer, what a double click on a verse costs the
// word-processor link: the lookup when the window wakes up (bounds and text
// of the selection) and the replacement itself (every call the double click
// makes, from the identity check to reading the inserted range back). The
// inserted verse is the longest one of the real data.
//
//   bench_writer_link [runs]
#include "common/cp1256.h"
#include "headless_writer.h"
#include "tests/support/bench_figures.h"
#include "velisar/link/libreoffice/writer_link.h"
#include "writer_test_document.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

using namespace velisar;

namespace {

// One verse of the data file; its text is what lies between two keys, and its numbers come from
// the key after it.
struct Verse {
    QString text;
    int surah = 0;
    int verse = 0;
};

// The vocalised data file: " TEXT v/s TEXT v/s ...".
QList<Verse> readVerses() {
    // When the file cannot be opened, the empty list fails the verse count check in main, which
    // then reports the file as missing or damaged.
    QFile file(QStringLiteral(PROGRAM_DIR "/VelisarT.KRD"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString all = common::cp1256::decode(file.readAll());
    // A key is two numbers joined by a slash, with a space before and after, such as " 7/1 ".
    static const QRegularExpression key(QStringLiteral(" (\\d+)/(\\d+) "));
    QList<Verse> verses;
    // Starting at 1 skips the space that opens the file. Example: for " A 1/1 B 2/1 ", the first
    // key starts at 2, so mid(1, 1) gives "A"; then from becomes 7 and the next text is "B". Any
    // text after the last key is dropped.
    qsizetype from = 1;
    for (auto match = key.globalMatch(all); match.hasNext();) {
        const auto m = match.next();
        // The second number of the key goes into surah and the first into verse.
        verses.append({all.mid(from, m.capturedStart() - from), m.captured(2).toInt(),
                       m.captured(1).toInt()});
        from = m.capturedEnd();
    }
    return verses;
}

// The values are taken by value, so sorting leaves the caller's list untouched; after sorting,
// first and last are the fastest and the slowest time. The list is never empty, because there is
// at least one run.
void report(const char* what, QList<double> values) {
    std::sort(values.begin(), values.end());
    std::printf("%-12s median %6.1f ms   fastest %6.1f ms   slowest %6.1f ms\n", what,
                median(values), values.first(), values.last());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A missing argument means 20 runs; "0" or text that is not a number reads as 0 through atoi
    // and becomes 1.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QList<Verse> verses = readVerses();
    // Any count other than 6236 verses counts as a damaged file.
    if (verses.size() != 6236) {
        std::fprintf(stderr, "bench: the data file in " PROGRAM_DIR " is missing or damaged\n");
        return 1;
    }
    // When several verses are equally long, max_element keeps the first of them.
    const Verse longest =
        *std::max_element(verses.begin(), verses.end(), [](const Verse& a, const Verse& b) {
            return a.text.size() < b.text.size();
        });
    const QString surahName =
        longest.surah == 2 ? QStringLiteral("البقرة") : QString::number(longest.surah);
    const QString entry =
        QStringLiteral(" {%1} (%2) سورة %3 ").arg(longest.text).arg(longest.verse).arg(surahName);

    // A document of a few pages of verses, the word to replace in the middle.
    QStringList paragraphs;
    // Taking every 97th verse, 60 times, uses indices 0 to 5723, all of which lie within the 6236
    // verses.
    for (int i = 0; i < 60; ++i)
        paragraphs << verses[i * 97].text;
    const QString word = QStringLiteral("كلمةمختارة");
    // The marker word is set off by spaces in paragraph 30, so select() finds it once, near the
    // middle of the document.
    paragraphs[30] += QLatin1Char(' ') + word + QLatin1Char(' ') + verses[5].text;

    HeadlessWriter writer;
    if (!writer.start()) {
        std::fprintf(stderr, "bench: no headless Writer started\n");
        return 1;
    }
    QList<double> lookups, replacements;
    for (int run = 0; run < runs; ++run) {
        // Each run gets a new document and a new link, so every lookup pays for attaching again.
        WriterTestDocument document(writer.pipeName());
        document.build(paragraphs);
        // The word gets an explicit font and size, so the replacement reads a real name and size
        // back.
        document.setFont(word, WriterTestDocument::Script::Complex, QStringLiteral("Amiri"), 18);
        document.select(word);
        WriterLink link(writer.pipeName());

        QElapsedTimer clock;
        clock.start();
        // This span holds the calls made when the window wakes up; nanoseconds are divided by 1e6
        // to give milliseconds.
        const bool attached = link.attach();
        const auto bounds = link.selectionBounds();
        const auto selected = link.selectedText();
        const auto count = link.documentCount();
        lookups << clock.nsecsElapsed() / 1e6;
        // The results are checked only after the time has been taken, so the checks do not count
        // toward the lookup.
        if (!attached || !bounds || selected != word || count != 1) {
            std::fprintf(stderr, "bench: the lookup failed\n");
            return 1;
        }

        clock.restart();
        // The double click's calls are chained with &&, so the first failing call skips all the
        // rest and leaves ok false.
        bool ok = !link.identity().value_or(QString()).isEmpty() && link.documentCount() == 1;
        const QString name = link.selectionFontName().value_or(QString());
        // A size that cannot be read becomes 0 and is passed on as it is.
        const double size = link.selectionFontSize().value_or(0);
        // One space is pasted over the word; the font is set on it and again after the insert,
        // because the range then also covers the entry.
        ok = ok && link.setSmartCutPaste(false) && link.setSelection(bounds->start, bounds->end) &&
             link.takeSelectionRange() && link.rangePaste(QStringLiteral(" ")) &&
             link.setRangeFontName(name) && link.setRangeFontSize(size) &&
             link.rangeInsertAfter(entry) && link.setRangeFontName(name) &&
             link.setRangeFontSize(size);
        // Reading the range back is part of the timed replacement.
        const auto inserted = link.rangeText();
        replacements << clock.nsecsElapsed() / 1e6;
        if (!ok || inserted != QLatin1Char(' ') + entry) {
            std::fprintf(stderr, "bench: the replacement failed\n");
            return 1;
        }
    }
    // The office is stopped before anything is printed.
    writer.stop();

    // The document's size counts the paragraphs joined by newlines.
    std::printf("Writer link, %d runs, inserting verse %d:%d (%lld characters) into a document "
                "of %lld characters:\n",
                runs, longest.surah, longest.verse, qlonglong(entry.size()),
                qlonglong(paragraphs.join(QLatin1Char('\n')).size()));
    report("lookup", lookups);
    report("replacement", replacements);
    // The goal is only printed; the bench returns 0 whatever the times.
    std::printf("goal for the replacement: 100 ms\n");
    return 0;
}
