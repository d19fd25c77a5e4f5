/*
 * Tests ApplyDisplayFont, which puts the name, point size and bold text of a FontSettingsValues
 * onto a text box and returns whether every step succeeded. The data-driven apply case compares
 * the two error styles. With StopAndFallBack, a failed step switches the box to "MS Sans Serif".
 * With SkipFailedStep, the box keeps what earlier steps set and the remaining steps still run. The
 * other cases check that loading with no font file gives the defaults, and which installed face
 * each Windows font name resolves to once initTestCase has installed the substitutions.
 */
#include "orvanta/shell/apply_display_font.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/text_box.h"
#include "tests/orvanta/font_file.h"
#include "tests/orvanta/fresh_run.h"

#include <QApplication>
#include <QFontInfo>
#include <QStandardPaths>
#include <QTest>

using namespace orvanta;

class TestApplyDisplayFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { startFreshRun(); }
    // Removing the font file after each case keeps a file written by one case from being read as
    // settings by the next.
    void cleanup() { QFile::remove(fontFilePath()); }
    void apply_data();
    void apply();
    void loadedDefaultsApplied();
    void substitutes_data();
    void substitutes();
};

void TestApplyDisplayFont::initTestCase() {
    // Test mode sends QStandardPaths to test-only folders, so the font files these cases write and
    // remove are not the user's.
    QStandardPaths::setTestModeEnabled(true);
    // The substitutions have to be in place before any QFontInfo lookup, since two cases compare
    // the face actually matched rather than the name asked for.
    installFontSubstitutions();
}

void TestApplyDisplayFont::apply_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("bold");
    // True selects FontErrorStyle::StopAndFallBack (rows named "browser"), false selects
    // SkipFailedStep (rows named "results").
    QTest::addColumn<bool>("stopStyle");
    QTest::addColumn<bool>("allDone");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<double>("shownSize");
    QTest::addColumn<bool>("shownBold");

    // The box starts as 11-point normal "Tahoma".
    for (bool stop : {true, false}) {
        // Each row in this loop is added once per error style; with settings that all succeed,
        // both styles end the same.
        const char* style = stop ? "browser: " : "results: ";
        QTest::addRow("%sgood settings", style) << "Traditional Arabic" << 22 << "False" << stop
                                                << true << "Traditional Arabic" << 22.0 << false;
        // Bold text counts in any letter case: "true" here, "True" in the size rows below.
        QTest::addRow("%sbold in any case", style)
            << "Andalus" << 30 << "true" << stop << true << "Andalus" << 30.0 << true;
    }
    // Bold "Yes": the browser has set name and size when bold fails, and
    // then shows "MS Sans Serif"; the results window keeps name and size.
    QTest::newRow("browser: bold Yes")
        << "Traditional Arabic" << 22 << "Yes" << true << false << "MS Sans Serif" << 22.0 << false;
    // SkipFailedStep leaves the name and size already set and fails only the bold step, so the
    // result is false but the box still shows 22-point Traditional Arabic, not bold.
    QTest::newRow("results: bold Yes") << "Traditional Arabic" << 22 << "Yes" << false << false
                                       << "Traditional Arabic" << 22.0 << false;
    // A size no text box takes: the browser stops before bold.
    QTest::newRow("browser: size 0")
        << "Andalus" << 0 << "True" << true << false << "MS Sans Serif" << 11.0 << false;
    // Skipping the failed size step, the box keeps its starting 11 points but still takes the name
    // and the bold from "True".
    QTest::newRow("results: size 0")
        << "Andalus" << 0 << "True" << false << false << "Andalus" << 11.0 << true;
    QTest::newRow("browser: negative size")
        << "Andalus" << -5 << "True" << true << false << "MS Sans Serif" << 11.0 << false;
    // 30000 fits in qint16 yet fails like 0 and -5, so the browser style falls back at the same
    // step.
    QTest::newRow("browser: size too large")
        << "Andalus" << 30000 << "True" << true << false << "MS Sans Serif" << 11.0 << false;
}

void TestApplyDisplayFont::apply() {
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, bold);
    QFETCH(bool, stopStyle);
    TextBox box;
    QFont start(QStringLiteral("Tahoma"));
    start.setPointSizeF(11);
    box.setFont(start);

    FontSettingsValues settings;
    settings.DisplayFontName = name;
    // Every row's size, from -5 to 30000, fits in qint16, so the cast leaves the value unchanged.
    settings.DisplayFontSize = static_cast<qint16>(size);
    settings.DisplayFontBold = bold;
    const bool done = ApplyDisplayFont(&box, settings,
                                       stopStyle ? FontErrorStyle::StopAndFallBack
                                                 : FontErrorStyle::SkipFailedStep);
    // The font is then checked field by field against what that error style leaves behind.
    QTEST(done, "allDone");
    QTEST(box.font().family(), "shownName");
    QTEST(box.font().pointSizeF(), "shownSize");
    QTEST(box.font().bold(), "shownBold");
}

void TestApplyDisplayFont::loadedDefaultsApplied() {
    // First run: no font file, the verse text in 25-point bold
    // "DecoType Naskh Special", shown in Amiri.
    writeFontFile({});
    LoadFontSettings();
    TextBox box;
    // writeFontFile with no lines leaves no font file, so FontSettings() holds the defaults
    // LoadFontSettings falls back to.
    QVERIFY(ApplyDisplayFont(&box, FontSettings(), FontErrorStyle::StopAndFallBack));
    QCOMPARE(box.font().family(), QStringLiteral("DecoType Naskh Special"));
    QCOMPARE(box.font().pointSizeF(), 25.0);
    QVERIFY(box.font().bold());
    // family() gives the requested name; QFontInfo gives the face the font database actually
    // matched, which the substitutions turn into Amiri.
    QCOMPARE(QFontInfo(box.font()).family(), QStringLiteral("Amiri"));
}

void TestApplyDisplayFont::substitutes_data() {
    QTest::addColumn<QString>("windowsName");
    QTest::addColumn<QString>("installed");
    QTest::newRow("DecoType Naskh Special") << "DecoType Naskh Special"
                                            << "Amiri";
    QTest::newRow("Traditional Arabic") << "Traditional Arabic"
                                        << "Amiri";
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Amiri";
    QTest::newRow("Simplified Arabic") << "Simplified Arabic"
                                       << "Noto Naskh Arabic";
    QTest::newRow("Andalus") << "Andalus"
                             << "Noto Kufi Arabic";
    QTest::newRow("Arabic Transparent") << "Arabic Transparent"
                                        << "Noto Sans Arabic";
    QTest::newRow("Tahoma") << "Tahoma"
                            << "Noto Sans Arabic";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Noto Sans Arabic";
}

void TestApplyDisplayFont::substitutes() {
    QFETCH(QString, windowsName);
    // QFontInfo resolves the family through the installed substitutions, so a row passes only if
    // its name maps to that installed face.
    QTEST(QFontInfo(QFont(windowsName)).family(), "installed");
}

QTEST_MAIN(TestApplyDisplayFont)
#include "test_apply_display_font.moc"
