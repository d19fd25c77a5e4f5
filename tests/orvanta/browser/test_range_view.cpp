/*
 * GUI tests of the browser window's range view: surah choice in Combo1, first verse in Combo2,
 * last verse in Combo3, and the search button Picture2[3], whose result fills Text1, the verse
 * list List1, the labels and the tafsir panes Text2. init starts a fresh run and shows a new
 * window for each test, and cleanup destroys it. Tafsir text appears only after setAppDir points
 * at the fixture folder that initTestCase fills; otherwise the panes stay empty. build drives the
 * controls through buildRange and checks that the build has finished when it returns. Layout
 * checks read geometry in twips through twipsGeometry.
 */
#include "browser_driving.h"
#include "common/twips_geometry.h"
#include "orvanta/browser/browser_window.h"
#include "orvanta/browser/build_runner.h"
#include "orvanta/browser/page_text.h"
#include "orvanta/browser/range_view.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/program_end.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/store/app_dir.h"
#include "support/message_box_watcher.h"
#include "support/posted_calls.h"
#include "support/typing.h"
#include "tests/orvanta/font_file.h"
#include "tests/orvanta/fresh_run.h"
#include "verses.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace orvanta;

namespace {

const QString kWait = QStringLiteral("انتظر قليلا  ");

} // namespace

class TestRangeView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void surahList();
    void surahChoice();
    void firstVerseChoice_data();
    void firstVerseChoice();
    void fatihaAsChosen();
    void tafsirOfTheFirstVerse();
    void rangeWithoutHeader();
    void lastVerseAsFirst();
    void progress();
    void noSurahChosen_data();
    void noSurahChosen();
    void rangeLayoutAtDesignSize();

private:
    // Zero for first or last leaves that combo as preset by the surah choice.
    void build(int surah, int first = 0, int last = 0);

    // Owned here and replaced in each init; c_ points into it, so it is only valid while this
    // window lives.
    std::unique_ptr<BrowserWindow> window_;
    const BrowserControls* c_ = nullptr;
    // Kept for the whole test case; it holds the verse file that has tafsir.
    QTemporaryDir fixture_;
};

void TestRangeView::initTestCase() {
    // Test mode points the standard paths at test folders, away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    installFontSubstitutions();
    QVERIFY(fixture_.isValid());
    // Written once here, and used only by tests that call setAppDir with this path.
    writeFixtureVerseFile(fixture_.path(), 2);
}

void TestRangeView::init() {
    startFreshRun();
    // An empty font settings file, so each window starts from the same font state.
    writeFontFile({});
    window_ = std::make_unique<BrowserWindow>();
    c_ = &window_->controls();
    QVERIFY(showActive(*window_));
}

void TestRangeView::cleanup() {
    window_.reset();
}

void TestRangeView::build(int surah, int first, int last) {
    buildRange(*c_, surah, first, last);
    // buildRange returns only after the build, so the runner must already be idle.
    QVERIFY(!window_->builds()->running());
}

void TestRangeView::surahList() {
    QComboBox* combo = c_->Combo1;
    // 114 surahs are listed but none is chosen; the editable combo shows the prompt text with
    // index -1, and the verse combos are empty.
    QCOMPARE(combo->count(), 114);
    QCOMPARE(combo->itemText(0), QStringLiteral("الفاتحة"));
    QCOMPARE(combo->itemText(35), QStringLiteral("يس"));
    QCOMPARE(combo->itemText(113), QStringLiteral("الناس"));
    QCOMPARE(combo->currentText(), QStringLiteral("حدد السورة"));
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(combo->isEditable());
    QCOMPARE(c_->Combo2->count(), 0);
    QCOMPARE(c_->Combo3->count(), 0);
    QCOMPARE(c_->Label1->text(), QStringLiteral("من الآية"));
    QCOMPARE(c_->Label2->text(), QStringLiteral("إلى الآية"));
}

void TestRangeView::surahChoice() {
    chooseEntry(c_->Combo1, 1);
    QCOMPARE(c_->Combo1->currentText(), QStringLiteral("البقرة"));
    // Surah 2 gives first-verse entries 1 to 286 and last-verse entries 2 to 286, that is 285 of
    // them.
    QCOMPARE(c_->Combo2->count(), 286);
    QCOMPARE(c_->Combo2->itemText(0), QStringLiteral("1"));
    QCOMPARE(c_->Combo2->itemText(285), QStringLiteral("286"));
    QCOMPARE(c_->Combo2->currentText(), QStringLiteral("1"));
    // Preset to the whole surah.
    QCOMPARE(c_->Combo3->count(), 285);
    QCOMPARE(c_->Combo3->itemText(0), QStringLiteral("2"));
    QCOMPARE(c_->Combo3->currentText(), QStringLiteral("286"));
    // Another surah replaces the entries, never adds to them.
    chooseEntry(c_->Combo1, 111);
    QCOMPARE(c_->Combo2->count(), 4);
    QCOMPARE(c_->Combo3->count(), 3);
    QCOMPARE(c_->Combo3->currentText(), QStringLiteral("4"));
    // Nothing is shown until "بحث".
    QVERIFY(!c_->Text1->isVisible());
    // The panel stays at its starting height of 1807.5 twips until a search.
    QCOMPARE(common::twipsGeometry(c_->Picture2_0).top(), 1807.5);
}

void TestRangeView::firstVerseChoice_data() {
    QTest::addColumn<int>("surah");
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("lastEntries");
    // shown is Combo3's current text after the first verse is chosen.
    QTest::addColumn<QString>("shown");
    QTest::newRow("al-Fatiha from 3") << 1 << 3 << QStringList{"4", "5", "6", "7"} << "7";
    QTest::newRow("al-Ikhlas from 3") << 112 << 3 << QStringList{"4"} << "4";
    QTest::newRow("last verse as first") << 1 << 7 << QStringList() << "";
}

void TestRangeView::firstVerseChoice() {
    QFETCH(int, surah);
    QFETCH(int, first);
    QFETCH(QStringList, lastEntries);
    // chooseEntry takes zero-based indexes, so surah and verse numbers are lowered by one.
    chooseEntry(c_->Combo1, surah - 1);
    chooseEntry(c_->Combo2, first - 1);
    QCOMPARE(c_->Combo2->currentText(), QString::number(first));
    QStringList entries;
    for (int i = 0; i < c_->Combo3->count(); ++i)
        entries.append(c_->Combo3->itemText(i));
    QCOMPARE(entries, lastEntries);
    QTEST(c_->Combo3->currentText(), "shown");
}

void TestRangeView::fatihaAsChosen() {
    // The pointer over "بحث" raises it; the build flattens it again.
    moveOver(c_->Picture2[3]);
    QVERIFY(c_->Picture2[3]->isRaised());
    chooseEntry(c_->Combo1, 0);
    const QPoint pointer(300, 200);
    QCursor::setPos(pointer);
    QTest::mouseClick(c_->Picture2[3], Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!window_->builds()->running());
    // A click that builds moves the pointer by 50 pixels both ways; compare noSurahChosen, where
    // it stays put.
    QCOMPARE(QCursor::pos(), pointer + QPoint(50, 50));
    QVERIFY(!c_->Picture2[3]->isRaised());

    const QString middle = QStringLiteral("~§§  الفاتحة(مكية)7  §§~");
    QCOMPARE(c_->Text1->text(),
             QStringLiteral("\r\n") + middle + QStringLiteral("\r\n") + pieces(versesOfSurah(1)));
    QStringList entries;
    for (int i = 0; i < c_->List1->count(); ++i)
        entries.append(c_->List1->item(i)->text());
    QCOMPARE(entries, QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    // The first verse is chosen in the list, its marker is selected in Text1, and Text1 has the
    // focus.
    QCOMPARE(c_->List1->currentRow(), 0);
    QCOMPARE(c_->Text1->selectedText(), QStringLiteral("{1}"));
    QCOMPARE(window_->focusWidget(), c_->Text1);
    QCOMPARE(c_->Label4->text(), QStringLiteral("سورة الفاتحة"));
    // The built data has no tafsir: the panes stay empty, the verse is named.
    QCOMPARE(c_->Label6->text(), QStringLiteral(" الفاتحة آية : 1"));
    QCOMPARE(c_->Text2[0]->text(), QString());
    QCOMPARE(c_->Label3_0->text(), QStringLiteral("تفسير الجلالين"));
    QCOMPARE(window_->ViewMode(), 0);
    // MatchCount is a float and holds the number of verses shown.
    QCOMPARE(window_->MatchCount(), 7.0f);
    // After a build the panel moves to the top and loses its border.
    QCOMPARE(common::twipsGeometry(c_->Picture2_0).top(), 0.0);
    QCOMPARE(c_->Picture2_0->borderStyle(), 0);
    QVERIFY(c_->Text1->isVisible());
    QVERIFY(c_->List1->isVisible());
    QVERIFY(c_->Picture10->isVisible());
    QVERIFY(c_->Text2[0]->isVisible());
    QVERIFY(!c_->Text2[1]->isVisible());
}

void TestRangeView::tafsirOfTheFirstVerse() {
    // Pointing the program folder at the fixture makes verse 1's tafsir fill both panes.
    setAppDir(fixture_.path());
    build(1);
    QCOMPARE(c_->Text2[0]->text(), QStringLiteral("الجلالين 1:1"));
    QCOMPARE(c_->Text2[1]->text(), QStringLiteral("الميسر 1:1"));
    QCOMPARE(c_->Label6->text(), QStringLiteral(" الفاتحة آية : 1"));
    QCOMPARE(c_->Label3_0->text(), QStringLiteral("تفسير الجلالين"));
}

void TestRangeView::rangeWithoutHeader() {
    // Verses 5 to 9 of surah 2 show without a header; the list starts at 5 and its first row is
    // chosen.
    build(2, 5, 9);
    const QList<VerseRecord> verses = versesOfSurah(2).mid(4, 5);
    QCOMPARE(c_->Text1->text(), pieces(verses));
    QVERIFY(c_->Text1->text().startsWith(verses.first().AyahText));
    QCOMPARE(c_->List1->count(), 5);
    QCOMPARE(c_->List1->item(0)->text(), QStringLiteral("5"));
    QCOMPARE(c_->List1->item(4)->text(), QStringLiteral("9"));
    QCOMPARE(c_->List1->currentItem()->text(), QStringLiteral("5"));
    QCOMPARE(c_->Text1->selectedText(), QStringLiteral("{5}"));
    QCOMPARE(c_->Label4->text(), QStringLiteral("سورة البقرة"));
    QCOMPARE(window_->MatchCount(), 5.0f);
}

void TestRangeView::lastVerseAsFirst() {
    setAppDir(fixture_.path());
    // Builds a range that shows a tafsir first, so the clearing below can be seen.
    build(2, 3, 4); // a range with a tafsir shown first
    QVERIFY(!c_->Text2[0]->text().isEmpty());
    // The last verse as first leaves Combo3 blank and builds nothing: text, list, verse label and
    // panes are emptied. Label4 still names the surah, and Text1 stays visible.
    build(1, 7);
    QCOMPARE(c_->Combo3->currentText(), QString());
    QCOMPARE(c_->Text1->text(), QString());
    QCOMPARE(c_->List1->count(), 0);
    QCOMPARE(c_->List1->currentRow(), -1);
    QCOMPARE(c_->Label4->text(), QStringLiteral("سورة الفاتحة"));
    QCOMPARE(c_->Label6->text(), QString());
    QCOMPARE(c_->Text2[0]->text(), QString());
    QCOMPARE(c_->Text2[1]->text(), QString());
    QCOMPARE(window_->MatchCount(), 0.0f);
    QVERIFY(c_->Text1->isVisible());
}

void TestRangeView::progress() {
    // Label4 as the window shows it each time the build yields.
    // The count of the verse found last is replaced by the caption before
    // the window is painted again.
    QStringList seen;
    // Keeps only changes, so each caption is listed once.
    auto look = [&] {
        if (seen.isEmpty() || seen.last() != c_->Label4->text())
            seen.append(c_->Label4->text());
    };
    // A zero-interval timer fires each time the build gives the event loop a turn, so it samples
    // Label4 as the window would show it.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, look);
    watch.start(0);
    build(112);
    watch.stop();
    // One last sample after the build catches the final caption.
    look();
    // Surah 112 has four verses; the counts 1 to 3 are seen, then the surah caption.
    QCOMPARE(seen, QStringList({QString(), QStringLiteral("فضلا انتظر قليلا"), kWait + u'1',
                                kWait + u'2', kWait + u'3', QStringLiteral("سورة الإخلاص")}));
}

void TestRangeView::noSurahChosen_data() {
    QTest::addColumn<bool>("pageView");
    // part picks from parts below, so a click on the button, its caption or its icon is tried.
    QTest::addColumn<int>("part");      // 0 the button, 1 its caption, 2 its icon
    QTest::addColumn<QString>("typed"); // into Combo1, without a choice
    QTest::newRow("initial state, button") << false << 0 << QString();
    QTest::newRow("initial state, caption") << false << 1 << QString();
    QTest::newRow("page view, icon") << true << 2 << QString();
    QTest::newRow("a name typed, none chosen") << false << 0 << QStringLiteral("البقرة");
}

void TestRangeView::noSurahChosen() {
    QFETCH(bool, pageView);
    QFETCH(int, part);
    QFETCH(QString, typed);
    // Choosing entry 1 of Combo4 switches to the page view, where Text1 is visible before the
    // click.
    if (pageView)
        chooseEntry(c_->Combo4, 1);
    if (!typed.isEmpty()) {
        c_->Combo1->lineEdit()->selectAll();
        typeText(c_->Combo1->lineEdit(), typed);
        QCOMPARE(c_->Combo1->currentText(), typed);
    }
    const QString text = c_->Text1->text();
    const QRectF panel = common::twipsGeometry(c_->Picture2_0);
    const int viewMode = window_->ViewMode();
    const QPoint pointer(250, 120);
    QCursor::setPos(pointer);
    MessageBoxWatcher boxes;
    PictureButton* search = c_->Picture2[3];
    QWidget* parts[] = {search, search->caption(), search->Icon()};
    // Each click without a chosen surah must raise one message box with the prompt text and no
    // icon.
    QTest::mouseClick(parts[part], Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].title, QStringLiteral("عفوا"));
    QCOMPARE(boxes.seen()[0].text, QStringLiteral("حدد السورة"));
    QCOMPARE(boxes.seen()[0].icon, QMessageBox::NoIcon);
    // After the posted calls are run, still only one box has been seen, and nothing else has
    // changed: panel, text, visibility, view mode and pointer position.
    QVERIFY(waitForPostedCalls());
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(common::twipsGeometry(c_->Picture2_0), panel);
    QCOMPARE(c_->Text1->text(), text);
    QCOMPARE(c_->Text1->isVisible(), pageView);
    QCOMPARE(window_->ViewMode(), viewMode);
    QCOMPARE(QCursor::pos(), pointer);
}

void TestRangeView::rangeLayoutAtDesignSize() {
    build(1);
    // At the design size the window measures 9555 by 4830 twips.
    QCOMPARE(window_->ScaleWidth(), 9555.0);
    QCOMPARE(window_->ScaleHeight(), 4830.0);
    QCOMPARE(common::twipsGeometry(c_->Picture10), QRectF(0, 1715, 8714, 2850));
    QCOMPARE(common::twipsGeometry(c_->Text1), QRectF(0, 1150, 8714, 565));
    QCOMPARE(common::twipsGeometry(c_->List1), QRectF(8770, 1150, 735, 3609));
    QCOMPARE(common::twipsGeometry(c_->Text2[0]).width(), 8714.0);
    QCOMPARE(common::twipsGeometry(c_->Text2[1]).width(), 8714.0);
    QCOMPARE(common::twipsGeometry(c_->Pic[0]).left(), 7199.0);
    QCOMPARE(common::twipsGeometry(c_->Pic[1]).left(), 5694.0);
    QCOMPARE(common::twipsGeometry(c_->Label3_0).left(), 2852.0);
    // Label6 ends 20 twips left of Label3_0, 1740 twips being Label6's width offset: 2852 − 1760 =
    // 1092.
    QCOMPARE(common::twipsGeometry(c_->Label6).left(), 2852.0 - 1740 - 20);
    QCOMPARE(common::twipsGeometry(c_->Picture2_0), QRectF(510, 0, 8535, 1215));
    // A larger window: the rules follow it, the panel stays at the top.
    window_->resize(900, 600);
    // Text1 fills the width less 106 and the list's 735, and fills the height left below the
    // 1215-twip panel after 200 and Picture10's 2850; Picture10 sits just under Text1.
    QCOMPARE(common::twipsGeometry(c_->Text1).width(), 13500 - 106 - 735.0);
    QCOMPARE(common::twipsGeometry(c_->Text1).height(), 9000 - 1215 - 200 - 2850.0);
    QCOMPARE(common::twipsGeometry(c_->Picture10).top(), 1150 + 9000 - 1215 - 200 - 2850.0);
    QCOMPARE(common::twipsGeometry(c_->List1).left(), 13500 - 785.0);
    // The panel keeps its size and is centred: (13500 − 8535) / 2 = 2482.5 twips from the left.
    QCOMPARE(common::twipsGeometry(c_->Picture2_0), QRectF((13500 - 8535) / 2.0, 0, 8535, 1215));
}

QTEST_MAIN(TestRangeView)
#include "test_range_view.moc"
