/*
 * Tests the Quran data builder against the real source folder. The covered cases are verse-text
 * normalisation, byte-identical reruns, importing two tafsir files, refusing a bad tafsir or
 * source with an exact message, and leaving the user's data files untouched whenever a build
 * fails. initTestCase reads the source once for the verse count of every surah, and tafsirFile
 * uses those counts to generate complete tafsir files that each case then edits. Each case writes
 * its input into a QTemporaryDir, calls buildQuranData with the source folder, the output folder
 * and up to two tafsir paths, and reads the written files back. The last case runs the
 * command-line program through QProcess instead, to check what it prints and its exit code.
 */
#include "common/cp1256.h"
#include "tools/qurandata/quran_data_builder.h"
#include "tools/qurandata/quran_source.h"
#include "tools/qurandata/tafsir_file.h"
#include "tools/qurandata/verse_normaliser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace qurandata;

namespace {

// Folder of the Quran source files, set by the build through QURAN_SOURCE_DIR; every build here
// except the altered-source one reads from it.
const QString kSource = QStringLiteral(QURAN_SOURCE_DIR);
// The three files a build writes, in the order the cases index them: before[1] and before[2] below
// are the two KRD files.
const QStringList kDataFiles = {QStringLiteral("qor"), QStringLiteral("VelisarT.KRD"),
                                QStringLiteral("Velisar.KRD")};

// An unreadable or missing file reads as an empty array, so a comparison against it fails instead
// of aborting the run.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Stops the whole run on a failed open or short write, so no case goes on with half-written input.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A tafsir naming every verse "تفسير S:A" and, for one verse, a text with
// bars in it; each line passes through edit, which may change or drop it.
QByteArray tafsirFile(const std::vector<int>& counts,
                      const std::function<QString(int, int, QString)>& edit = {}) {
    // Lines are built as QString and encoded once at the end, so the Arabic text reaches the file
    // as UTF-8.
    QString out;
    for (int s = 1; s <= int(counts.size()); ++s) {
        for (int a = 1; a <= counts[s - 1]; ++a) {
            QString line = QStringLiteral("%1|%2|تفسير %1:%2").arg(s).arg(a);
            // 2:255 carries bars inside its text and doubled blanks; goodImport expects only the
            // first two bars to split the fields and the blanks to come out single.
            if (s == 2 && a == 255)
                line = QStringLiteral("2|255|آية الكرسي | أعظم آية  في  القرآن");
            // 2:1 carries ornate brackets and Arabic-Indic digits, which goodImport expects to
            // come back as parentheses and ASCII digits.
            if (s == 2 && a == 1)
                line = QStringLiteral("2|1|قال ﴿الم﴾ ١ و ۲ و ٢٥٥");
            // The edit sees the line after the two special verses are put in, so it can replace or
            // drop them too.
            if (edit)
                line = edit(s, a, line);
            // Only a null QString drops the line; an empty but non-null string would still write
            // an empty line.
            if (!line.isNull())
                out += line + u'\n';
        }
    }
    return out.toUtf8();
}

// Reads tafsir number which (1 or 2) of the verse with 1-based running number running out of a
// built qor. Each verse takes eight lines, and the tafsirs sit at offsets 6 and 7 of its block:
// running 1, which 1 gives index 0*8+5+1 = 6. Because split on '\n' keeps the CR of each CR LF,
// chopped(1) removes it before the code-page decoding.
QString tafsirOf(const QByteArray& qor, int running, int which) {
    const QList<QByteArray> lines = qor.split('\n');
    return common::cp1256::decode(lines.at((running - 1) * 8 + 5 + which).chopped(1));
}

} // namespace

class TestQuranDataBuilder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void normalise_data();
    void normalise();
    void rerunGivesIdenticalFiles();
    void goodImport();
    void refusedTafsir_data();
    void refusedTafsir();
    void oldMacLineEndsAreLineEnds();
    void refusedSource();
    void fileThatCannotBeReplacedLeavesEveryFileAsItWas();

private:
    // Verses per surah, index 0 for surah 1, filled by initTestCase before any case builds a
    // tafsir file.
    std::vector<int> counts_;
};

// Qt runs this before every other slot, so a source that cannot be read fails here, once, with the
// reader's message.
void TestQuranDataBuilder::initTestCase() {
    QString error;
    const auto source = readQuranSource(kSource, &error);
    QVERIFY2(source, qPrintable(error));
    counts_ = source->surahVerseCounts;
}

// Quranic pause, section and prostration marks disappear, superscript alef becomes fatha or
// disappears, shadda keeps its place, and blanks collapse and are trimmed.
void TestQuranDataBuilder::normalise_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("pause mark between words") << "رَيبَ ۛ فيهِ"
                                              << "رَيبَ فيهِ";
    QTest::newRow("section mark at the start") << "۞ إِنَّ"
                                               << "إِنَّ";
    QTest::newRow("prostration mark at the end") << "يَسجُدونَ ۩"
                                                 << "يَسجُدونَ";
    QTest::newRow("alef maksura with superscript alef") << "عَلىٰ"
                                                        << "عَلى";
    QTest::newRow("other superscript alef becomes fatha") << "الرَّحمٰنِ"
                                                          << "الرَّحمَنِ";
    QTest::newRow("superscript alef before lam") << "ذٰلِكَ"
                                                 << "ذَلِكَ";
    QTest::newRow("shadda stays before the vowel") << "اللَّهِ"
                                                   << "اللَّهِ";
    QTest::newRow("runs of blanks") << "  قُل \t هُوَ  "
                                    << "قُل هُوَ";
}

void TestQuranDataBuilder::normalise() {
    QFETCH(QString, text);
    QFETCH(QString, normalised);
    QCOMPARE(normaliseArabicText(text), normalised);
    // firstUnencodable returning -1 means every character of the result can be written in code
    // page 1256.
    QCOMPARE(common::cp1256::firstUnencodable(normaliseArabicText(text)), -1);
}

// A second build over the same folder and the same input must replace nothing and leave every byte
// as the first build wrote it.
void TestQuranDataBuilder::rerunGivesIdenticalFiles() {
    QTemporaryDir out;
    // The two empty entries are the two tafsir paths: no tafsir is imported.
    const BuildReport first = buildQuranData({kSource, out.path(), {}, {}});
    QVERIFY2(first.ok, qPrintable(first.error));
    // A build into an empty folder replaces all three data files.
    QCOMPARE(first.replaced.size(), 3);
    QList<QByteArray> before;
    for (const QString& name : kDataFiles)
        before.append(readBytes(out.filePath(name)));

    const BuildReport second = buildQuranData({kSource, out.path(), {}, {}});
    QVERIFY2(second.ok, qPrintable(second.error));
    QVERIFY(second.replaced.isEmpty());
    for (int i = 0; i < kDataFiles.size(); ++i)
        QCOMPARE(readBytes(out.filePath(kDataFiles[i])), before[i]);

    // A fresh folder gets the same bytes again, and the finder files equal
    // the program folder's, which never carry tafsir.
    QTemporaryDir again;
    // A fresh empty folder rules out the second build having merely kept the first one's files.
    QVERIFY(buildQuranData({kSource, again.path(), {}, {}}).ok);
    for (int i = 0; i < kDataFiles.size(); ++i)
        QCOMPARE(readBytes(again.filePath(kDataFiles[i])), before[i]);
    QCOMPARE(before[1], readBytes(QStringLiteral(PROGRAM_DIR "/VelisarT.KRD")));
    QCOMPARE(before[2], readBytes(QStringLiteral(PROGRAM_DIR "/Velisar.KRD")));
}

// Imports two tafsir files and checks, by running verse number, where their texts land in qor.
void TestQuranDataBuilder::goodImport() {
    QTemporaryDir dir;
    // The first file with a BOM, CR LF line ends and comment lines, as
    // downloaded tafsir files come; the second plain.
    QByteArray first = "\xEF\xBB\xBF# a comment\r\n" + tafsirFile(counts_).replace("\n", "\r\n") +
                       "\r\n# trailing notes\r\n";
    // The first file also ends in a blank line and a comment, both of which must be passed over.
    writeBytes(dir.filePath(QStringLiteral("t1.txt")), first);
    writeBytes(dir.filePath(QStringLiteral("t2.txt")),
               tafsirFile(counts_,
                          [](int, int, QString line) { return line + QStringLiteral(" الميسر"); }));
    const QString out = dir.filePath(QStringLiteral("out"));
    // t1.txt becomes tafsir 1 and t2.txt tafsir 2 of every verse.
    const BuildReport report = buildQuranData({kSource, out, dir.filePath(QStringLiteral("t1.txt")),
                                               dir.filePath(QStringLiteral("t2.txt"))});
    QVERIFY2(report.ok, qPrintable(report.error));

    const QByteArray qor = readBytes(out + QStringLiteral("/qor"));
    QCOMPARE(tafsirOf(qor, 1, 1), QStringLiteral("تفسير 1:1"));
    QCOMPARE(tafsirOf(qor, 1, 2), QStringLiteral("تفسير 1:1 الميسر"));
    // Running number 6236 is the last verse of the whole text, 114:6.
    QCOMPARE(tafsirOf(qor, 6236, 1), QStringLiteral("تفسير 114:6"));
    // Surah 1 has 7 verses, so 2:255 is running verse 7 + 255 = 262.
    const int ayatAlKursi = 7 + 255;
    QCOMPARE(tafsirOf(qor, ayatAlKursi, 1), QStringLiteral("آية الكرسي | أعظم آية في القرآن"));
    // Arabic-Indic digits and the ornate brackets take the code page's own
    // digits and parentheses.
    QCOMPARE(tafsirOf(qor, 1 + 7, 1), QStringLiteral("قال (الم) 1 و 2 و 255"));
    // Each of the 6236 verses writes eight lines, each ending in '\n': 49888 in all.
    QCOMPARE(qor.count('\n'), 6236 * 8);
    // The finder files do not change with the tafsir.
    QCOMPARE(readBytes(out + QStringLiteral("/Velisar.KRD")),
             readBytes(QStringLiteral(PROGRAM_DIR "/Velisar.KRD")));
}

void TestQuranDataBuilder::refusedTafsir_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message"); // after "<file>:"
    using Edit = std::function<QString(int, int, QString)>;
    auto file = [this](const Edit& edit) { return tafsirFile(counts_, edit); };
    // dropVerse leaves its verse out; replaceVerse puts any text in its place, which may name
    // another verse or break the line's form.
    auto dropVerse = [](int s0, int a0) {
        return [=](int s, int a, QString line) { return s == s0 && a == a0 ? QString() : line; };
    };
    auto replaceVerse = [](int s0, int a0, const QString& replacement) {
        return [=](int s, int a, QString line) { return s == s0 && a == a0 ? replacement : line; };
    };

    QTest::newRow("missing verse") << file(dropVerse(2, 7)) << " verse 2:7 is missing";
    // An empty file has no line to point at, so the message carries no number and starts with a
    // blank.
    QTest::newRow("empty file") << QByteArray() << " verse 1:1 is missing (6236 verses in all)";
    QTest::newRow("duplicate verse") << file(replaceVerse(1, 2, QStringLiteral("1|1|مكرر")))
                                     << "2: verse 1:1 is given again (first on line 1)";
    QTest::newRow("unknown surah") << file({}) + "115|1|x\n"
                                   << "6237: there is no verse 115:1";
    QTest::newRow("verse beyond the surah") << file({}) + "1|8|x\n"
                                            << "6237: there is no verse 1:8";
    // Surah and verse numbers count from 1, so verse 0 is refused like a verse past the surah's
    // end.
    QTest::newRow("verse 0") << file(replaceVerse(1, 1, QStringLiteral("1|0|x")))
                             << "1: there is no verse 1:0";
    QTest::newRow("no bars") << file(replaceVerse(1, 3, QStringLiteral("1 3 نص")))
                             << "3: expected sura|aya|text";
    QTest::newRow("one bar") << file(replaceVerse(1, 3, QStringLiteral("1|3 نص")))
                             << "3: expected sura|aya|text";
    QTest::newRow("letters for the surah") << file(replaceVerse(1, 3, QStringLiteral("a|3|نص")))
                                           << "3: the sura and aya must be whole numbers";
    // Line, then column: the characters of the line as written, from 1.
    QTest::newRow("unencodable character")
        << file(replaceVerse(1, 4, QStringLiteral("1|4|قال ٱلله")))
        << "4:9: character U+0671 \"ٱ\" cannot be written in code page 1256";
    // The emoji is one column although it takes two UTF-16 units; only the first of the two is
    // reported.
    QTest::newRow("character beyond 16 bits")
        << file(replaceVerse(1, 4, QStringLiteral("1|4|قال 😀 ثم 😀")))
        << "4:9: character U+1F600 \"😀\" cannot be written in code page 1256";
    // The pause mark, tab and two blanks take columns 9 to 12, so the letter is at 13 though
    // normalising would drop them.
    QTest::newRow("column counts the blanks and marks normalising drops")
        << file(replaceVerse(1, 4, QStringLiteral("1|4|قال \u06DB\t  ٱلله")))
        << "4:13: character U+0671 \"ٱ\" cannot be written in code page 1256";
    // A character with no visible form is reported by its code alone, without the character in
    // quotes.
    QTest::newRow("invisible character")
        << file(replaceVerse(1, 4, QStringLiteral("1|4|قال\u200B")))
        << "4:8: character U+200B cannot be written in code page 1256";
    // Control characters get their own message, with a name where one is known.
    QTest::newRow("control character")
        << file(replaceVerse(1, 5, QStringLiteral("1|5|نص\x0Bآخر")))
        << "5:7: control character U+000B (vertical tab) in the text";
    QTest::newRow("control character without a name")
        << file(replaceVerse(1, 5, QStringLiteral("1|5|نص\x01")))
        << "5:7: control character U+0001 in the text";
    QTest::newRow("control character above 127")
        << file(replaceVerse(1, 5, QStringLiteral("1|5|نص\u0085")))
        << "5:7: control character U+0085 (next line) in the text";
    QByteArray nul = file({});
    // The offset from the '\n' runs over "1|5|" and the two UTF-8 bytes of the text's first
    // letter, so the null lands in column 6.
    nul.insert(nul.indexOf("\n1|5|") + 7, QByteArray(1, '\0')); // after the text's first letter
    QTest::newRow("null") << nul << "5:6: control character U+0000 (null) in the text";
    QByteArray notUtf8 = file({});
    // At this offset the two bytes fall between the two UTF-8 bytes of the text's first letter,
    // breaking the encoding; only the line is reported.
    notUtf8.insert(notUtf8.indexOf("\n1|6|") + 6, "\xFF\xFE");
    QTest::newRow("not UTF-8") << notUtf8 << "6: not UTF-8 text";
    QByteArray loneCr = file({});
    // At this offset the CR lands just before the text, in column 5, and counts as a character in
    // the line, not as a line end.
    loneCr.insert(loneCr.indexOf("\n1|7|") + 5, "\r");
    QTest::newRow("carriage return inside the text")
        << loneCr << "7:5: control character U+000D (carriage return) in the text";
    // Lines that end with a carriage return alone are counted as lines.
    QTest::newRow("old Mac line ends")
        << file(replaceVerse(1, 3, QStringLiteral("1 3 نص"))).replace('\n', '\r')
        << "3: expected sura|aya|text";
    QTest::newRow("old Mac line ends, verse missing")
        << file(dropVerse(2, 7)).replace('\n', '\r') << " verse 2:7 is missing";
}

// Each row is run twice, with the bad file first as tafsir 1 and then as tafsir 2. Every time, the
// output folder must keep the three placeholder files unchanged and gain nothing.
void TestQuranDataBuilder::refusedTafsir() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.txt"));
    const QString bad = dir.filePath(QStringLiteral("bad.txt"));
    writeBytes(good, tafsirFile(counts_));
    writeBytes(bad, content);
    const QString out = dir.filePath(QStringLiteral("out"));
    // writeBytes creates no folders, so the output folder is made first.
    QVERIFY(QDir().mkpath(out));
    for (const QString& name : kDataFiles)
        writeBytes(out + u'/' + name, "what the user had");

    // The bad file in either place is refused with its name and line.
    for (int which = 1; which <= 2; ++which) {
        const BuildReport report =
            buildQuranData({kSource, out, which == 1 ? bad : good, which == 2 ? bad : good});
        QVERIFY(!report.ok);
        // The error names the bad file's full path, whichever of the two slots it took.
        QCOMPARE(report.error, bad + u':' + message);
        for (const QString& name : kDataFiles)
            QCOMPARE(readBytes(out + u'/' + name), QByteArray("what the user had"));
        // Exactly three plain files: the placeholders, and no file the refused build began.
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 3); // no temporary files left
    }
}

// Reads the file directly with readTafsirFile, without a build, and checks it parses whole.
void TestQuranDataBuilder::oldMacLineEndsAreLineEnds() {
    // A file saved with carriage returns alone, as old Macs did, reads as
    // the same lines with LF.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mac.txt"));
    // The leading "# notes" line ends in a lone CR too and must be taken as a comment, not as
    // verse 1:1.
    writeBytes(path, "# notes\r" + tafsirFile(counts_).replace('\n', '\r'));
    const TafsirFile read = readTafsirFile(path, counts_);
    QVERIFY2(!read.error, read.error ? qPrintable(read.error->message()) : "");
    QCOMPARE(read.texts.size(), size_t(6236));
    QCOMPARE(read.texts.front(), QStringLiteral("تفسير 1:1"));
    // texts is indexed from 0 by running verse, so 2:255 sits at 7 + 254.
    QCOMPARE(read.texts[7 + 254], QStringLiteral("آية الكرسي | أعظم آية في القرآن"));
    QCOMPARE(read.texts.back(), QStringLiteral("تفسير 114:6"));
}

// A source whose verse text differs from the expected text, and a tafsir path that does not exist,
// are both refused. The qor placeholder survives both builds.
void TestQuranDataBuilder::refusedSource() {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    writeBytes(out + QStringLiteral("/qor"), "kept");

    // A changed verse text fails its checksum.
    const QString source = dir.filePath(QStringLiteral("source"));
    QVERIFY(QDir().mkpath(source));
    // Only quran.sty is copied unchanged; the text file next to it is the altered copy.
    QFile::copy(kSource + QStringLiteral("/quran.sty"), source + QStringLiteral("/quran.sty"));
    QByteArray def = readBytes(kSource + QStringLiteral("/qurantext-simple.def"));
    // Strips the vowel marks from one word, so the text no longer matches its SHA-256 checksum.
    def.replace("الحَمدُ", "الحمد");
    writeBytes(source + QStringLiteral("/qurantext-simple.def"), def);
    BuildReport report = buildQuranData({source, out, {}, {}});
    QVERIFY(!report.ok);
    QVERIFY2(report.error.contains(QStringLiteral("SHA-256")), qPrintable(report.error));

    // A missing tafsir file is refused before anything is written.
    report = buildQuranData({kSource, out, dir.filePath(QStringLiteral("none.txt")), {}});
    QVERIFY(!report.ok);
    QVERIFY(report.error.startsWith(dir.filePath(QStringLiteral("none.txt"))));
    // This check comes after both refused builds, so it covers the checksum failure as well.
    QCOMPARE(readBytes(out + QStringLiteral("/qor")), QByteArray("kept"));
}

// Runs the real program as a child process, so its standard error and exit code are checked as a
// user would see them.
void TestQuranDataBuilder::fileThatCannotBeReplacedLeavesEveryFileAsItWas() {
    // The last of the three files cannot be replaced: a folder stands in its
    // place. The builder says the files were left as they were, and so they
    // must be, the two before it included.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    // The subfolder keeps the folder named Velisar.KRD non-empty, so nothing can be written in its
    // place.
    QVERIFY(QDir().mkpath(out + QStringLiteral("/Velisar.KRD/inside")));
    writeBytes(out + QStringLiteral("/qor"), "the user's qor");
    writeBytes(out + QStringLiteral("/VelisarT.KRD"), "the user's VelisarT.KRD");

    QProcess builder;
    builder.start(QStringLiteral(QURANDATA_PROGRAM),
                  {QStringLiteral("--source"), kSource, QStringLiteral("--out"), out});
    // Waits at most 120 s; a hung build fails the case instead of blocking the run.
    QVERIFY(builder.waitForFinished(120000));
    QCOMPARE(builder.exitCode(), 1);
    const QString said = QString::fromUtf8(builder.readAllStandardError());
    QVERIFY2(said.contains(out + QStringLiteral("/Velisar.KRD: ")), qPrintable(said));
    // The final line must be the program's own statement that nothing was changed.
    QVERIFY2(said.endsWith(QStringLiteral("qurandata: the data files were left as they were\n")),
             qPrintable(said));
    QCOMPARE(readBytes(out + QStringLiteral("/qor")), QByteArray("the user's qor"));
    QCOMPARE(readBytes(out + QStringLiteral("/VelisarT.KRD")),
             QByteArray("the user's VelisarT.KRD"));
    // QDir::Hidden also counts dot-named files, so a leftover hidden temporary would raise the
    // count above 2.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

QTEST_GUILESS_MAIN(TestQuranDataBuilder)
#include "test_quran_data_builder.moc"
