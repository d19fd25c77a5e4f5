#include "orvanta/app/window_flow.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/program_end.h"
#include "orvanta/store/user_files.h"
#include "support/clipped_texts.h"
#include "support/platform_noise.h"
#include "tests/orvanta/app/program_windows.h"
#include "tests/orvanta/fresh_run.h"
#include "tests/orvanta/verse_files.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;

// Every caption and label of every window shows its whole text, at the
// screen's scale: the suite runs this test at normal and at twice the scale
// (QT_SCALE_FACTOR=2), where fonts are measured in finer steps.
class TestTextsFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();

private:
    // Starts the program and brings up the window a row names, in the state
    // it names.
    QWidget* open(const QString& window);

    std::unique_ptr<WindowFlow> flow_;
    // The built program folder, with tafsir texts in every verse record:
    // the tafsir captions are shown only over a pane with a text.
    QTemporaryDir programFolder_;
};

void TestTextsFit::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    installFontSubstitutions();
    dropPlatformWarnings();
    QVERIFY(programFolder_.isValid());
    for (const char* name : {"help.mht", "besm.WAV"})
        QVERIFY(QFile::copy(QStringLiteral(PROGRAM_DIR "/") + QLatin1String(name),
                            programFolder_.filePath(QLatin1String(name))));
    QList<VerseRecord> verses = builtVerses();
    for (VerseRecord& v : verses) {
        v.Tafsir1 = QStringLiteral("تفسير الآية ") + v.AyahNo;
        v.Tafsir2 = QStringLiteral("معنى الآية ") + v.AyahNo;
    }
    QFile qor(programFolder_.filePath(QStringLiteral("qor")));
    QVERIFY(qor.open(QIODevice::WriteOnly) && qor.write(recordBytes(verses)) > 0);
}

void TestTextsFit::init() {
    startFreshRun(programFolder_.path());
    QFile::remove(fontFilePath());
    QFile::remove(resultsFilePath());
    setProgramEndAction([] {});
}

void TestTextsFit::cleanup() {
    flow_.reset();
}

QWidget* TestTextsFit::open(const QString& window) {
    return openProgramWindow(
        flow_, window, [](QWidget* w) { return w && QTest::qWaitForWindowExposed(w, 30000); });
}

void TestTextsFit::everyTextFits_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("fewestTexts");
    QTest::newRow("start screen") << "start screen" << 3;
    QTest::newRow("browser, choice panel") << "browser" << 5;
    QTest::newRow("browser, a page") << "browser with a page" << 5;
    QTest::newRow("browser, a range") << "browser with a range" << 5;
    QTest::newRow("results window, a verse") << "results window with a verse" << 7;
    QTest::newRow("results window, the other tafsir")
        << "results window with a verse, the other tafsir" << 7;
    QTest::newRow("results window, widened") << "results window with a verse, widened" << 7;
    QTest::newRow("search dialog, collapsed") << "search dialog" << 3;
    QTest::newRow("search dialog, expanded") << "search dialog expanded" << 6;
    QTest::newRow("font dialog") << "font dialog" << 3;
    QTest::newRow("about box") << "about box" << 4;
}

// Each window shows at least the texts the row counts, so that a window
// opened wrongly cannot pass by showing none.
void TestTextsFit::everyTextFits() {
    QFETCH(QString, window);
    QFETCH(int, fewestTexts);
    QWidget* w = open(window);
    QVERIFY2(w, qPrintable("could not open the " + window));
    const int texts = shownTexts(w);
    QVERIFY2(texts >= fewestTexts, qPrintable(QString::number(texts)));
    const QStringList clipped = clippedTexts(w);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
}

QTEST_MAIN(TestTextsFit)
#include "test_texts_fit.moc"
