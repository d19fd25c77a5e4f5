/*
 * Tests ResultsWindow, the window that lists search hits and shows the chosen verse with its two
 * tafsir panes and its surah facts. Each test gets a fresh run, a default font file, no results
 * file and a new window. fill writes hits through ResultsFileWriter to resultsFilePath, reads them
 * back with readResultEntries and hands them to addResults, so the list shows the reader's view of
 * the writer's output. Sizes are compared in twips. The global SearchWord and DiacriticsMode must
 * be set before a row is chosen, because choosing a row is what shows that verse. Other tests
 * cover menus, layout at fixed sizes, font reloading on resize, the mirrored hidden list,
 * accessibility, the Exit item, closing, and the font dialog.
 */
#include "common/twips_geometry.h"
#include "orvanta/search/hit_list.h"
#include "orvanta/search/result_entries.h"
#include "orvanta/search/results_file_writer.h"
#include "orvanta/search/results_window.h"
#include "orvanta/search/search_state.h"
#include "orvanta/shell/font_dialog.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/picture_box.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/store/app_dir.h"
#include "orvanta/store/user_files.h"
#include "search_fixture.h"
#include "support/show_active.h"
#include "support/text_margins.h"
#include "tests/orvanta/font_file.h"
#include "tests/orvanta/fresh_run.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace orvanta;

namespace {

// Real verses with tafsir texts of their own; the last one has no second
// tafsir.
QList<VerseRecord> fixtureHits() {
    QList<VerseRecord> hits;
    const int keys[][2] = {{1, 1}, {2, 1}, {2, 80}, {9, 129}, {114, 6}};
    for (const auto& key : keys) {
        VerseRecord v = verse(key[0], key[1]);
        // The verse number ends each tafsir text, so each row's panes can be told apart.
        v.Tafsir1 = QStringLiteral("تفسير أول للآية ") + v.AyahNo;
        v.Tafsir2 = QStringLiteral("تفسير ثان للآية ") + v.AyahNo;
        hits.append(v);
    }
    // Row 4's empty second tafsir is the case tafsirTabs uses for a pane with no title.
    hits.last().Tafsir2.clear();
    return hits;
}

// Only a failed open stops the run. Results from append and commit are ignored.
void writeResults(const QList<VerseRecord>& hits) {
    ResultsFileWriter writer;
    if (!writer.open(resultsFilePath()))
        qFatal("cannot write the results file");
    for (const VerseRecord& v : hits)
        writer.append(v);
    writer.commit();
}

} // namespace

class TestResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controls();
    void menu_data();
    void menu();
    void layoutAtDesignSize();
    void layoutThresholds_data();
    void layoutThresholds();
    void displayFontOnResize();
    void showFoundVerse_data();
    void showFoundVerse();
    void clickAndKeysShowTheEntry();
    void verseLabelKeepsToTheRight();
    void tafsirTabs();
    void tafsirTitleFitsBesideTheTabs_data();
    void tafsirTitleFitsBesideTheTabs();
    void marksReachTheHiddenList();
    void screenReaderReadsTheEntries();
    void resultsFileVanished();
    void exitItemDisabledOnActivation();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();
    void connectedCommand();
    void fontDialogFromTheMenu();

private:
    void fill(const QList<VerseRecord>& hits);

    // Rebuilt in init and destroyed in cleanup, so no state carries over between tests.
    std::unique_ptr<ResultsWindow> window_;
    // Points into window_'s controls and is valid only while window_ holds that window.
    const ResultsControls* c_ = nullptr;
};

void TestResultsWindow::initTestCase() {
    // Test mode sends QStandardPaths locations to test folders, so the runs' files stay apart from
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
    installFontSubstitutions();
}

void TestResultsWindow::init() {
    // Done before the window is built, so every test's window starts from the same files.
    startFreshRun();
    writeFontFile({});
    // Removes hits left by an earlier test.
    QFile::remove(resultsFilePath());
    window_ = std::make_unique<ResultsWindow>();
    c_ = &window_->controls();
}

void TestResultsWindow::cleanup() {
    // The window is destroyed before the font file is reset.
    window_.reset();
    writeFontFile({});
}

void TestResultsWindow::fill(const QList<VerseRecord>& hits) {
    // Goes through the real file, so entries are exactly what reading the written file yields.
    writeResults(hits);
    const ResultEntries entries = readResultEntries(resultsFilePath());
    window_->addResults(entries);
}

void TestResultsWindow::controls() {
    QCOMPARE(window_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Orvanta"));
    QCOMPARE(window_->layoutDirection(), Qt::RightToLeft);
    // These are object names, found by findChild.
    const char* visible[] = {"List1",  "Text1",  "Picture10", "Text2(0)", "Pic(0)", "Pic(1)",
                             "Label1", "Label2", "Picture2",  "lab(0)",   "lab(1)", "lab(2)",
                             "lab(3)", "lab(4)", "lab(5)",    "Image1",   "Image2"};
    for (const char* name : visible) {
        auto* w = window_->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(w && !w->isHidden(), name);
    }
    // The hidden controls must exist, only hidden. List2 is the list that marksReachTheHiddenList
    // checks against.
    for (const char* name : {"List2", "Text2(1)", "Picture1", "lab(6)"}) {
        auto* w = window_->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(w && w->isHidden(), name);
    }
    QCOMPARE(c_->Text2[0]->parentWidget(), c_->Picture10);
    QCOMPARE(c_->lab[3]->parentWidget(), c_->Picture2);
    QCOMPARE(c_->Text2[0]->toolTip(), QStringLiteral("تفسير الجلالين"));
    QCOMPARE(c_->Text2[1]->toolTip(), QStringLiteral("التفسير الميسر"));
    QCOMPARE(c_->Pic[0]->toolTip(), QStringLiteral("تفسير الجلالين"));
    QCOMPARE(c_->Pic[1]->toolTip(), QStringLiteral("التفسير الميسر"));
    QVERIFY(c_->Text1->isReadOnly());
    QCOMPARE(window_->backgroundTexture().size(), QSize(50, 50));
    // The facts stand right to left: name, place, verses, words, letters,
    // order of revelation.
    const int order[] = {0, 5, 1, 3, 4, 2};
    // Each label in the order stands left of the one before it. lab[0] is rightmost at 5160 and
    // lab[2] leftmost at 360.
    for (int i = 1; i < 6; ++i)
        QVERIFY(common::twipsGeometry(c_->lab[order[i]]).left() <
                common::twipsGeometry(c_->lab[order[i - 1]]).left());
    QCOMPARE(common::twipsGeometry(c_->lab[0]).left(), 5160.0);
    QCOMPARE(common::twipsGeometry(c_->lab[2]).left(), 360.0);
}

void TestResultsWindow::menu_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu"); // the menu holding it; "" for the bar
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("enabled");
    // Builds a Ctrl+key shortcut for the rows below.
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
    // Columns per row: object name, name of the menu holding it, caption, shortcut, enabled state.
    QTest::newRow("f") << "f"
                       << ""
                       << "ملف" << QKeySequence() << true;
    QTest::newRow("en") << "en"
                        << "f"
                        << "إنهاء" << ctrl(Qt::Key_Q) << true;
    QTest::newRow("fi") << "fi"
                        << ""
                        << "بحث وتصفح" << QKeySequence() << true;
    QTest::newRow("fik") << "fik"
                         << "fi"
                         << "بحث عن كلمة" << ctrl(Qt::Key_F) << true;
    QTest::newRow("fis") << "fis"
                         << "fi"
                         << "تصفح المصحف" << ctrl(Qt::Key_G) << false;
    QTest::newRow("co") << "co"
                        << ""
                        << "النسخ" << QKeySequence() << true;
    QTest::newRow("coa") << "coa"
                         << "co"
                         << "نسخ الآية" << ctrl(Qt::Key_C) << true;
    QTest::newRow("cot") << "cot"
                         << "co"
                         << "نسخ الآية و تفسيرها" << ctrl(Qt::Key_S) << true;
    QTest::newRow("com") << "com"
                         << "co"
                         << "نسخ المحدد" << QKeySequence() << true;
    QTest::newRow("cop_2") << "cop_2"
                           << "com"
                           << "الآيات فقط" << ctrl(Qt::Key_D) << true;
    QTest::newRow("cop_3") << "cop_3"
                           << "com"
                           << "الآيات وتفسيرها" << ctrl(Qt::Key_E) << true;
    QTest::newRow("tnsek") << "tnsek"
                           << ""
                           << "تنسيق" << QKeySequence() << true;
    QTest::newRow("hel") << "hel"
                         << ""
                         << "مساعدة" << QKeySequence() << true;
    QTest::newRow("help_1") << "help_1"
                            << "hel"
                            << "تعليمات" << QKeySequence(Qt::Key_F1) << false;
    QTest::newRow("he") << "he"
                        << "hel"
                        << "حول" << QKeySequence() << false;
}

void TestResultsWindow::menu() {
    QFETCH(QString, name);
    QFETCH(QString, menu);
    auto* item = window_->findChild<QAction*>(name);
    QVERIFY(item);
    QTEST(item->text(), "caption");
    QTEST(item->shortcut(), "shortcut");
    QTEST(item->isEnabled(), "enabled");
    // An empty menu name means the action sits directly on the menu bar.
    QWidget* holder = menu.isEmpty() ? static_cast<QWidget*>(window_->menuBar())
                                     : window_->findChild<QMenu*>(menu);
    QVERIFY(holder);
    QVERIFY(holder->actions().contains(item));
}

void TestResultsWindow::layoutAtDesignSize() {
    QVERIFY(showActive(*window_));
    // Going to a larger size first makes the design size arrive as a real resize, so the layout
    // below is computed for 8580 by 6135.
    window_->resizeInner(12000, 8000);
    window_->resizeInner(8580, 6135);
    QCOMPARE(window_->ScaleWidth(), 8580.0);
    QCOMPARE(window_->ScaleHeight(), 6135.0);
    const auto rect = [](const QWidget* w) { return common::twipsGeometry(w); };
    QCOMPARE(rect(c_->Picture10), QRectF(50, 2305, 6179, 2850));
    QCOMPARE(rect(c_->List1), QRectF(6235, 0, 2295, 6129));
    QCOMPARE(rect(c_->Text1), QRectF(50, 0, 6179, 2285));
    QCOMPARE(rect(c_->Text2[0]).width(), 6179.0);
    QCOMPARE(rect(c_->Text2[1]).width(), 6179.0);
    QCOMPARE(rect(c_->Pic[0]).left(), 4664.0);
    QCOMPARE(rect(c_->Pic[1]).left(), 3159.0);
    QCOMPARE(rect(c_->Label1).left(), 1584.5);
    // Label2 stands 1740 plus 20 twips left of Label1: 1584.5 - 1760 = -175.5.
    QCOMPARE(rect(c_->Label2).left(), 1584.5 - 1740 - 20);
    // The panel is narrower than the fact bar: the bar ends at the list.
    QCOMPARE(rect(c_->Picture2), QRectF(6235 - 6495, 5205, 6495, 735));
}

void TestResultsWindow::layoutThresholds_data() {
    QTest::addColumn<QSizeF>("inner");
    QTest::addColumn<QRectF>("picture10");
    QTest::addColumn<QRectF>("list1");
    QTest::addColumn<QRectF>("text1");
    QTest::addColumn<QRectF>("picture2");
    // Rects at the design size, which a window too narrow to change must keep.
    const QRectF p10(50, 2305, 6179, 2850), l1(6235, 0, 2295, 6129), t1(50, 0, 6179, 2285),
        p2(-260, 5205, 6495, 735);
    // At 2490 wide even 9000 twips of height changes nothing.
    QTest::newRow("too narrow: nothing moves") << QSizeF(2490, 9000) << p10 << l1 << t1 << p2;
    // 1425 twips wider than design: both panes grow to 6179 + 1425 = 7604 and the list moves to
    // 7660. Picture2 is centred on the wider panel: (7604 - 6495) / 2 = 554.5. No height changes
    // at 3765.
    QTest::newRow("too low: only across")
        << QSizeF(10005, 3765) << QRectF(50, 2305, 7604, 2850) << QRectF(7660, 0, 2295, 6129)
        << QRectF(50, 0, 7604, 2285) << QRectF(554.5, 5205, 6495, 735);
    // 3795 - (2850 + 1000) is no height: the verse box keeps its own, the
    // rules after it still apply.
    QTest::newRow("low: verse box keeps its height")
        << QSizeF(10005, 3795) << QRectF(50, 2305, 7604, 2850) << QRectF(7660, 0, 2295, 3789)
        << QRectF(50, 0, 7604, 2285) << QRectF(554.5, 5205, 6495, 735);
    // 6420 wider and 5865 higher: panes 12599 wide, list 12000 - 6 = 11994 high, Picture10 top
    // 12000 - 3830 = 8170, Text1 height 8170 - 20, Picture2 top 12000 - 930 and left (12599 -
    // 6495) / 2 = 3052.
    QTest::newRow("large") << QSizeF(15000, 12000) << QRectF(50, 8170, 12599, 2850)
                           << QRectF(12655, 0, 2295, 11994) << QRectF(50, 0, 12599, 8150)
                           << QRectF(3052, 11070, 6495, 735);
}

void TestResultsWindow::layoutThresholds() {
    QFETCH(QSizeF, inner);
    QVERIFY(showActive(*window_));
    window_->resizeInner(8580, 6135);
    // Each row starts from the design layout, so only the move to the row's size is tested.
    window_->resizeInner(inner.width(), inner.height());
    QCOMPARE(window_->ScaleWidth(), inner.width());
    QCOMPARE(window_->ScaleHeight(), inner.height());
    QTEST(common::twipsGeometry(c_->Picture10), "picture10");
    QTEST(common::twipsGeometry(c_->List1), "list1");
    QTEST(common::twipsGeometry(c_->Text1), "text1");
    QTEST(common::twipsGeometry(c_->Picture2), "picture2");
}

void TestResultsWindow::displayFontOnResize() {
    QVERIFY(showActive(*window_));
    // The font expected when the font file holds no settings.
    QCOMPARE(c_->Text1->font().family(), QStringLiteral("DecoType Naskh Special"));
    QCOMPARE(c_->Text1->font().pointSizeF(), 25.0);
    QVERIFY(c_->Text1->font().bold());
    // The settings are read again on every resize; a failing bold step is
    // skipped and the name and size stay.
    writeFontFile({"Traditional Arabic", "22", "Yes"});
    window_->resizeInner(9000, 6500);
    QCOMPARE(c_->Text1->font().family(), QStringLiteral("Traditional Arabic"));
    QCOMPARE(c_->Text1->font().pointSizeF(), 22.0);
    QVERIFY(c_->Text1->font().bold());
    // Below the least width the handler stops before the font.
    writeFontFile({"Andalus", "18", "False"});
    // 2400 is below the least width, so the Andalus settings in the file are not applied yet.
    window_->resizeInner(2400, 6500);
    QCOMPARE(c_->Text1->font().family(), QStringLiteral("Traditional Arabic"));
    // The next wide resize applies all three settings, including bold being turned off.
    window_->resizeInner(9000, 6500);
    QCOMPARE(c_->Text1->font().family(), QStringLiteral("Andalus"));
    QCOMPARE(c_->Text1->font().pointSizeF(), 18.0);
    QVERIFY(!c_->Text1->font().bold());
}

void TestResultsWindow::showFoundVerse_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("searchWord");
    QTest::addColumn<int>("diacriticsMode");
    QTest::addColumn<QString>("selected"); // "" when nothing is selected
    QTest::addColumn<bool>("label2");
    // The bare word with two combining marks inserted before its last letter, as it stands in the
    // marked verse text.
    const QString allahMarked = QStringLiteral("الل\u0651\u064Eه");
    // Mode 0: the search finds the word together with its marks in the verse, and the selection
    // runs one character past the match.
    QTest::newRow("bare word: its marks and one more")
        << 0 << QStringLiteral("الله") << 0 << allahMarked + QChar(0x0650) << true;
    QTest::newRow("with diacritics: as typed and one more")
        << 2 << allahMarked << 1 << allahMarked + QChar(0x0650) << false;
    // The box was checked after a search without diacritics.
    QTest::newRow("mode changed: bare word not in the marked text")
        << 0 << QStringLiteral("الله") << 1 << QString() << false;
    // Text1 ends with the surah name and verse number, so this word runs past the end and the
    // selection stops at the last character.
    QTest::newRow("partial match at the very end")
        << 1 << QStringLiteral("البقرة10") << 0 << QStringLiteral("البقرة1") << true;
    // With an empty word the first character is selected, which is the leading space.
    QTest::newRow("empty word: the first character")
        << 3 << QString() << 0 << QStringLiteral(" ") << true;
    QTest::newRow("last entry") << 4 << QStringLiteral("الناس") << 0 << QStringLiteral("النّاسِ")
                                << true;
}

void TestResultsWindow::showFoundVerse() {
    QFETCH(int, row);
    QFETCH(QString, searchWord);
    QFETCH(int, diacriticsMode);
    QFETCH(QString, selected);
    QFETCH(bool, label2);
    const QList<VerseRecord> hits = fixtureHits();
    fill(hits);
    QVERIFY(showActive(*window_));
    // Globals read when a row is shown, so they are set before setCurrentRow.
    SearchWord = searchWord;
    DiacriticsMode = quint8(diacriticsMode);
    c_->List1->setCurrentRow(row);

    const VerseRecord& v = hits[row];
    const QString name = surahName(v);
    // Text1 reads: space, brace, verse, space, brace, surah name, verse number.
    QCOMPARE(c_->Text1->text(),
             QStringLiteral(" {") + v.AyahText + QStringLiteral(" }") + name + v.AyahNo);
    QCOMPARE(c_->Text2[0]->text(), v.Tafsir1);
    QCOMPARE(c_->Text2[1]->text(), v.Tafsir2);
    const SurahRow* facts = surahRow(v.SurahNo.toInt());
    QCOMPARE(c_->lab[0]->text(), name);
    QCOMPARE(c_->lab[5]->text(), facts->medinan ? QStringLiteral("مدنية") : QStringLiteral("مكية"));
    QCOMPARE(c_->lab[1]->text(),
             QStringLiteral("عدد آياتها \r\n") + QString::number(facts->verseCount));
    QCOMPARE(c_->lab[3]->text(),
             QStringLiteral("عدد كلماتها  \r\n") + QString::number(facts->wordCount));
    QCOMPARE(c_->lab[4]->text(),
             QStringLiteral("عدد حروفها  \r\n") + QString::number(facts->letterCount));
    QCOMPARE(c_->lab[2]->text(),
             QStringLiteral("ترتيب التنزيل  \r\n") + QString::number(facts->revelationOrder));
    QCOMPARE(c_->Text1->textCursor().selectedText(), selected);
    if (!selected.isEmpty())
        QCOMPARE(c_->Text1->textCursor().selectionStart(),
                 c_->Text1->text().indexOf(selected.left(selected.size() - 1)));
    // Label2 shows two spaces and the row's list text when the case expects it, and is empty
    // otherwise.
    QCOMPARE(c_->Label2->text(), label2 ? QStringLiteral("  ") + c_->List1->text(row) : QString());
    // The hidden list's current row follows List1.
    QCOMPARE(c_->List2->currentRow(), row);
    QCOMPARE(c_->Label1->text(), QStringLiteral("تفسير الجلالين"));
    QCOMPARE(QApplication::focusWidget(), c_->Text1);
}

void TestResultsWindow::verseLabelKeepsToTheRight() {
    // At the smallest size the label starts left of the tafsir area; its
    // text ends at its right edge, by the tafsir's name, and stays whole.
    fill(fixtureHits());
    QVERIFY(showActive(*window_));
    SearchWord = QStringLiteral("الله");
    DiacriticsMode = 0;
    c_->List1->setCurrentRow(0);
    QVERIFY(!c_->Label2->text().isEmpty());
    const TextMargins m = textMargins(c_->Label2);
    // A right margin smaller than the left pushes the text to the label's right edge.
    QVERIFY(m.right < m.left);
    // The text's left start is not left of the window, so none of it is clipped.
    QVERIFY(c_->Label2->x() + m.left >= 0);
}

void TestResultsWindow::clickAndKeysShowTheEntry() {
    const QList<VerseRecord> hits = fixtureHits();
    fill(hits);
    QVERIFY(showActive(*window_));
    HitList* list = c_->List1;
    // A click on the third row's centre makes it current and shows it. Down then moves to and
    // shows row 3.
    const QRect third = list->visualRect(list->rowIndex(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(c_->Text1->text().contains(hits[2].AyahText));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(c_->Text1->text().contains(hits[3].AyahText));
    QCOMPARE(c_->lab[0]->text(), surahName(hits[3]));
}

void TestResultsWindow::tafsirTabs() {
    const QList<VerseRecord> hits = fixtureHits();
    fill(hits);
    QVERIFY(showActive(*window_));
    c_->List1->setCurrentRow(1);
    // Clicking the second tab hides the first pane and puts the second tafsir's name in the title.
    QTest::mouseClick(c_->Pic[1], Qt::LeftButton);
    QVERIFY(!c_->Text2[1]->isHidden());
    QVERIFY(c_->Text2[0]->isHidden());
    QCOMPARE(c_->Label1->text(), QStringLiteral("التفسير الميسر"));
    // The title follows the visible pane when the next hit is shown.
    c_->List1->setCurrentRow(2);
    // The second pane stays chosen across rows, so its title stays too.
    QCOMPARE(c_->Label1->text(), QStringLiteral("التفسير الميسر"));
    QCOMPARE(c_->Text2[1]->text(), hits[2].Tafsir2);
    // An empty second tafsir: the empty pane, no title.
    c_->List1->setCurrentRow(4);
    QTest::mouseClick(c_->Pic[1], Qt::LeftButton);
    QVERIFY(!c_->Text2[1]->isHidden());
    QCOMPARE(c_->Label1->text(), QString());
    QTest::mouseClick(c_->Pic[0], Qt::LeftButton);
    QVERIFY(!c_->Text2[0]->isHidden());
    QVERIFY(c_->Text2[1]->isHidden());
    QCOMPARE(c_->Label1->text(), QStringLiteral("تفسير الجلالين"));
}

void TestResultsWindow::tafsirTitleFitsBesideTheTabs_data() {
    QTest::addColumn<double>("innerWidth");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("asDesigned");
    // At the window's first size the tabs stand over the right of the
    // title's 3010 twips, which are centred on the panel.
    QTest::newRow("first size, first tafsir") << 8580.0 << 0 << false;
    QTest::newRow("first size, second tafsir") << 8580.0 << 1 << false;
    QTest::newRow("wide, first tafsir") << 15000.0 << 0 << true;
    QTest::newRow("wide, second tafsir") << 15000.0 << 1 << true;
}

void TestResultsWindow::tafsirTitleFitsBesideTheTabs() {
    QFETCH(double, innerWidth);
    QFETCH(int, tab);
    QFETCH(bool, asDesigned);
    fill(fixtureHits());
    QVERIFY(showActive(*window_));
    window_->resizeInner(innerWidth, 6135);
    c_->List1->setCurrentRow(1);
    QTest::mouseClick(c_->Pic[tab], Qt::LeftButton);
    QLabel* title = c_->Label1;
    QVERIFY(!title->text().isEmpty());
    const QRectF box = common::twipsGeometry(title);
    // The title is centred on the panel. At the design width: (6179 - 3010) / 2 = 1584.5, as in
    // layoutAtDesignSize.
    QCOMPARE(box.left(), (common::twipsWidth(c_->Picture10) - 3010) / 2);
    QVERIFY2(box.right() <= common::twipsLeft(c_->Pic[1]),
             qPrintable(QString::number(box.right())));
    // The text's advance must fit the label, which at the first size is reached by a smaller point
    // size.
    QVERIFY(QFontMetricsF(title->font(), title).horizontalAdvance(title->text()) <= title->width());
    QCOMPARE(title->font().bold(), true);
    if (asDesigned) {
        QCOMPARE(box.width(), 3010.0);
        QCOMPARE(title->font().pointSizeF(), 15.75);
    } else {
        // At 8580 the title cannot keep 15.75 points beside the tabs, so it is shrunk. At 15000
        // the panel is 12599 wide and the full size fits.
        QVERIFY(title->font().pointSizeF() < 15.75);
    }
    // Widening the window again gives the title back its face.
    window_->resizeInner(15000, 6135);
    QCOMPARE(title->font().pointSizeF(), 15.75);
    QCOMPARE(common::twipsWidth(title), 3010.0);
}

void TestResultsWindow::marksReachTheHiddenList() {
    const QList<VerseRecord> hits = fixtureHits();
    fill(hits);
    QVERIFY(showActive(*window_));
    HitList* list = c_->List1;
    // Every row carries a check box, shown by the checkable flag on row 0.
    QVERIFY(list->rowIndex(0).flags() & Qt::ItemIsUserCheckable);
    // A click on an entry's box marks it and leaves the shown entry alone.
    list->setCurrentRow(1);
    const QRect third = list->visualRect(list->rowIndex(2));
    // 8 pixels in from the row's start edge, which is the right edge in right-to-left layout, so
    // the click marks the row without making it current.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {},
        QPoint(list->isRightToLeft() ? third.right() - 8 : third.left() + 8, third.center().y()));
    QCOMPARE(list->checkState(2), Qt::Checked);
    list->setCheckState(4, Qt::Checked);
    // List2 mirrors each mark of List1 and holds each hit's VerseId as its text.
    for (int i = 0; i < list->count(); ++i) {
        QCOMPARE(c_->List2->checkState(i), list->checkState(i));
        QCOMPARE(c_->List2->text(i), hits[i].VerseId);
    }
    QCOMPARE(list->currentRow(), 1);
    list->setCheckState(2, Qt::Unchecked);
    QCOMPARE(c_->List2->checkState(2), Qt::Unchecked);
    // The space bar marks the current entry and clears its mark again.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(list->checkState(1), Qt::Checked);
    QCOMPARE(c_->List2->checkState(1), Qt::Checked);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(c_->List2->checkState(1), Qt::Unchecked);
    QCOMPARE(list->currentRow(), 1);
}

// A screen reader reads each entry of the list as it is shown, with its mark.
void TestResultsWindow::screenReaderReadsTheEntries() {
    const QList<VerseRecord> hits = fixtureHits();
    fill(hits);
    QVERIFY(showActive(*window_));
    c_->List1->setCheckState(2, Qt::Checked);
    // The list's Qt accessibility interface, whose children are the rows.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(c_->List1);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), int(hits.size()));
    for (int row = 0; row < hits.size(); ++row) {
        QAccessibleInterface* entry = list->child(row);
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), c_->List1->text(row));
        QVERIFY(entry->state().checkable);
        // Only row 2 was marked, so only its entry reports checked.
        QCOMPARE(bool(entry->state().checked), row == 2);
    }
}

void TestResultsWindow::resultsFileVanished() {
    fill(fixtureHits());
    QVERIFY(showActive(*window_));
    c_->List1->setCurrentRow(1);
    QVERIFY(!c_->Text1->text().isEmpty());
    // Removing the file after filling shows that choosing a row reads the file again: the panes
    // and fact label are cleared, and focus still goes to Text1.
    QVERIFY(QFile::remove(resultsFilePath()));
    c_->List1->setCurrentRow(2);
    QCOMPARE(c_->Text1->text(), QString());
    QCOMPARE(c_->Text2[0]->text(), QString());
    QCOMPARE(c_->lab[0]->text(), QString());
    QVERIFY(!c_->Text1->textCursor().hasSelection());
    QCOMPARE(QApplication::focusWidget(), c_->Text1);
}

void TestResultsWindow::exitItemDisabledOnActivation() {
    // Enabled by hand before activation, which must disable it. The same holds after another
    // window has taken activation and given it back.
    window_->menu().en->setEnabled(true);
    QVERIFY(showActive(*window_));
    QVERIFY(!window_->menu().en->isEnabled());
    QWidget other;
    QVERIFY(showActive(other));
    window_->menu().en->setEnabled(true);
    QVERIFY(showActive(*window_));
    QVERIFY(!window_->menu().en->isEnabled());
}

void TestResultsWindow::closingEndsTheProgram_data() {
    QTest::addColumn<bool>("exitEnabled");
    QTest::addColumn<int>("exitCode");
    // Exit disabled: closing the window ends the program with code 0. Exit enabled: only the
    // window closes and the loop runs until giveUp's exit(7).
    QTest::newRow("working in the window: the program ends") << false << 0;
    QTest::newRow("left for the browser: only the window closes") << true << 7;
}

void TestResultsWindow::closingEndsTheProgram() {
    QFETCH(bool, exitEnabled);
    // Another window of the program stays open, as the browser does.
    QWidget browser;
    // With the browser still open, Qt's last-window rule would not end the loop, so a 0 code must
    // come from the window itself.
    browser.show();
    QVERIFY(showActive(*window_));
    window_->menu().en->setEnabled(exitEnabled);
    // A call queued on giveUp is dropped with it, should the loop be left
    // before it runs.
    QObject giveUp;
    // Runs once exec has started the loop, with the window as context.
    QTimer::singleShot(0, window_.get(), [this, &giveUp] {
        window_->close();
        // Runs once the close and whatever it posted have been handled: the
        // program has gone on then.
        QMetaObject::invokeMethod(
            &giveUp, [] { QCoreApplication::exit(7); }, Qt::QueuedConnection);
    });
    // Returns 0 if the close ended the loop before giveUp's queued exit(7) could run.
    const int code = QApplication::exec();
    QTEST(code, "exitCode");
    QVERIFY(!window_->isVisible());
}

void TestResultsWindow::connectedCommand() {
    int runs = 0;
    // connectCommand must enable the disabled action and run the callback on each trigger.
    QAction item;
    item.setEnabled(false);
    window_->connectCommand(&item, [&runs] { ++runs; });
    QVERIFY(item.isEnabled());
    item.trigger();
    QCOMPARE(runs, 1);
}

void TestResultsWindow::fontDialogFromTheMenu() {
    QVERIFY(showActive(*window_));
    TextBox browserText1;
    // With a browser verse box set, the font settings apply to it as well as to Text1.
    window_->setBrowserVerseBox(&browserText1);
    writeFontFile({"Andalus", "19", "True"});
    window_->menu().tnsek->trigger();
    // The dialog is found by its object name and must be the window's child, already shown.
    auto* dialog = window_->findChild<FontDialog*>(QStringLiteral("tnsek_1"));
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), window_.get());
    QVERIFY(dialog->isVisible());
    // Opening it with bold on applied the settings to both verse boxes.
    for (const QWidget* box :
         {static_cast<QWidget*>(c_->Text1), static_cast<QWidget*>(&browserText1)}) {
        QCOMPARE(box->font().family(), QStringLiteral("Andalus"));
        QCOMPARE(box->font().pointSizeF(), 19.0);
    }
    // Chosen again while open: the same dialog.
    window_->menu().tnsek->trigger();
    // A second trigger while the dialog is open creates no second dialog.
    QCOMPARE(window_->findChildren<FontDialog*>().size(), 1);
}

QTEST_MAIN(TestResultsWindow)
#include "test_results_window.moc"
