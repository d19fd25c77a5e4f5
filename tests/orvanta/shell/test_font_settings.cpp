/*
 * Tests the font settings file. The cases cover how LoadFontSettings reads it into the values
 * FontSettings() returns, how boldFlag and fontSizeValue parse text, and how writeFontSettings
 * writes the three CR LF lines encoded with common::cp1256::encode. The load rows show the rules:
 * the defaults are DecoType Naskh Special, 25 and "True", the last complete group of three lines
 * wins, and sizes round half to even. A size that does not parse takes its group's name but keeps
 * the size and bold from before.
 */
#include "orvanta/shell/font_settings.h"
#include "tests/orvanta/font_file.h"
#include "tests/orvanta/fresh_run.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

using namespace orvanta;

class TestFontSettings : public QObject {
    Q_OBJECT
private slots:
    // Test mode keeps the written font files out of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { startFreshRun(); }
    void cleanup() { QFile::remove(fontFilePath()); }
    void load_data();
    void load();
    void loadStartsFromTheDefaults();
    void emptyFile();
    void boldFlag_data();
    void boldFlag();
    void write();
    void writeWhereNothingCanBeWritten();
    void fontSizeValue_data();
    void fontSizeValue();
};

void TestFontSettings::load_data() {
    QTest::addColumn<QStringList>("lines");
    // False writes the last line without its CR LF.
    QTest::addColumn<bool>("lastLineEnded");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("bold");

    const QString deco = QStringLiteral("DecoType Naskh Special");
    // With no file every value is the default.
    QTest::newRow("no file") << QStringList() << true << deco << 25 << "True";
    QTest::newRow("three lines") << QStringList{"Traditional Arabic", "22", "False"} << true
                                 << "Traditional Arabic" << 22 << "False";
    QTest::newRow("last line without CR LF")
        << QStringList{"Tahoma", "18", "False"} << false << "Tahoma" << 18 << "False";
    // Sizes round half to even: 22.5 gives 22 and 23.5 gives 24.
    QTest::newRow("half goes to even")
        << QStringList{"Andalus", "22.5", "True"} << true << "Andalus" << 22 << "True";
    QTest::newRow("other half goes up")
        << QStringList{"Andalus", "23.5", "True"} << true << "Andalus" << 24 << "True";
    // Each complete group of three lines replaces the one before it.
    QTest::newRow("six lines: second group")
        << QStringList{"Tahoma", "18", "False", "Simplified Arabic", "28", "True"} << true
        << "Simplified Arabic" << 28 << "True";
    // A trailing group of one or two lines is ignored, its name included.
    QTest::newRow("four lines: first group")
        << QStringList{"Tahoma", "18", "False", "Andalus"} << true << "Tahoma" << 18 << "False";
    QTest::newRow("five lines: first group")
        << QStringList{"Tahoma", "18", "False", "Andalus", "30"} << true << "Tahoma" << 18
        << "False";
    QTest::newRow("blank line after the group")
        << QStringList{"Tahoma", "18", "False", ""} << true << "Tahoma" << 18 << "False";
    // The bad size takes this group's name but leaves size and bold as they stood before it: the
    // defaults 25 and "True" here, and the first group's 18 and "False" in the second-group row.
    QTest::newRow("bad size keeps the name") << QStringList{"Traditional Arabic", "big", "False"}
                                             << true << "Traditional Arabic" << 25 << "True";
    QTest::newRow("empty size") << QStringList{"Tahoma", "", "False"} << true << "Tahoma" << 25
                                << "True";
    // 40000 does not fit in 16 bits, so it counts as a bad size.
    QTest::newRow("size beyond 16 bits")
        << QStringList{"Tahoma", "40000", "False"} << true << "Tahoma" << 25 << "True";
    QTest::newRow("bad size in the second group")
        << QStringList{"Tahoma", "18", "False", "Andalus", "x", "True"} << true << "Andalus" << 18
        << "False";
    // Bold stays as text on loading, so "Yes" reaches the settings unchanged.
    QTest::newRow("bold kept as text")
        << QStringList{"Tahoma", "20", "Yes"} << true << "Tahoma" << 20 << "Yes";
    QTest::newRow("Arabic name") << QStringList{"خط عربي", "20", "True"} << true << "خط عربي" << 20
                                 << "True";
}

void TestFontSettings::load() {
    QFETCH(QStringList, lines);
    QFETCH(bool, lastLineEnded);
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, bold);
    writeFontFile(lines, lastLineEnded);
    LoadFontSettings();
    QCOMPARE(FontSettings().DisplayFontName, name);
    QCOMPARE(FontSettings().DisplayFontSize, size);
    QCOMPARE(FontSettings().DisplayFontBold, bold);
}

void TestFontSettings::loadStartsFromTheDefaults() {
    // A later load never keeps what an earlier file said.
    writeFontFile({"Tahoma", "18", "False"});
    LoadFontSettings();
    QCOMPARE(FontSettings().DisplayFontSize, 18);
    // This second file's bad size has to give the default 25 and "True", not the first load's 18
    // and "False".
    writeFontFile({"Andalus", "bad", "False"});
    LoadFontSettings();
    QCOMPARE(FontSettings().DisplayFontName, QStringLiteral("Andalus"));
    QCOMPARE(FontSettings().DisplayFontSize, 25);
    QCOMPARE(FontSettings().DisplayFontBold, QStringLiteral("True"));
}

void TestFontSettings::emptyFile() {
    // An existing file with no bytes at all reads like no file.
    writeFontFile({}, false);
    QVERIFY(QFile::exists(fontFilePath()));
    LoadFontSettings();
    QCOMPARE(FontSettings().DisplayFontName, QStringLiteral("DecoType Naskh Special"));
    QCOMPARE(FontSettings().DisplayFontSize, 25);
}

void TestFontSettings::boldFlag_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flag"); // -1: no flag
    QTest::newRow("True") << "True" << 1;
    QTest::newRow("False") << "False" << 0;
    // Matching ignores letter case and surrounding blanks; anything else, "1" included, gives no
    // flag.
    QTest::newRow("letter case") << "TRUE" << 1;
    QTest::newRow("blanks") << " false " << 0;
    QTest::newRow("Yes") << "Yes" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("number") << "1" << -1;
}

void TestFontSettings::boldFlag() {
    QFETCH(QString, text);
    QFETCH(int, flag);
    const std::optional<bool> value = orvanta::boldFlag(text);
    QCOMPARE(value.has_value(), flag >= 0);
    if (value)
        QCOMPARE(*value, flag == 1);
}

void TestFontSettings::write() {
    // The folder does not exist yet; an older, longer file is replaced whole.
    QDir(userDataFolder()).removeRecursively();
    QVERIFY(writeFontSettings(fontFilePath(), QStringLiteral("خط عربي"), QStringLiteral("22.5"),
                              QStringLiteral("True")));
    // A six-line file is then overwritten, and only the new three lines may remain.
    writeFontFile({"Tahoma", "18", "False", "Andalus", "30", "True"});
    // The size is written as the text given, even "abc".
    QVERIFY(writeFontSettings(fontFilePath(), QStringLiteral("خط عربي"), QStringLiteral("abc"),
                              QStringLiteral("False")));
    QFile file(fontFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes match the encoded text with CR LF after every line, the last one included.
    QCOMPARE(file.readAll(), common::cp1256::encode(QStringLiteral("خط عربي\r\nabc\r\nFalse\r\n")));
    QCOMPARE(readFontSettings(fontFilePath()).DisplayFontName, QStringLiteral("خط عربي"));
}

void TestFontSettings::writeWhereNothingCanBeWritten() {
    QVERIFY(QDir().mkpath(fontFilePath() + QStringLiteral("/taken")));
    // A folder at the file path makes the write fail and return false, and the folder stays.
    QVERIFY(!writeFontSettings(fontFilePath(), QStringLiteral("Tahoma"), QStringLiteral("20"),
                               QStringLiteral("True")));
    QVERIFY(QFileInfo(fontFilePath()).isDir());
    // cleanup's QFile::remove does not delete a folder, so it is removed here.
    QDir(fontFilePath()).removeRecursively();
}

void TestFontSettings::fontSizeValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<float>("points");
    QTest::newRow("whole") << "22" << true << 22.0f;
    QTest::newRow("fraction") << "22.5" << true << 22.5f;
    // Blanks around the number are accepted, but text after it is not.
    QTest::newRow("blanks around") << " 18 " << true << 18.0f;
    QTest::newRow("letters") << "abc" << false << 0.0f;
    QTest::newRow("number then letters") << "22pt" << false << 0.0f;
    QTest::newRow("empty") << "" << false << 0.0f;
    // NaN and the infinities, with or without a sign and blanks, count as no number.
    QTest::newRow("not a number") << "nan" << false << 0.0f;
    QTest::newRow("infinity") << "inf" << false << 0.0f;
    QTest::newRow("minus infinity") << " -inf" << false << 0.0f;
    // 1e39 is larger than the largest float, about 3.4e38, so it is rejected rather than turned
    // into infinity.
    QTest::newRow("beyond single precision") << "1e39" << false << 0.0f;
}

void TestFontSettings::fontSizeValue() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    const std::optional<float> value = orvanta::fontSizeValue(text);
    QCOMPARE(value.has_value(), isNumber);
    // points is compared only for numbers; the 0.0f in the other rows is never read.
    if (isNumber)
        QTEST(*value, "points");
}

QTEST_GUILESS_MAIN(TestFontSettings)
#include "test_font_settings.moc"
