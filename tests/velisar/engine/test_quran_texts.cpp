/*
 * Checks QuranTexts: the surah name table built by Fill_Sora_Names, and Open_Moshaf_Data_File
 * loading the vocalized and plain data files from a folder. Each load test builds a temporary
 * folder holding only the files it wants. It then calls the loader with a callback that collects
 * every VelisarMessage, and compares the returned LoadOutcome, the collected messages and the
 * Vocalized_Text and Plain_Text fields. The sample files are written as CP1256 bytes, so each byte
 * reads back as one character. Logging checks go through LogCapture and are skipped or loosened
 * when logging rules come from the environment.
 */
#include "common/cp1256.h"
#include "tests/support/log_capture.h"
#include "velisar/engine/quran_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace velisar;

namespace {

const QString kProgramDir = QStringLiteral(PROGRAM_DIR);

// Ends the whole test run through qFatal on a failed open or a short write, so no test goes on
// with a half-written file; an empty array leaves an empty file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// U+0640, the Arabic tatweel that stretches a word; only some surah names carry it.
constexpr char16_t kTatweel = u'\u0640';

// While it lives, every file descriptor the process may have is taken: no
// file opens, whoever runs the test.
class NoFileCanBeOpened {
public:
    // POSIX open returns the lowest free descriptor, so opening and closing /dev/null finds it.
    // The soft limit is then set to that number. Example: with descriptors 0 to 4 in use, open
    // returns 5 and the limit becomes 5, so any later open would need descriptor 5, which is not
    // below the limit, and fails. The hard limit is kept, so the destructor may raise the soft
    // limit back.
    NoFileCanBeOpened() {
        if (getrlimit(RLIMIT_NOFILE, &saved_) != 0)
            qFatal("getrlimit: %s", std::strerror(errno));
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (lowestFree < 0)
            qFatal("open /dev/null: %s", std::strerror(errno));
        ::close(lowestFree);
        rlimit limit = saved_;
        limit.rlim_cur = rlim_t(lowestFree);
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            qFatal("setrlimit: %s", std::strerror(errno));
    }
    // Restores the soft limit saved in the constructor; the result of setrlimit is not checked.
    ~NoFileCanBeOpened() { setrlimit(RLIMIT_NOFILE, &saved_); }
    // Copying is deleted so that only one object restores the saved limit.
    NoFileCanBeOpened(const NoFileCanBeOpened&) = delete;
    NoFileCanBeOpened& operator=(const NoFileCanBeOpened&) = delete;

private:
    // The limit as it stood before construction.
    rlimit saved_{};
};

} // namespace

// QTest runs each private slot as a test, and a slot named with _data supplies the rows for the
// slot of the same name.
class TestQuranTexts : public QObject {
    Q_OBJECT
private slots:
    void soraNames_data();
    void soraNames();
    void onlyFourNamesHaveTatweel();
    void missingFiles_data();
    void missingFiles();
    void emptyFileLoadsAsEmptyText();
    void unreadableFileLoadsAsEmptyText();
    void folderWithTrailingSeparator();
    void realFilesLoadWhole();
    void loadingIsLoggedOnlyWhenAsked_data();
    void loadingIsLoggedOnlyWhenAsked();
};

// Index 0 holds the leading word, with a space on each side, that resultRef puts before a name.
// Indexes 1 to 114 hold the names themselves, some of one letter, one of two words and four with
// tatweel.
void TestQuranTexts::soraNames_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("0, the word before the name") << 0 << u" سورة "_qs;
    QTest::newRow("1") << 1 << u"الفاتحة"_qs;
    QTest::newRow("2") << 2 << u"البقرة"_qs;
    QTest::newRow("3, two words") << 3 << u"آل عمران"_qs;
    QTest::newRow("20, tatweel") << 20 << u"طـه"_qs;
    QTest::newRow("22, tatweel") << 22 << u"الحـج"_qs;
    QTest::newRow("24, two tatweel") << 24 << u"النــور"_qs;
    QTest::newRow("36, two tatweel") << 36 << u"يــس"_qs;
    QTest::newRow("38, one letter") << 38 << u"ص"_qs;
    QTest::newRow("50, one letter") << 50 << u"ق"_qs;
    QTest::newRow("82") << 82 << u"الإنفطار"_qs;
    QTest::newRow("114") << 114 << u"الناس"_qs;
}

void TestQuranTexts::soraNames() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QuranTexts texts;
    texts.Fill_Sora_Names();
    // 115 entries: the word at index 0 plus the 114 names.
    QCOMPARE(texts.Sora_Names.size(), 115);
    QCOMPARE(texts.Sora_Names.at(index), name);
}

// Walks every entry: none empty, none after index 0 with spaces at either end, and tatweel in
// exactly entries 20, 22, 24 and 36, so adding tatweel to any other name or dropping it from one
// of these fails.
void TestQuranTexts::onlyFourNamesHaveTatweel() {
    QuranTexts texts;
    texts.Fill_Sora_Names();
    QList<int> withTatweel;
    for (int i = 0; i < texts.Sora_Names.size(); ++i) {
        const QString& name = texts.Sora_Names.at(i);
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(i)));
        // Index 0 is exempt because its padding spaces are meant to be there.
        if (i > 0)
            QVERIFY2(name.trimmed() == name, qPrintable(QString::number(i)));
        if (name.contains(kTatweel))
            withTatweel.append(i);
    }
    QCOMPARE(withTatweel, (QList<int>{20, 22, 24, 36}));
}

// An empty message means the load must succeed with no message. The vocalized file is checked
// first: while it is missing, the message starts with "1 T" whether or not the plain file is
// there. Only with the vocalized file present does a missing plain file give "2", and the
// vocalized text is then already loaded.
void TestQuranTexts::missingFiles_data() {
    QTest::addColumn<bool>("vocalizedThere");
    QTest::addColumn<bool>("plainThere");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<QString>("vocalizedText");

    // Both messages share this tail after their file code, as missingFileMessage builds them in
    // the search-text tests.
    const QString tail = u"\r\rملف البحث غير متوفر"_qs;
    QTest::newRow("both missing") << false << false << u"1 T"_qs + tail << QString();
    QTest::newRow("only the plain file") << false << true << u"1 T"_qs + tail << QString();
    QTest::newRow("only the vocalised file") << true << false << u"2"_qs + tail << u" بِسمِ 1/1 "_qs;
    QTest::newRow("both there") << true << true << QString() << u" بِسمِ 1/1 "_qs;
}

void TestQuranTexts::missingFiles() {
    QFETCH(bool, vocalizedThere);
    QFETCH(bool, plainThere);
    QFETCH(QString, message);
    QFETCH(QString, vocalizedText);

    QTemporaryDir dir;
    if (vocalizedThere)
        writeFile(dir.filePath(kVocalizedFileName), common::cp1256::encode(u" بِسمِ 1/1 "));
    if (plainThere)
        writeFile(dir.filePath(kPlainFileName), common::cp1256::encode(u" بسم 1/1 "));

    QuranTexts texts;
    QList<VelisarMessage> shown;
    // The callback collects every message the loader reports, so the test can count them and check
    // their fields.
    const LoadOutcome outcome =
        texts.Open_Moshaf_Data_File(dir.path(), [&](const VelisarMessage& m) { shown.append(m); });

    QCOMPARE(texts.Vocalized_Text, vocalizedText);
    if (message.isEmpty()) {
        QCOMPARE(outcome, LoadOutcome::Loaded);
        QVERIFY(shown.isEmpty());
        QCOMPARE(texts.Plain_Text, u" بسم 1/1 "_qs);
        return;
    }
    // On failure, exactly one Stop message titled Velisar, and Plain_Text stays empty.
    QCOMPARE(outcome, LoadOutcome::EndProgram);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, u"Velisar"_qs);
    QCOMPARE(shown.at(0).text, message);
    QCOMPARE(shown.at(0).icon, VelisarMessage::Icon::Stop);
    QVERIFY(texts.Plain_Text.isEmpty());
}

// Empty files count as present: both load, no message is shown, and both texts end up empty.
// Vocalized_Text is set to "stale" first to prove the loader replaces what was there.
void TestQuranTexts::emptyFileLoadsAsEmptyText() {
    QTemporaryDir dir;
    writeFile(dir.filePath(kVocalizedFileName), {});
    writeFile(dir.filePath(kPlainFileName), {});
    QuranTexts texts;
    texts.Vocalized_Text = u"stale"_qs;
    int shown = 0;
    QCOMPARE(texts.Open_Moshaf_Data_File(dir.path(), [&](const VelisarMessage&) { ++shown; }),
             LoadOutcome::Loaded);
    QCOMPARE(shown, 0);
    QVERIFY(texts.Vocalized_Text.isEmpty());
    QVERIFY(texts.Plain_Text.isEmpty());
}

// Data files that are there but cannot be opened load as empty texts, with
// no message. They fail to open for any user, root included, while the
// process may open no more files: the limit stands at the lowest free file
// descriptor.
void TestQuranTexts::unreadableFileLoadsAsEmptyText() {
    QTemporaryDir dir;
    writeFile(dir.filePath(kVocalizedFileName), "x 1/1 ");
    writeFile(dir.filePath(kPlainFileName), "x 1/1 ");
    QuranTexts texts;
    texts.Vocalized_Text = u"stale"_qs;
    texts.Plain_Text = u"stale"_qs;
    int shown = 0;
    // Switches on the info messages of velisar.data, so the "cannot open" lines can be checked
    // below.
    const LogCapture log("velisar.", u"velisar.data.info=true"_qs);
    // Starts at EndProgram, so Loaded can only come from the loader.
    LoadOutcome outcome = LoadOutcome::EndProgram;
    {
        // The limit holds only inside this block and is lifted at its closing brace, before the
        // checks and the reload below.
        const NoFileCanBeOpened limit;
        // Confirms that the limit really stops opens here before relying on the loader's result.
        QVERIFY(!QFile(dir.filePath(kPlainFileName)).open(QIODevice::ReadOnly));
        outcome = texts.Open_Moshaf_Data_File(dir.path(), [&](const VelisarMessage&) { ++shown; });
    }
    QCOMPARE(outcome, LoadOutcome::Loaded);
    QCOMPARE(shown, 0);
    QVERIFY(texts.Vocalized_Text.isEmpty());
    QVERIFY(texts.Plain_Text.isEmpty());
    // The user who asks learns which files and why.
    if (!LogCapture::environmentSetsRules())
        for (const QString& name : {kVocalizedFileName, kPlainFileName})
            QVERIFY2(log.contains(u"velisar.data: cannot open "_qs + dir.filePath(name)),
                     qPrintable(log.messages().join(u'\n')));
    // And with the files open to it again, the same folder loads.
    QCOMPARE(texts.Open_Moshaf_Data_File(dir.path(), {}), LoadOutcome::Loaded);
    // With the limit lifted, the same folder yields the file's bytes, so the empty texts came from
    // the limit and not from the files.
    QCOMPARE(texts.Plain_Text, u"x 1/1 "_qs);
}

// A folder path that ends in '/' loads the same files as one without it. The second half expects a
// directory carrying the vocalized file's name to count as a missing file: EndProgram and the
// message for file "1 T".
void TestQuranTexts::folderWithTrailingSeparator() {
    QTemporaryDir dir;
    writeFile(dir.filePath(kVocalizedFileName), "a 1/1 ");
    writeFile(dir.filePath(kPlainFileName), "b 1/1 ");
    QuranTexts texts;
    QCOMPARE(texts.Open_Moshaf_Data_File(dir.path() + u'/', {}), LoadOutcome::Loaded);
    QCOMPARE(texts.Vocalized_Text, u"a 1/1 "_qs);
    QCOMPARE(texts.Plain_Text, u"b 1/1 "_qs);

    // A folder named like a data file is not a data file.
    QTemporaryDir other;
    QVERIFY(QDir(other.path()).mkdir(kVocalizedFileName));
    QList<VelisarMessage> shown;
    // A temporary QuranTexts is enough here; only the outcome and the messages are checked.
    QCOMPARE(QuranTexts().Open_Moshaf_Data_File(other.path(),
                                                [&](const VelisarMessage& m) { shown.append(m); }),
             LoadOutcome::EndProgram);
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.at(0).text.startsWith(u"1 T\r\r"));
}

// Loads the shipped files. The lengths must equal the byte counts, so no byte is dropped or
// merged. The plain text must start with the first verse key 1/1 and both texts must end with
// 6/114.
void TestQuranTexts::realFilesLoadWhole() {
    QuranTexts texts;
    QCOMPARE(texts.Open_Moshaf_Data_File(kProgramDir, {}), LoadOutcome::Loaded);
    // One character for every byte of the single-byte files.
    QCOMPARE(texts.Vocalized_Text.size(), QFileInfo(kProgramDir + u"/VelisarT.KRD"_qs).size());
    QCOMPARE(texts.Plain_Text.size(), QFileInfo(kProgramDir + u"/Velisar.KRD"_qs).size());
    QVERIFY(texts.Plain_Text.startsWith(u" بسم الله الرحمن الرحيم 1/1 "));
    QVERIFY(texts.Vocalized_Text.startsWith(u" بِسمِ الل\u0651\u064Eهِ "));
    QVERIFY(texts.Plain_Text.endsWith(u" من الجنة والناس 6/114 "));
    QVERIFY(texts.Vocalized_Text.endsWith(u" 6/114 "));
}

// Every pairing of logging asked or not with the plain file present or missing.
void TestQuranTexts::loadingIsLoggedOnlyWhenAsked_data() {
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("plainThere");
    QTest::newRow("loaded, by default") << false << true;
    QTest::newRow("missing, by default") << false << false;
    QTest::newRow("loaded, asked") << true << true;
    QTest::newRow("missing, asked") << true << false;
}

// With velisar.data switched on, the paths and sizes of the files read, or
// the path of the one missing; nothing at all by default.
void TestQuranTexts::loadingIsLoggedOnlyWhenAsked() {
    QFETCH(bool, asked);
    QFETCH(bool, plainThere);
    // Rules from the environment override the ones the test sets, so the expected lines could not
    // be relied on.
    if (LogCapture::environmentSetsRules())
        QSKIP("QT_LOGGING_RULES or QT_LOGGING_CONF is set and wins over the test's rules");
    QTemporaryDir dir;
    const QString vocalized = dir.filePath(kVocalizedFileName);
    const QString plain = dir.filePath(kPlainFileName);
    writeFile(vocalized, common::cp1256::encode(u" بِسمِ 1/1 "));
    if (plainThere)
        writeFile(plain, common::cp1256::encode(u" بسم 1/1 "));

    // An empty rule string leaves the defaults, under which no velisar line at all is expected.
    const LogCapture log("velisar.", asked ? u"velisar.*.info=true"_qs : QString());
    int shown = 0;
    const LoadOutcome outcome =
        QuranTexts().Open_Moshaf_Data_File(dir.path(), [&](const VelisarMessage&) { ++shown; });
    QCOMPARE(outcome, plainThere ? LoadOutcome::Loaded : LoadOutcome::EndProgram);
    QCOMPARE(shown, plainThere ? 0 : 1);

    QStringList expected;
    if (asked) {
        // 11 and 9 are the lengths of the two samples: the vocalized one has a space, four letters
        // and marks, a space, "1/1" and a space; the plain one has three letters in their place.
        // CP1256 gives one byte per character.
        expected << u"velisar.data: read %1: 11 bytes, 11 characters"_qs.arg(vocalized);
        expected << (plainThere ? u"velisar.data: read %1: 9 bytes, 9 characters"_qs.arg(plain)
                                : u"velisar.data: %1 is missing: the program ends"_qs.arg(plain));
    }
    // Comparing the whole list also fixes the order of the lines and rules out any other line.
    QCOMPARE(log.messages(), expected);
}

QTEST_GUILESS_MAIN(TestQuranTexts)
#include "test_quran_texts.moc"
