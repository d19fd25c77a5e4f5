/*
 * Tests the results window's four copy commands (coa, cot, cop_2 and cop_3) by menu item and by
 * Ctrl shortcut, checking the clipboard text, the single message box and the keyboard layout left
 * active. Each test gets a fresh run, a new window whose copy part is given the fake layouts, a
 * watcher that catches message boxes, and a sentinel on the clipboard, so a clipboard left
 * untouched still reads the sentinel. fill puts the hits into the window through the results file,
 * and mark checks list rows. The marked-verse copies read their verses back from that file, so
 * deleting it leaves them nothing to copy.
 */
#include "orvanta/search/copy_commands.h"
#include "orvanta/search/find_dialog.h"
#include "orvanta/search/hit_list.h"
#include "orvanta/search/result_entries.h"
#include "orvanta/search/results_file_writer.h"
#include "orvanta/search/results_window.h"
#include "orvanta/search/search_state.h"
#include "orvanta/search/word_search.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/keyboard_layouts.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/store/app_dir.h"
#include "orvanta/store/user_files.h"
#include "search_fixture.h"
#include "support/message_box_watcher.h"
#include "support/show_active.h"
#include "support/typing.h"
#include "tests/orvanta/font_file.h"
#include "tests/orvanta/fresh_run.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace orvanta;

namespace {

// US English and Arabic, US English active.
class FakeLayouts : public KeyboardLayouts {
public:
    quint32 currentLayout() const override { return layouts_[active_]; }
    // With only two layouts, stepping forward or back both flip between index 0 and 1, so each
    // call toggles the active one; tests read currentLayout to see whether a command turned Arabic
    // on.
    void activateNext() override { active_ = (active_ + 1) % 2; }
    void activatePrevious() override { active_ = (active_ + 1) % 2; }

private:
    static constexpr quint32 layouts_[2] = {kUsEnglishLayout, kArabicLayout};
    // Index 0 is US English; init assigns a fresh object so every test begins there.
    int active_ = 0;
};

// Eight real verses of five surahs, each with tafsir texts of its own.
QList<VerseRecord> fixtureHits() {
    QList<VerseRecord> hits;
    // The list rows are these keys in this order: row 2 is 2:3, row 6 is 12:4 and row 7 is 114:1,
    // and the tests index hits_ by the same row numbers.
    const int keys[][2] = {{1, 1}, {1, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 1}, {12, 4}, {114, 1}};
    for (const auto& key : keys) {
        VerseRecord v = verse(key[0], key[1]);
        // Each tafsir ends with its own surah:ayah key, for example "...2:3" for row 2, so copying
        // the wrong pane or the wrong verse changes the compared text.
        v.Tafsir1 = QStringLiteral("تفسير أول ") + v.SurahNo + u':' + v.AyahNo;
        v.Tafsir2 = QStringLiteral("تفسير ثان ") + v.SurahNo + u':' + v.AyahNo;
        hits.append(v);
    }
    return hits;
}

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

// Placed on the clipboard before each test; reading it back afterwards shows that a refused or
// ignored command copied nothing.
const QString kSentinel = QStringLiteral("كان هنا قبل النسخ");
// The tail that ends every success message checked here.
const QString kGoAndPaste = QStringLiteral("اذهب والصق في المكان الذي تريد");

} // namespace

class TestCopyCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void markedVerses();
    void markedVersesWithTafsir_data();
    void markedVersesWithTafsir();
    void nothingFoundToCopy_data();
    void nothingFoundToCopy();
    void shownVerse();
    void shownVerseWithTafsir_data();
    void shownVerseWithTafsir();
    void emptyVerseView();
    void shortcuts_data();
    void shortcuts();
    void afterASearchWithoutHits();
    void ignoredWhileASearchRuns();

private:
    void fill();
    void mark(std::initializer_list<int> rows);
    void checkSeen(const QString& title, const QString& text);

    // Built once in initTestCase; fill writes these same records, so expected texts are built from
    // hits_[row].
    QList<VerseRecord> hits_;
    // Declared before window_, so it is destroyed after the window whose copy part init hands it
    // to.
    FakeLayouts layouts_;
    std::unique_ptr<ResultsWindow> window_;
    const ResultsControls* c_ = nullptr;
    std::unique_ptr<MessageBoxWatcher> boxes_;
};

void TestCopyCommands::initTestCase() {
    // Switches Qt's standard locations to its test locations for the whole run; initTestCase runs
    // once, before the first init.
    QStandardPaths::setTestModeEnabled(true);
    installFontSubstitutions();
    hits_ = fixtureHits();
}

void TestCopyCommands::init() {
    startFreshRun();
    writeFontFile({});
    // Removed so a test that never calls fill starts with no results file.
    QFile::remove(resultsFilePath());
    // Back to US English as the active layout, since an earlier test may have left Arabic on.
    layouts_ = FakeLayouts();
    window_ = std::make_unique<ResultsWindow>();
    // Given to the copy part before any command is triggered, so every layout switch lands on
    // layouts_ and can be read back.
    window_->copy()->setKeyboardLayouts(layouts_);
    c_ = &window_->controls();
    boxes_ = std::make_unique<MessageBoxWatcher>();
    // The clipboard is set only after the watcher exists and the window is built.
    QGuiApplication::clipboard()->setText(kSentinel);
}

void TestCopyCommands::cleanup() {
    boxes_.reset();
    window_.reset();
    QFile::remove(resultsFilePath());
}

// Writes every fixture hit with ResultsFileWriter and commits, then reads the file back as result
// entries, hands them to the window and shows the first result.
void TestCopyCommands::fill() {
    ResultsFileWriter writer;
    QVERIFY(writer.open(resultsFilePath()));
    for (const VerseRecord& v : hits_)
        writer.append(v);
    QVERIFY(writer.commit());
    const ResultEntries entries = readResultEntries(resultsFilePath());
    window_->addResults(entries);
    window_->showFirstResult();
}

void TestCopyCommands::mark(std::initializer_list<int> rows) {
    // Puts a check mark on each row; the marked-verse commands copy checked rows, not the current
    // one.
    for (int row : rows)
        c_->List1->setCheckState(row, Qt::Checked);
}

// Exactly one box must have been seen, with this title and text and no icon; a test expecting a
// second box clears the watcher first.
void TestCopyCommands::checkSeen(const QString& title, const QString& text) {
    QCOMPARE(boxes_->seen().size(), 1);
    QCOMPARE(boxes_->seen().first().title, title);
    QCOMPARE(boxes_->seen().first().text, text);
    QCOMPARE(boxes_->seen().first().icon, QMessageBox::NoIcon);
}

void TestCopyCommands::markedVerses() {
    fill();
    QVERIFY(showActive(*window_));
    // Entries 3 and 7 of the list, from two surahs; a verse of a third one
    // is shown.
    mark({2, 6});
    c_->List1->setCurrentRow(7);
    window_->menu().cop_2->trigger();

    const VerseRecord& a = hits_[2];
    const VerseRecord& b = hits_[6];
    // Entries are numbered from 1 in list order: "{ verse }", the surah name with the ayah number
    // joined to it, then CRLF. Row 2 (2:3) becomes entry 1 and row 6 (12:4) becomes entry 2, while
    // the current row 7 is left out.
    QCOMPARE(clipboardText(), QStringLiteral("1 - { ") + a.AyahText + QStringLiteral(" } ") +
                                  QStringLiteral("البقرة") + a.AyahNo + QStringLiteral("\r\n") +
                                  QStringLiteral("2 - { ") + b.AyahText + QStringLiteral(" } ") +
                                  QStringLiteral("يوسف") + b.AyahNo + QStringLiteral("\r\n"));
    checkSeen(QStringLiteral("Orvanta"),
              QStringLiteral(" تم نسخ الآيات المحددة  وعددهاـ(2)ـ") + kGoAndPaste);
    // A successful copy leaves the Arabic layout active.
    QCOMPARE(layouts_.currentLayout(), kArabicLayout);
}

void TestCopyCommands::markedVersesWithTafsir_data() {
    QTest::addColumn<int>("pane"); // the tab clicked before copying
    QTest::newRow("first tafsir shown") << 0;
    QTest::newRow("second tafsir shown") << 1;
}

void TestCopyCommands::markedVersesWithTafsir() {
    QFETCH(int, pane);
    fill();
    QVERIFY(showActive(*window_));
    // The tab clicked decides which tafsir is copied with each verse.
    QTest::mouseClick(c_->Pic[pane], Qt::LeftButton);
    mark({0, 4, 5});
    window_->menu().cop_3->trigger();

    QString expected;
    int n = 0;
    // Rows 0, 4 and 5 are 1:1, 2:5 and 3:1, from three surahs. Each entry's verse line is followed
    // by its tafsir and a blank line.
    for (int row : {0, 4, 5}) {
        const VerseRecord& v = hits_[row];
        expected += QString::number(++n) + QStringLiteral(" - { ") + v.AyahText +
                    QStringLiteral(" } ") + surahName(v) + v.AyahNo + QStringLiteral("\r\n") +
                    (pane == 0 ? v.Tafsir1 : v.Tafsir2) + QStringLiteral("\r\n\r\n");
    }
    QCOMPARE(clipboardText(), expected);
    // The count in the message is 3, the number of checked rows that were found.
    checkSeen(QStringLiteral("Orvanta"),
              QStringLiteral(" تم نسخ الآيات المحددة وتفسيرها  وعددهاـ(3)ـ ") + kGoAndPaste);
}

void TestCopyCommands::nothingFoundToCopy_data() {
    QTest::addColumn<bool>("withTafsir");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("resultsFile");
    QTest::newRow("cop_2, none marked") << false << false << true;
    QTest::newRow("cop_3, none marked") << true << false << true;
    // Marked entries whose results file has gone (deleted outside the
    // program): nothing is copied, and nothing is claimed.
    QTest::newRow("cop_2, results file missing") << false << true << false;
    QTest::newRow("cop_3, results file missing") << true << true << false;
}

void TestCopyCommands::nothingFoundToCopy() {
    QFETCH(bool, withTafsir);
    QFETCH(bool, marked);
    QFETCH(bool, resultsFile);
    fill();
    QVERIFY(showActive(*window_));
    if (marked)
        mark({1, 3});
    // The file is removed after the list is filled, so rows stay checked while the lookup behind
    // them finds nothing.
    if (!resultsFile)
        QVERIFY(QFile::remove(resultsFilePath()));
    (withTafsir ? window_->menu().cop_3 : window_->menu().cop_2)->trigger();
    // Both cases give the same refusal, the clipboard keeps the sentinel and the layout stays US
    // English.
    checkSeen(QStringLiteral("عفوا"), QStringLiteral("لم تحدد أي أية"));
    QCOMPARE(clipboardText(), kSentinel);
    QCOMPARE(layouts_.currentLayout(), kUsEnglishLayout);
}

void TestCopyCommands::shownVerse() {
    fill();
    QVERIFY(showActive(*window_));
    // Row 6 is 12:4. The copy of the shown verse has no number and no CRLF: " {verse }", then the
    // surah name and the ayah number.
    c_->List1->setCurrentRow(6);
    window_->menu().coa->trigger();
    const VerseRecord& v = hits_[6];
    QCOMPARE(clipboardText(), QStringLiteral(" {") + v.AyahText + QStringLiteral(" }") +
                                  QStringLiteral("يوسف") + v.AyahNo);
    checkSeen(QStringLiteral("Orvanta"), QStringLiteral(" تم نسخ الآية الحالية ") + kGoAndPaste);
    QCOMPARE(layouts_.currentLayout(), kArabicLayout);
}

void TestCopyCommands::shownVerseWithTafsir_data() {
    QTest::addColumn<int>("pane");
    QTest::newRow("first tafsir shown") << 0;
    QTest::newRow("second tafsir shown") << 1;
}

void TestCopyCommands::shownVerseWithTafsir() {
    QFETCH(int, pane);
    fill();
    QVERIFY(showActive(*window_));
    c_->List1->setCurrentRow(2);
    QTest::mouseClick(c_->Pic[pane], Qt::LeftButton);
    window_->menu().cot->trigger();
    const VerseRecord& v = hits_[2];
    // The tafsir follows after a single CRLF, with no blank line after it as the marked copy has.
    QCOMPARE(clipboardText(), QStringLiteral(" {") + v.AyahText + QStringLiteral(" }") +
                                  QStringLiteral("البقرة") + v.AyahNo + QStringLiteral("\r\n") +
                                  (pane == 0 ? v.Tafsir1 : v.Tafsir2));
    checkSeen(QStringLiteral("Orvanta"),
              QStringLiteral(" تم نسخ الآية الحالية وتفسيرها ") + kGoAndPaste);
    QCOMPARE(layouts_.currentLayout(), kArabicLayout);
}

void TestCopyCommands::emptyVerseView() {
    QVERIFY(showActive(*window_));
    // "نسخ الآية" turns Arabic on even when it has nothing to copy; the
    // copy with tafsir refuses first.
    window_->menu().cot->trigger();
    checkSeen(QStringLiteral("عفوا"), QStringLiteral("لا يوجد ما ينسخ"));
    QCOMPARE(layouts_.currentLayout(), kUsEnglishLayout);
    // Cleared so checkSeen again finds exactly one box.
    boxes_->clear();
    window_->menu().coa->trigger();
    checkSeen(QStringLiteral("عفوا"), QStringLiteral("لا يوجد ما ينسخ"));
    QCOMPARE(layouts_.currentLayout(), kArabicLayout);
    QCOMPARE(clipboardText(), kSentinel);
}

void TestCopyCommands::shortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("Ctrl+C: the verse")
        << int(Qt::Key_C) << QStringLiteral(" تم نسخ الآية الحالية ") + kGoAndPaste;
    QTest::newRow("Ctrl+S: the verse and its tafsir")
        << int(Qt::Key_S) << QStringLiteral(" تم نسخ الآية الحالية وتفسيرها ") + kGoAndPaste;
    QTest::newRow("Ctrl+D: the marked verses")
        << int(Qt::Key_D) << QStringLiteral(" تم نسخ الآيات المحددة  وعددهاـ(1)ـ") + kGoAndPaste;
    QTest::newRow("Ctrl+E: the marked verses and their tafsir")
        << int(Qt::Key_E)
        << QStringLiteral(" تم نسخ الآيات المحددة وتفسيرها  وعددهاـ(1)ـ ") + kGoAndPaste;
}

void TestCopyCommands::shortcuts() {
    QFETCH(int, key);
    QFETCH(QString, message);
    SearchWord = QStringLiteral("الحمد");
    fill();
    QVERIFY(showActive(*window_));
    // Row 1 (1:2) is both the only checked entry and the shown verse, so every shortcut's copy
    // holds its text and the marked counts read (1).
    mark({1});
    c_->List1->setCurrentRow(1);
    // The verse box has the focus and the searched word selected: Ctrl+C
    // is still the menu's, and copies the whole verse.
    QCOMPARE(QApplication::focusWidget(), c_->Text1);
    QVERIFY(c_->Text1->textCursor().hasSelection());
    QTest::keyClick(c_->Text1, Qt::Key(key), Qt::ControlModifier);
    checkSeen(QStringLiteral("Orvanta"), message);
    // Only Ctrl+C gives exactly the verse box's text; the other shortcuts add tafsir or numbering
    // around it.
    if (key == Qt::Key_C)
        QCOMPARE(clipboardText(), c_->Text1->text());
    QVERIFY(clipboardText().contains(hits_[1].AyahText));
}

void TestCopyCommands::afterASearchWithoutHits() {
    fill();
    QVERIFY(showActive(*window_));
    QVERIFY(!c_->Text1->text().isEmpty());
    // A search for a word with no hits empties the list, after which the copy of the shown verse
    // is refused even though the box held a verse before.
    FindDialog* find = window_->showFindDialog();
    QVERIFY(QTest::qWaitForWindowActive(find));
    typeText(find->controls().Text1, QStringLiteral("zzz"));
    QTest::mouseClick(find->controls().Picture2_1, Qt::LeftButton);
    QCOMPARE(c_->List1->count(), 0);
    boxes_->clear();
    window_->menu().coa->trigger();
    checkSeen(QStringLiteral("عفوا"), QStringLiteral("لا يوجد ما ينسخ"));
    QCOMPARE(clipboardText(), kSentinel);
}

void TestCopyCommands::ignoredWhileASearchRuns() {
    fill();
    QVERIFY(showActive(*window_));
    mark({2, 3});
    FindDialog* find = window_->showFindDialog();
    QVERIFY(QTest::qWaitForWindowActive(find));
    typeText(find->controls().Text1, QStringLiteral("يوسف"));
    bool tried = false;
    QTimer meddler;
    meddler.setInterval(0);
    // An interval of 0 fires on each turn of the event loop the search keeps running. The first
    // turn that finds it running fires every command once, and tried stops any repeat.
    connect(&meddler, &QTimer::timeout, [&] {
        if (tried || !wordSearchRunning())
            return;
        tried = true;
        // Every command, by its menu item and by its shortcut.
        for (QAction* item : {window_->menu().coa, window_->menu().cot, window_->menu().cop_2,
                              window_->menu().cop_3})
            item->trigger();
        // Ctrl+D, the marked-verses shortcut, sent to the window itself.
        QTest::keyClick(window_.get(), Qt::Key_D, Qt::ControlModifier);
    });
    meddler.start();
    QTest::mouseClick(find->controls().Picture2_1, Qt::LeftButton);
    meddler.stop();
    QVERIFY(tried);
    QVERIFY(boxes_->seen().isEmpty());
    QCOMPARE(clipboardText(), kSentinel);
    QCOMPARE(layouts_.currentLayout(), kUsEnglishLayout);

    // Once it has ended, the commands work on its hits.
    QVERIFY(!wordSearchRunning());
    QVERIFY(c_->List1->count() > 1);
    // Rows checked before the search are not carried over: the copy below holds only the newly
    // checked row 1, numbered 1.
    c_->List1->setCheckState(1, Qt::Checked);
    window_->menu().cop_2->trigger();
    QCOMPARE(boxes_->seen().size(), 1);
    // Row 1 of the new list is the second verse expectedHits finds for the word, with the
    // request's other fields left at their defaults.
    const VerseRecord h = expectedHits(SearchRequest{QStringLiteral("يوسف")}).at(1);
    QCOMPARE(clipboardText(), QStringLiteral("1 - { ") + h.AyahText + QStringLiteral(" } ") +
                                  surahName(h) + h.AyahNo + QStringLiteral("\r\n"));
}

QTEST_MAIN(TestCopyCommands)
#include "test_copy_commands.moc"
