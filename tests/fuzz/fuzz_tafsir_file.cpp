// The tafsir import. The input's first byte chooses how the rest becomes a
// tafsir file: as it is (bit 1 clear), or as the texts of a whole file of
// "sura|aya|text" lines, one line for every verse, the texts taken in turn
// from the input's lines (bit 1 set; bit 2: CR LF line ends, 4: a BOM, 8:
// comments and blank lines between, 16: blanks and leading zeros around the
// numbers, 32: the verses from last to first). Each file is read for a small
// Quran of three surahs, so that a few lines make a whole tafsir. One input
// in so many, chosen by its hash, is also read for the real Quran and built
// into data files, which takes far longer.
//
// Properties: a refused file names a line the file has and that holds
// something (and maybe a column of it), or no line for a fault of the whole
// file, and gives no texts; building with it fails with the same message and
// leaves the data files as they were. An accepted file gives one text per
// verse, each one that code page 1256 carries without control characters or
// stray blanks; building with it writes those texts into the verse file,
// verse for verse.

#include "common/cp1256.h"
#include "fuzz_support.h"
#include "orvanta/store/verse_record_reader.h"
#include "tools/qurandata/quran_data_builder.h"
#include "tools/qurandata/quran_source.h"
#include "tools/qurandata/tafsir_file.h"

#include <QDir>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

using namespace orvanta;
using namespace qurandata;

namespace {

const QString kSourceFolder = QStringLiteral(QURAN_SOURCE_DIR);
// Three surahs of 3, 1 and 2 verses.
const std::vector<int> kSmallQuran = {3, 1, 2};
constexpr size_t kBuildEvery = 256;

const QStringList kDataFiles = {QLatin1String(kVerseRecordFileName),
                                QLatin1String(kVocalisedFinderFileName),
                                QLatin1String(kPlainFinderFileName)};

std::vector<int> realCounts;
QString outputFolder;
// The data files as the last successful build left them.
std::array<QByteArray, 3> built;

void rememberBuiltFiles() {
    for (qsizetype i = 0; i < kDataFiles.size(); ++i)
        built[i] = fuzz::readFile(outputFolder + u'/' + kDataFiles[i]);
}

QByteArray wholeFile(QByteArrayView pieces, unsigned flags, const std::vector<int>& counts) {
    const QList<QByteArray> texts = pieces.toByteArray().split('\n');
    const QByteArray lineEnd = flags & 2 ? "\r\n" : "\n";
    QByteArray file = flags & 4 ? "\xEF\xBB\xBF" : "";
    std::vector<std::pair<int, int>> verses;
    for (int s = 1; s <= int(counts.size()); ++s)
        for (int a = 1; a <= counts[s - 1]; ++a)
            verses.emplace_back(s, a);
    if (flags & 32)
        std::reverse(verses.begin(), verses.end());
    for (size_t k = 0; k < verses.size(); ++k) {
        if (flags & 8 && k % 997 == 1)
            file += "# tafsir" + lineEnd + "  " + lineEnd;
        const QByteArray sura = QByteArray::number(verses[k].first);
        const QByteArray aya = QByteArray::number(verses[k].second);
        file += flags & 16 ? " 0" + sura + " | 0" + aya + "\t|" : sura + '|' + aya + '|';
        file += texts[qsizetype(k % size_t(texts.size()))] + lineEnd;
    }
    return file;
}

// The file's lines as the import numbers them, from 1: ended by LF, or by
// CR in a file without any LF.
QList<QByteArray> numberedLines(QByteArrayView file) {
    QByteArray bytes = file.toByteArray();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes.split(!bytes.contains('\n') && bytes.contains('\r') ? '\r' : '\n');
}

bool carriedByCodePage(const QString& text) {
    QStringEncoder encode("windows-1256");
    const QByteArray bytes = encode.encode(text);
    if (encode.hasError())
        return false;
    QStringDecoder decode("windows-1256");
    return decode.decode(bytes) == text;
}

bool normalised(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return !text.startsWith(u' ') && !text.endsWith(u' ') && !text.contains(QStringLiteral("  "));
}

void checkRefused(const TafsirFile& tafsir, QByteArrayView file, bool build, const QString& path) {
    FUZZ_CHECK(tafsir.texts.empty());
    const TafsirFileError& error = *tafsir.error;
    FUZZ_CHECK(error.file == path && !error.reason.isEmpty());
    const QList<QByteArray> lines = numberedLines(file);
    FUZZ_CHECK(error.line >= 0 && error.line <= lines.size());
    FUZZ_CHECK(error.line > 0 || error.column == 0);
    if (error.line > 0) {
        QByteArray line = lines[error.line - 1];
        if (line.endsWith('\r'))
            line.chop(1);
        // Any line may break the file's UTF-8; only one with a verse can
        // break anything else.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8.decode(line);
        FUZZ_CHECK(utf8.hasError() || (!line.trimmed().isEmpty() && !line.startsWith('#')));
        // A column names one of the line's characters.
        FUZZ_CHECK(error.column >= 0 && error.column <= decoded.toUcs4().size());
    }
    if (!build)
        return;
    BuildOptions options{kSourceFolder, outputFolder, QString(), path};
    const BuildReport report = buildQuranData(options);
    FUZZ_CHECK(!report.ok && report.error == error.message() && report.replaced.isEmpty() &&
               report.leftNew.isEmpty());
    for (qsizetype i = 0; i < kDataFiles.size(); ++i)
        FUZZ_CHECK(fuzz::readFile(outputFolder + u'/' + kDataFiles[i]) == built[i]);
}

void checkAccepted(const TafsirFile& tafsir, size_t verses, bool build, const QString& path) {
    FUZZ_CHECK(tafsir.texts.size() == verses);
    for (const QString& text : tafsir.texts)
        FUZZ_CHECK(carriedByCodePage(text) && normalised(text));
    if (!build)
        return;
    BuildOptions options{kSourceFolder, outputFolder, path, QString()};
    const BuildReport report = buildQuranData(options);
    FUZZ_CHECK(report.ok);
    rememberBuiltFiles();
    VerseRecordReader reader;
    FUZZ_CHECK(reader.open(outputFolder + QStringLiteral("/qor")));
    VerseRecord record;
    size_t n = 0;
    while (reader.next(record)) {
        FUZZ_CHECK(n < tafsir.texts.size() && record.Tafsir1 == tafsir.texts[n] &&
                   record.Tafsir2.isEmpty());
        ++n;
    }
    FUZZ_CHECK(n == tafsir.texts.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    fuzz::startQt((*argv)[0]);
    QString error;
    const std::optional<QuranSource> source = readQuranSource(kSourceFolder, &error);
    if (!source) {
        std::fprintf(stderr, "no Quran source: %s\n", qPrintable(error));
        std::abort();
    }
    realCounts = source->surahVerseCounts;
    outputFolder = fuzz::scratchPath(QStringLiteral("bin"));
    QDir().mkpath(outputFolder);
    if (!buildQuranData({kSourceFolder, outputFolder, QString(), QString()}).ok) {
        std::fprintf(stderr, "cannot build the data files\n");
        std::abort();
    }
    rememberBuiltFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArrayView input(data, qsizetype(size));
    const unsigned flags = static_cast<unsigned char>(input[0]);
    const bool build = qHash(input, 0) % kBuildEvery == 0;
    const QString path = fuzz::scratchPath(QStringLiteral("tafsir.txt"));

    for (const std::vector<int>* counts :
         {&kSmallQuran, static_cast<const std::vector<int>*>(&realCounts)}) {
        const bool real = counts == &realCounts;
        if (real && !build)
            break;
        const QByteArray file =
            flags & 1 ? wholeFile(input.sliced(1), flags, *counts) : input.sliced(1).toByteArray();
        fuzz::writeFile(path, file);
        const TafsirFile tafsir = readTafsirFile(path, *counts);
        size_t verses = 0;
        for (const int n : *counts)
            verses += size_t(n);
        if (tafsir.error)
            checkRefused(tafsir, file, real, path);
        else
            checkAccepted(tafsir, verses, real, path);
    }
    return 0;
}
