#include "orvanta/app/window_flow.h"
#include "orvanta/browser/browser_controls.h"
#include "orvanta/browser/browser_window.h"
#include "orvanta/search/find_controls.h"
#include "orvanta/search/find_dialog.h"
#include "orvanta/search/results_controls.h"
#include "orvanta/search/results_menu.h"
#include "orvanta/search/results_window.h"
#include "orvanta/shell/about_box.h"
#include "orvanta/shell/font_dialog.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/program_end.h"
#include "orvanta/shell/start_screen.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/store/user_files.h"
#include "support/clipped_texts.h"
#include "support/platform_noise.h"
#include "support/widget_driving.h"
#include "tests/orvanta/fresh_run.h"
#include "tests/orvanta/shell/fake_sound_player.h"
#include "tests/orvanta/verse_files.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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
    const auto shown = [](QWidget* w) { return w && QTest::qWaitForWindowExposed(w, 30000); };
    flow_ = std::make_unique<WindowFlow>(std::make_unique<FakeSoundPlayer>());
    flow_->start();
    if (!QTest::qWaitFor([this] { return flow_->steps().greetingDone(); }, 30000))
        return nullptr;
    StartScreen* form3 = flow_->Form3();
    if (window == "start screen")
        return shown(form3) ? form3 : nullptr;

    if (window.startsWith("browser") || window == "font dialog") {
        QTest::mouseClick(form3->Picture2(2), Qt::LeftButton);
        BrowserWindow* form2 = flow_->Form2();
        if (!shown(form2))
            return nullptr;
        const BrowserControls& c = form2->controls();
        if (window == "browser")
            return form2;
        if (window == "font dialog") {
            FontDialog* dialog = form2->Command1_Click();
            return shown(dialog) ? dialog : nullptr;
        }
        if (window == "browser with a page") {
            chooseEntry(c.Combo4, 1);
            return QTest::qWaitFor([&c] { return c.Text1->isVisible(); }, 30000) ? form2 : nullptr;
        }
        // A range of the longest surah, with its tafsir.
        chooseEntry(c.Combo1, 1);
        QTest::mouseClick(c.Picture2[3], Qt::LeftButton);
        return QTest::qWaitFor([&c] { return c.Text1->isVisible() && !c.Text1->text().isEmpty(); },
                               30000)
                   ? form2
                   : nullptr;
    }

    QTest::mouseClick(form3->Picture2(1), Qt::LeftButton);
    ResultsWindow* form1 = flow_->Form1();
    FindDialog* find = nullptr;
    if (!QTest::qWaitFor([&] { return (find = form1->findDialogShown()) != nullptr; }, 30000) ||
        !shown(find))
        return nullptr;
    if (window == "search dialog")
        return find;
    if (window == "search dialog expanded") {
        QTest::mouseClick(find->controls().Picture2_2, Qt::LeftButton);
        return find;
    }
    if (window.startsWith("results window with a verse")) {
        // A real search, so that the first hit is shown with its tafsirs and
        // the facts of its surah.
        find->controls().Text1->setText(QStringLiteral("الرحمن"));
        QTest::mouseClick(find->controls().Picture2_1, Qt::LeftButton);
        const ResultsControls& c = form1->controls();
        const bool found = QTest::qWaitFor(
            [&c] { return c.List1->count() > 0 && !c.lab[0]->text().isEmpty(); }, 30000);
        if (!found || !shown(form1))
            return nullptr;
        if (window.endsWith("the other tafsir"))
            QTest::mouseClick(c.Pic[1], Qt::LeftButton);
        if (window.endsWith("widened"))
            form1->resize(form1->width() * 3 / 2, form1->height());
        return form1;
    }
    QTest::mouseClick(find->controls().Picture2_0, Qt::LeftButton);
    form1->menu().he->trigger();
    return shown(flow_->hola()) ? flow_->hola() : nullptr;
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
