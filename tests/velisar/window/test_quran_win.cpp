/*
 * Tests the Qt window that finds Quran verses for typed or selected Arabic text and either copies
 * them or inserts them into a word-processor document. Most tests build a FinderFixture, which
 * holds the window, a fake word processor, a keyboard counter and an ended counter, then call
 * load() or Form_Load() and drive the widgets through QTest. Geometry is checked in twips, through
 * the common twips helpers, against the form's 9500 x 4955 layout. Tag "KRD" marks the awake
 * window and "Allah1" the resting one, as the cancel and insertion tests show. A MessageBoxWatcher
 * made before the fixture records every message box, so tests can assert that none appeared or
 * read the one that did.
 */
#include "common/twips_geometry.h"
#include "finder_fixture.h"
#include "support/message_box_watcher.h"
#include "support/posted_calls.h"
#include "support/typing.h"
#include "velisar/window/popup_placement.h"
#include "velisar/window/velisar_fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace velisar;

namespace {

// The query used by most search tests; kFatihaRows is the row count those tests expect from it.
const QString kFatihaQuery = QStringLiteral("الرحمن الرحيم");
// "الرحمن الرحيم" is in six verses.
constexpr int kFatihaRows = 6;

// Gives the centre of a row in viewport coordinates, because the mouse clicks below are sent to
// list->viewport() and not to the list.
QPoint rowCentre(QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

} // namespace

class TestQuranWin : public QObject {
    Q_OBJECT
private slots:
    void withoutWordProcessorTheWindowWaitsForTypedInput();
    void textBoxAcceptsOnlyWhatCanBeSearched_data();
    void textBoxAcceptsOnlyWhatCanBeSearched();
    void enterWithNothingToSearch_data();
    void enterWithNothingToSearch();
    void typedSearchListsTheVerses();
    void marksAndTatweelInTheBoxFindTheBareWord_data();
    void marksAndTatweelInTheBoxFindTheBareWord();
    void arabicKeyboardAtLoadOnly();
    void nothingFoundTellsTheUser();
    void nothingFoundForALongPasteFitsTheScreen();
    void downArrowMovesToTheList();
    void rightClickShowsTheCopyButtonForTheSelectedRow();
    void copyButtonStaysInsideTheWindow();
    void copyPopupPlacement_data();
    void copyPopupPlacement();
    void enterInTheListCopiesWithoutWordProcessor();
    void escInTheListEndsTheProgram();
    void escInTheTextBoxOnlyStops();
    void cancelStopsASearchThenRests();
    void minimiseAndRestoreOfAnAwakeWindowChangesNothing();
    void insertionRestsAndRestoreLooksUpAgain();
    void noDocumentAtDoubleClickRestsWithoutMinimising();
    void closeBoxEndsTheProgram();
    void rightClickOnTheBackgroundCentresTheHelpButton();
    void secondInstanceEndsSilently();
    void lockThatCannotBeMadeStartsTheProgram();
    void secondProgramEndsSilently();
    void missingDataFileEndsAfterTheMessage();
    void windowFontsMapToInstalledFaces();
};

// At load with no word processor, the window opens awake with focus in the empty text box, and the
// list, label, copy button and help picture are all hidden.
void TestQuranWin::withoutWordProcessorTheWindowWaitsForTypedInput() {
    MessageBoxWatcher boxes;
    FinderFixture f;
    QVERIFY(f.load());
    QVERIFY(boxes.seen().isEmpty());
    QCOMPARE(f.window.Tag(), QStringLiteral("KRD"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral(" QuranDesk - Velisar - إصدار رقم 1.0 "));
    QVERIFY(f.window.isVisible());
    QVERIFY(!(f.window.windowState() & Qt::WindowMinimized));

    // Sizes are in twips, so these values hold whatever the screen's pixel density is.
    QCOMPARE(f.window.formSize(), QSizeF(9500, 4955));
    auto* text = f.control<QLineEdit>(QStringLiteral("Text1"));
    auto* list = f.control<QListWidget>(QStringLiteral("QRsult"));
    QCOMPARE(common::twipsGeometry(text), QRectF(0, 460, 9400, 585));
    QCOMPARE(common::twipsGeometry(list), QRectF(0, 1045, 9400, 3550));
    QVERIFY(text->hasFocus());
    QVERIFY(list->isHidden());
    QVERIFY(f.control<QWidget>(QStringLiteral("Lab1"))->isHidden());
    QVERIFY(f.control<QWidget>(QStringLiteral("Copy_Aya_2Mem"))->isHidden());
    QVERIFY(f.control<QWidget>(QStringLiteral("Help_Pic"))->isHidden());

    // The three top buttons sit side by side, each 997.5 twips wide, at lefts 0, 997.5 and 1995.
    // Start_Search is disabled only because the text box is still empty.
    const struct {
        const char* name;
        double left;
        const char* tip;
        bool enabled;
    } buttons[] = {{"Brisko_Cmd", 0, " Velisar ", true},
                   {"Cancel_Cmd", 997.5, "إلغاء البحث", true},
                   {"Start_Search", 1995, "إبدأ البحث", false}};
    for (const auto& b : buttons) {
        auto* button = f.control<QAbstractButton>(QString::fromLatin1(b.name));
        QCOMPARE(common::twipsGeometry(button), QRectF(b.left, 0, 997.5, 285));
        QVERIFY(button->isVisible());
        QCOMPARE(button->toolTip(), QString::fromUtf8(b.tip));
        QCOMPARE(button->isEnabled(), b.enabled);
    }

    // Centred on the screen, by its outer size.
    const double perPixel = common::twipsPerPixel(&f.window);
    const QRect screen = f.window.screen()->geometry();
    QCOMPARE(f.window.x(), qRound((screen.width() * perPixel - 9500) / 2 / perPixel));
    QCOMPARE(f.window.y(), qRound((screen.height() * perPixel - 4955) / 2 / perPixel));
}

// Each row gives typed keys and the text left in the box. Latin letters, both kinds of digits and
// ASCII punctuation are dropped, while Arabic letters, spaces, the Arabic comma and the asterisk
// are kept. In the mixed row only the two Arabic letters and the space survive.
void TestQuranWin::textBoxAcceptsOnlyWhatCanBeSearched_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Latin letters") << "abcXYZ"
                                   << "";
    QTest::newRow("digits") << "0123"
                            << "";
    QTest::newRow("ASCII punctuation") << ".,!?/"
                                       << "";
    QTest::newRow("Arabic-Indic digits") << "١٢٣"
                                         << "";
    QTest::newRow("Arabic words and a space") << "بسم الله"
                                              << "بسم الله";
    QTest::newRow("Arabic comma") << "قال، ثم"
                                  << "قال، ثم";
    QTest::newRow("asterisk") << "*"
                              << "*";
    QTest::newRow("mixed") << "aب1 ج."
                           << "ب ج";
}

// Start_Search must be enabled exactly when something was kept.
void TestQuranWin::textBoxAcceptsOnlyWhatCanBeSearched() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FinderFixture f;
    QVERIFY(f.load());
    auto* text = f.control<QLineEdit>(QStringLiteral("Text1"));
    typeText(text, typed);
    QCOMPARE(text->text(), shown);
    QCOMPARE(f.control<QWidget>(QStringLiteral("Start_Search"))->isEnabled(), !shown.isEmpty());

    // Typing two more letters and erasing one checks that a rejected key leaves the filter
    // accepting Arabic keys, and that Backspace still edits.
    typeText(text, QStringLiteral("ده"));
    QTest::keyClick(text, Qt::Key_Backspace);
    QCOMPARE(text->text(), shown + QStringLiteral("د"));
}

// Text that holds nothing searchable: nothing at all, only blanks, only filtered characters, or
// vowel marks with no letter under them.
void TestQuranWin::enterWithNothingToSearch_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("spaces") << "   ";
    QTest::newRow("Latin and digits") << "abc 123";
    QTest::newRow("vowel marks") << "َُ";
}

// setText skips the key filter, so Enter must handle the raw text itself. It clears the box, keeps
// focus there, shows no list and no box, and disables Start_Search.
void TestQuranWin::enterWithNothingToSearch() {
    QFETCH(QString, text);
    MessageBoxWatcher boxes;
    FinderFixture f;
    QVERIFY(f.load());
    auto* box = f.control<QLineEdit>(QStringLiteral("Text1"));
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), QString());
    QVERIFY(box->hasFocus());
    QVERIFY(f.control<QWidget>(QStringLiteral("QRsult"))->isHidden());
    QVERIFY(!f.control<QWidget>(QStringLiteral("Start_Search"))->isEnabled());
    QVERIFY(boxes.seen().isEmpty());
}

// A full search from load: six rows with the first one current and focused, the count label, the
// sura label for row 0, and the box rewritten with a "100%   " prefix. The form keeps its layout.
void TestQuranWin::typedSearchListsTheVerses() {
    MessageBoxWatcher boxes;
    FinderFixture f;
    QVERIFY(f.load());
    search(f, kFatihaQuery);

    auto* list = f.control<QListWidget>(QStringLiteral("QRsult"));
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), kFatihaRows);
    QVERIFY(list->item(0)->text().endsWith(QStringLiteral("} (1) سورة الفاتحة")));
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->hasFocus());
    QCOMPARE(f.control<QLabel>(QStringLiteral("Search_Count"))->text(),
             QStringLiteral("عدد النتائج : 6"));
    QCOMPARE(f.control<QLabel>(QStringLiteral("EsmASora_Lab"))->text(),
             QStringLiteral("1- (1) سورة الفاتحة"));
    QCOMPARE(f.control<QLineEdit>(QStringLiteral("Text1"))->text(),
             QStringLiteral("100%   ") + kFatihaQuery);
    QVERIFY(f.control<QWidget>(QStringLiteral("Lab1"))->isHidden());
    QCOMPARE(f.window.formSize(), QSizeF(9500, 4955));
    QCOMPARE(common::twipsGeometry(list), QRectF(0, 1045, 9400, 3550));
    QCOMPARE(f.control<QWidget>(QStringLiteral("Cancel_Cmd"))->toolTip(),
             QStringLiteral("إلغاءالبحث"));
    QVERIFY(f.control<QWidget>(QStringLiteral("Start_Search"))->isEnabled());
    QVERIFY(f.control<QWidget>(QStringLiteral("Brisko_Cmd"))->isEnabled());
    QVERIFY(boxes.seen().isEmpty());

    // Clicking row 2 changes the sura label, so the label follows the current row and does not
    // stay at the first result.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
    QCOMPARE(f.control<QLabel>(QStringLiteral("EsmASora_Lab"))->text(),
             QStringLiteral("3- (163) سورة البقرة"));
}

// Each row is pasted text whose only searchable part is the bare word: tatweel, vowel marks with
// shadda, and Latin, digits and spaces around it.
void TestQuranWin::marksAndTatweelInTheBoxFindTheBareWord_data() {
    QTest::addColumn<QString>("pasted");
    QTest::newRow("tatweel") << QStringLiteral("الحـج");
    QTest::newRow("vowel marks and shadda") << QStringLiteral("الحَجِّ");
    QTest::newRow("marks, tatweel, Latin and digits") << QStringLiteral(" Hajj الحَـجُّ 2:196 ");
}

void TestQuranWin::marksAndTatweelInTheBoxFindTheBareWord() {
    // Text put into the box whole, as a paste does, past the key filter.
    QFETCH(QString, pasted);
    FinderFixture f;
    QVERIFY(f.load());
    auto* list = f.control<QListWidget>(QStringLiteral("QRsult"));
    // Collects the text of every row so that two result lists can be compared in full.
    const auto rows = [list] {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    };
    // The bare word is searched first as a baseline. Requiring more than five rows keeps the
    // comparison from passing on a trivially short list.
    search(f, QStringLiteral("الحج"));
    const QStringList bare = rows();
    QVERIFY(bare.size() > 5);

    auto* box = f.control<QLineEdit>(QStringLiteral("Text1"));
    box->setText(pasted);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    // The pasted forms must give the same rows in the same order, and the box must show the
    // cleaned word after the "100%   " prefix.
    QCOMPARE(rows(), bare);
    QCOMPARE(box->text(), QStringLiteral("100%   الحج"));
}

// With a running word processor and the whole marked word selected, load searches the selection at
// once and switches the keyboard layout exactly once.
void TestQuranWin::arabicKeyboardAtLoadOnly() {
    FinderFixture f;
    f.wordProcessor.running = true;
    f.wordProcessor.setDocument(QStringLiteral("الرَّحِيمِ"));
    f.wordProcessor.select(0, f.wordProcessor.text().size());
    QVERIFY(f.load());
    QCOMPARE(f.keyboard.switches, 1);
    // The insertion rests the window; the wake-up looks up again without
    // switching the layout.
    doubleClick(f.control<QListWidget>(QStringLiteral("QRsult")), 0);
    // QTRY_COMPARE waits, because the window reaches the rest tag only some time after the
    // double-click.
    QTRY_COMPARE(f.window.Tag(), QStringLiteral("Allah1"));
    // Restoring the window wakes it and searches again. The switch count stays at 1, so the layout
    // changes only at load.
    f.window.setWindowState(Qt::WindowNoState);
    QCOMPARE(f.window.Tag(), QStringLiteral("KRD"));
    QVERIFY(f.control<QListWidget>(QStringLiteral("QRsult"))->count() >= 1);
    QCOMPARE(f.keyboard.switches, 1);
}

// A search with no match shows one information box with a right-aligned, right-to-left message
// that quotes the query. After the box, the query stays in the box, the window is active again
// with focus in the text box, and the list stays hidden.
void TestQuranWin::nothingFoundTellsTheUser() {
    MessageBoxWatcher boxes;
    FinderFixture f;
    QVERIFY(f.load());
    search(f, QStringLiteral("ظظظ"));

    QCOMPARE(boxes.seen().size(), 1);
    const MessageBoxWatcher::Seen box = boxes.seen().first();
    QCOMPARE(box.title, QStringLiteral("Velisar"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.text,
             QStringLiteral("عفواً ... النص الذي كتبته \"ظظظ\" غير موجود\n\nحاول مرة أخرى ..."));
    QVERIFY(box.alignment & Qt::AlignRight);
    QCOMPARE(box.direction, Qt::RightToLeft);

    auto* text = f.control<QLineEdit>(QStringLiteral("Text1"));
    QCOMPARE(text->text(), QStringLiteral("ظظظ"));
    QVERIFY(text->isEnabled());
    QVERIFY(text->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QVERIFY(text->hasFocus());
    QVERIFY(f.control<QWidget>(QStringLiteral("QRsult"))->isHidden());
}

// Builds 10000 characters from five-character groups: three repeated letters, one of twenty
// consecutive letters starting at alef, and a space. Exactly 2000 groups fill 10000, and trimmed()
// drops the final space, leaving 9999.
void TestQuranWin::nothingFoundForALongPasteFitsTheScreen() {
    // Ten thousand pasted characters that are in no verse: the box keeps its
    // own words and the start and end of the user's, cut in the middle, and
    // stands on the screen with its OK button.
    QString query;
    for (int i = 0; query.size() < 10000; ++i)
        query += QStringLiteral("ظظظ%1 ").arg(QChar(u'ا' + i % 20));
    query = query.left(10000).trimmed();
    MessageBoxWatcher boxes;
    FinderFixture f;
    QVERIFY(f.load());
    auto* text = f.control<QLineEdit>(QStringLiteral("Text1"));
    // Pasting from the clipboard goes through the line edit's own paste path, not through the
    // typed-key filter, so all 9999 characters must arrive.
    text->setFocus();
    // As the text box's own menu pastes.
    QGuiApplication::clipboard()->setText(query);
    text->paste();
    QCOMPARE(text->text(), query);
    QTest::keyClick(text, Qt::Key_Return);

    QCOMPARE(boxes.seen().size(), 1);
    const MessageBoxWatcher::Seen box = boxes.seen().first();
    // The box frame must lie inside the screen's available area; on failure the message prints
    // both sizes and the position.
    QVERIFY2(box.available.contains(box.frame),
             qPrintable(QStringLiteral("box %1×%2 at %3,%4 on a screen of %5×%6")
                            .arg(box.frame.width())
                            .arg(box.frame.height())
                            .arg(box.frame.x())
                            .arg(box.frame.y())
                            .arg(box.available.width())
                            .arg(box.available.height())));
    const QString before = QStringLiteral("عفواً ... النص الذي كتبته \"");
    const QString after = QStringLiteral("\" غير موجود\n\nحاول مرة أخرى ...");
    QVERIFY2(box.text.startsWith(before) && box.text.endsWith(after), qPrintable(box.text));
    // Takes the quoted user text out from between the fixed start and end of the message.
    const QString quoted =
        box.text.sliced(before.size(), box.text.size() - before.size() - after.size());
    const qsizetype cut = quoted.indexOf(u'…');
    // The quote is cut at an ellipsis with more than 20 characters kept on each side, so both ends
    // of the query stay readable.
    QVERIFY2(cut > 20 && quoted.size() - cut > 20, qPrintable(quoted));
    // The letters beside the ellipsis keep their joined shapes through
    // zero-width joiners.
    const QChar joiner(0x200D);
    QString head = quoted.first(cut);
    QString tail = quoted.sliced(cut + 1);
    // One joiner at most is removed on each side of the ellipsis; the rest must be the real start
    // and end of the query.
    if (head.endsWith(joiner))
        head.chop(1);
    if (tail.startsWith(joiner))
        tail.remove(0, 1);
    QVERIFY(query.startsWith(head));
    QVERIFY(query.endsWith(tail));
    // The long query stays in the text box after the message.
    QCOMPARE(text->text(), query);
}

// Down in the text box moves focus to the result list.
void TestQuranWin::downArrowMovesToTheList() {
    FinderFixture f;
    QVERIFY(f.load());
    search(f, kFatihaQuery);
    auto* text = f.control<QLineEdit>(QStringLiteral("Text1"));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(f.control<QWidget>(QStringLiteral("QRsult"))->hasFocus());
}

// The copy button has the "&" mnemonic and its tooltip. Row 1 is made current before a right-click
// on row 3.
void TestQuranWin::rightClickShowsTheCopyButtonForTheSelectedRow() {
    FinderFixture f;
    QVERIFY(f.load());
    search(f, kFatihaQuery);
    auto* list = f.control<QListWidget>(QStringLiteral("QRsult"));
    auto* copy = f.control<QPushButton>(QStringLiteral("Copy_Aya_2Mem"));
    QCOMPARE(copy->text(), QStringLiteral("&نسخ"));
    QCOMPARE(copy->toolTip(), QStringLiteral(" نسخ الآية إلى الذاكرة "));
    list->setCurrentRow(1);

    const QPoint at = rowCentre(list, 3);
    // Right-clicking shows and focuses the copy button but leaves row 1 current, so the copy acts
    // on the current row and not on the row under the mouse.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
    QVERIFY(copy->isVisible());
    QVERIFY(copy->hasFocus());
    QCOMPARE(list->currentRow(), 1);
    // Its top left corner is at the mouse.
    const QPoint inWindow = list->viewport()->mapTo(&f.window, at);
    // The one-pixel slack allows for twips-to-pixel rounding of the button position.
    QVERIFY(qAbs(copy->pos().x() - inWindow.x()) <= 1);
    QVERIFY(qAbs(copy->pos().y() - inWindow.y()) <= 1);

    // The clipboard is filled first, so the comparison below proves that the click wrote row 1's
    // text.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(copy, Qt::LeftButton);
    QVERIFY(copy->isHidden());
    QCOMPARE(QGuiApplication::clipboard()->text(), list->item(1)->text());

    // Any click on the list hides it again.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
    QVERIFY(copy->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(copy->isHidden());
}

// Clicks two pixels inside the viewport's bottom-right corner, where the popup cannot open below
// and to the right of the mouse.
void TestQuranWin::copyButtonStaysInsideTheWindow() {
    FinderFixture f;
    QVERIFY(f.load());
    search(f, kFatihaQuery);
    auto* list = f.control<QListWidget>(QStringLiteral("QRsult"));
    auto* copy = f.control<QWidget>(QStringLiteral("Copy_Aya_2Mem"));
    const QWidget* viewport = list->viewport();

    const QPoint corner(viewport->width() - 2, viewport->height() - 2);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, corner);
    QVERIFY(copy->isVisible());
    QVERIFY(f.window.rect().contains(copy->geometry()));
    // Above the mouse, and pulled in from the right edge.
    QVERIFY(copy->geometry().bottom() <= viewport->mapTo(&f.window, corner).y());
    // The left edge is the window width less the 1815-twip button width less a 100-twip margin:
    // 9500 - 1815 - 100 = 7585.
    QCOMPARE(common::twipsGeometry(copy).left(), 9500.0 - 1815 - 100);
}

// Each row gives the mouse position inside the list and the expected top-left in the window, both
// in twips. The button is 1815 x 540. The list top of 1045 is added to the mouse y, so (2000,
// 1000) gives (2000, 2045).
void TestQuranWin::copyPopupPlacement_data() {
    QTest::addColumn<QPointF>("mouse");
    QTest::addColumn<QPointF>("topLeft");
    // A list at 1045 in the 9500 x 4955 window; drawn part 9400 x 4595.
    QTest::newRow("middle of the list") << QPointF(2000, 1000) << QPointF(2000, 2045);
    QTest::newRow("top left corner") << QPointF(0, 0) << QPointF(0, 1045);
    // Mouse y 3300 gives 4345 in the window, and 4345 + 540 would pass 4595, so the button sits
    // above with its bottom at the mouse: 4345 - 540 = 3805.
    QTest::newRow("near the bottom: above the mouse") << QPointF(2000, 3300) << QPointF(2000, 3805);
    // Mouse y 3100 gives 4145, and 4145 + 540 = 4685 passes 4595, yet the button stays under the
    // mouse and is pulled up so that its bottom meets 4595: 4595 - 540 = 4055.
    QTest::newRow("low, but the rule keeps it under: pulled up into the window")
        << QPointF(2000, 3100) << QPointF(2000, 4595 - 540);
    // 8000 + 1815 would pass the drawn width of 9400, so x is pulled in to 9500 - 1815 - 100 =
    // 7585. In the corner case y 3540 + 1045 = 4585, and above the mouse gives 4585 - 540 = 4045.
    QTest::newRow("near the right edge") << QPointF(8000, 1000) << QPointF(7585, 2045);
    QTest::newRow("bottom right corner") << QPointF(9390, 3540) << QPointF(7585, 4045);
}

void TestQuranWin::copyPopupPlacement() {
    QFETCH(QPointF, mouse);
    QFETCH(QPointF, topLeft);
    // Calls the placement function directly, with no window, passing the mouse, the list top, the
    // button size, the form size and the drawn size.
    QCOMPARE(copyPopupTopLeft(mouse, 1045, {1815, 540}, {9500, 4955}, {9400, 4595}), topLeft);
}

// With no word processor, Enter on the current row copies its text and the window stays awake
// (KRD).
void TestQuranWin::enterInTheListCopiesWithoutWordProcessor() {
    FinderFixture f;
    QVERIFY(f.load());
    search(f, kFatihaQuery);
    auto* list = f.control<QListWidget>(QStringLiteral("QRsult"));
    list->setCurrentRow(4);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), list->item(4)->text());
    QCOMPARE(f.window.Tag(), QStringLiteral("KRD"));

    // A double-click copies too; QTRY waits because the copy lands on the clipboard only later.
    doubleClick(list, 5);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), list->item(5)->text());
}

// Escape in the list ends the program: the fixture's ended counter goes to 1 and the window hides.
void TestQuranWin::escInTheListEndsTheProgram() {
    FinderFixture f;
    QVERIFY(f.load());
    search(f, kFatihaQuery);
    QTest::keyClick(f.control<QWidget>(QStringLiteral("QRsult")), Qt::Key_Escape);
    QCOMPARE(f.ended, 1);
    QVERIFY(f.window.isHidden());
}

// Escape in the text box with no search running neither ends nor clears anything.
void TestQuranWin::escInTheTextBoxOnlyStops() {
    MessageBoxWatcher boxes;
    FinderFixture f;
    QVERIFY(f.load());
    auto* text = f.control<QLineEdit>(QStringLiteral("Text1"));
    typeText(text, QStringLiteral("الرحيم"));
    QTest::keyClick(text, Qt::Key_Escape);
    QCOMPARE(f.ended, 0);
    QVERIFY(f.window.isVisible());
    QCOMPARE(text->text(), QStringLiteral("الرحيم"));

    // The request to stop was for no search; the next one runs to its end.
    QTest::keyClick(text, Qt::Key_Return);
    QVERIFY(f.control<QListWidget>(QStringLiteral("QRsult"))->count() > kFatihaRows);
    QVERIFY(boxes.seen().isEmpty());
}

// Checks that Cancel stops a running search that yields to the event loop; a second Cancel, with
// no search running, puts the window to rest.
void TestQuranWin::cancelStopsASearchThenRests() {
    MessageBoxWatcher boxes;
    FinderFixture f;
    QVERIFY(f.load());
    auto* list = f.control<QListWidget>(QStringLiteral("QRsult"));
    auto* cancel = f.control<QAbstractButton>(QStringLiteral("Cancel_Cmd"));

    // Cancel is pressed while the search yields, once it has listed a few.
    bool pressed = false;
    // A zero-interval timer fires on every event-loop pass, and so during the search's yields. It
    // presses Cancel once three rows are listed, after checking the stop tooltip and that
    // Start_Search is disabled.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!pressed && list->count() >= 3) {
            pressed = true;
            QCOMPARE(cancel->toolTip(), QStringLiteral("إيقاف البحث"));
            QVERIFY(!f.control<QWidget>(QStringLiteral("Start_Search"))->isEnabled());
            cancel->click();
        }
    });
    watch.start(0);
    search(f, QStringLiteral("الله"));
    watch.stop();
    QVERIFY(pressed);

    QVERIFY(boxes.seen().isEmpty());
    QVERIFY(list->isVisible());
    QVERIFY(list->count() >= 3);
    // Fewer than 100 rows shows the search stopped early instead of running to its end.
    QVERIFY(list->count() < 100); // the word is in far more verses
    QCOMPARE(f.window.Tag(), QStringLiteral("KRD"));
    QVERIFY(!(f.window.windowState() & Qt::WindowMinimized));

    // With no search running, Cancel rests the window: Allah1 tag, minimised, list emptied and
    // hidden, text box and count label cleared, and the program still running.
    cancel->click();
    QCOMPARE(f.window.Tag(), QStringLiteral("Allah1"));
    QVERIFY(f.window.windowState() & Qt::WindowMinimized);
    QVERIFY(list->isHidden());
    QCOMPARE(list->count(), 0);
    QCOMPARE(f.control<QLineEdit>(QStringLiteral("Text1"))->text(), QString());
    QCOMPARE(f.control<QLabel>(QStringLiteral("Search_Count"))->text(), QString());
    QCOMPARE(f.ended, 0);
}

// A word processor with a document but no selection, so the window waits for typed input as if
// none were running.
void TestQuranWin::minimiseAndRestoreOfAnAwakeWindowChangesNothing() {
    FinderFixture f;
    f.wordProcessor.running = true; // with nothing selected: typed input
    f.wordProcessor.setDocument(QStringLiteral("نص"));
    QVERIFY(f.load());
    search(f, kFatihaQuery);
    // Records the attach count after the search, so that a fresh lookup on restore would show up
    // as a change.
    const int attaches = f.wordProcessor.attachCount;
    auto* list = f.control<QListWidget>(QStringLiteral("QRsult"));
    list->setCurrentRow(3);

    // Minimising and restoring an awake window leaves the attach count, tag, rows, current row and
    // text box as they were.
    f.window.setWindowState(Qt::WindowMinimized);
    f.window.setWindowState(Qt::WindowNoState);
    QCOMPARE(f.wordProcessor.attachCount, attaches);
    QCOMPARE(f.window.Tag(), QStringLiteral("KRD"));
    QCOMPARE(list->count(), kFatihaRows);
    QCOMPARE(list->currentRow(), 3);
    QCOMPARE(f.control<QLineEdit>(QStringLiteral("Text1"))->text(),
             QStringLiteral("100%   ") + kFatihaQuery);
}

// With the marked word selected after a plain prefix, load searches the selection, which appears
// in more verses than the two-word query.
void TestQuranWin::insertionRestsAndRestoreLooksUpAgain() {
    MessageBoxWatcher boxes;
    FinderFixture f;
    const QString before = QStringLiteral("قال: ");
    f.wordProcessor.running = true;
    f.wordProcessor.setDocument(before + QStringLiteral("الرَّحِيمِ"));
    f.wordProcessor.select(before.size(), f.wordProcessor.text().size());
    QVERIFY(f.load());

    auto* list = f.control<QListWidget>(QStringLiteral("QRsult"));
    QVERIFY(list->count() > kFatihaRows);
    const QString entry = list->item(0)->text();
    doubleClick(list, 0);
    QTRY_COMPARE(f.window.Tag(), QStringLiteral("Allah1"));
    // The chosen row replaces the selection, with two spaces before it and one after, and the
    // clipboard holds that same padded text. The window then rests: minimised, list emptied, text
    // box cleared.
    QCOMPARE(f.wordProcessor.text(), before + QStringLiteral("  ") + entry + u' ');
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("  ") + entry + u' ');
    QVERIFY(f.window.windowState() & Qt::WindowMinimized);
    QVERIFY(list->isHidden());
    QCOMPARE(list->count(), 0);
    QCOMPARE(f.control<QLineEdit>(QStringLiteral("Text1"))->text(), QString());

    // The user selects other words, then calls the window up again.
    f.wordProcessor.setDocument(QStringLiteral("قُلْ هُوَ اللَّهُ أَحَدٌ"));
    f.wordProcessor.select(0, f.wordProcessor.text().size());
    f.window.setWindowState(Qt::WindowNoState);
    QCOMPARE(f.window.Tag(), QStringLiteral("KRD"));
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().endsWith(QStringLiteral("(1) سورة الإخلاص")));
    QVERIFY(boxes.seen().isEmpty());
}

// Enter with the word processor reporting zero documents rests the window (Allah1) but leaves it
// visible and unminimised. The document text is left unchanged.
void TestQuranWin::noDocumentAtDoubleClickRestsWithoutMinimising() {
    FinderFixture f;
    f.wordProcessor.running = true;
    f.wordProcessor.setDocument(QStringLiteral("الرحيم"));
    f.wordProcessor.select(0, 6);
    QVERIFY(f.load());
    auto* list = f.control<QListWidget>(QStringLiteral("QRsult"));
    QVERIFY(list->count() > 0);

    f.wordProcessor.documents = 0;
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(f.window.Tag(), QStringLiteral("Allah1"));
    QVERIFY(!(f.window.windowState() & Qt::WindowMinimized));
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.wordProcessor.text(), QStringLiteral("الرحيم"));
}

// Closing the window counts as the end of the program.
void TestQuranWin::closeBoxEndsTheProgram() {
    FinderFixture f;
    QVERIFY(f.load());
    f.window.close();
    QCOMPARE(f.ended, 1);
    QVERIFY(f.window.isHidden());
}

// A right-click on empty form background moves the help button to the horizontal centre, (9500 -
// 997.5) / 2 = 4251.25, 60 twips down, and focuses it. A left-click there puts it back at the
// top-left corner.
void TestQuranWin::rightClickOnTheBackgroundCentresTheHelpButton() {
    FinderFixture f;
    QVERIFY(f.load());
    auto* help = f.control<QWidget>(QStringLiteral("Brisko_Cmd"));
    const QPoint empty(f.window.width() / 2, f.window.height() - 20);
    QTest::mouseClick(&f.window, Qt::RightButton, {}, empty);
    QCOMPARE(common::twipsGeometry(help), QRectF((9500 - 997.5) / 2, 60, 997.5, 285));
    QVERIFY(help->isVisible());
    QVERIFY(help->hasFocus());

    QTest::mouseClick(&f.window, Qt::LeftButton, {}, empty);
    QCOMPARE(common::twipsGeometry(help), QRectF(0, 0, 997.5, 285));
}

// A lock held by another QLockFile makes Form_Load fail quietly: the window stays hidden, the tag
// is never set and no box is shown, even after posted calls have run.
void TestQuranWin::secondInstanceEndsSilently() {
    MessageBoxWatcher boxes;
    FinderFixture f;
    QLockFile first(f.lockFilePath());
    QVERIFY(first.tryLock(0));
    QVERIFY(!f.window.Form_Load());
    QVERIFY(f.window.isHidden());
    QCOMPARE(f.window.Tag(), QString());
    QVERIFY(waitForPostedCalls());
    QVERIFY(boxes.seen().isEmpty());

    // Once the first lock is released the same fixture loads normally, so the failed attempt left
    // no lock behind.
    first.unlock();
    QVERIFY(f.load());
}

// A folder where the lock belongs is no second copy: the program starts,
// and says on its error output why it cannot tell.
void TestQuranWin::lockThatCannotBeMadeStartsTheProgram() {
    // mkpath turns the lock path into a folder with a child, so no lock file can be made there.
    // The warning is declared expected, so the test does not fail on it, and load must still
    // succeed.
    FinderFixture f;
    QVERIFY(QDir().mkpath(f.lockFilePath() + QStringLiteral("/inside")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "cannot make the lock file .*velisar\\.lock")));
    QVERIFY(f.load());
    QVERIFY(f.window.isVisible());
}

// Runs the built program as a child process with its runtime folder pointed at a temporary folder
// where this test already holds the lock. It uses the offscreen platform so that no display is
// needed.
void TestQuranWin::secondProgramEndsSilently() {
    QTemporaryDir runtime;
    QLockFile first(runtime.filePath(QStringLiteral("velisar.lock")));
    QVERIFY(first.tryLock(0));
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(PROGRAM_DIR "/velisar"), {});
    // The second copy must exit normally with code 0 within ten seconds, and must not hang on the
    // held lock.
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
}

// The temporary folder gets only this one data file, so the other file the program needs is
// missing there.
void TestQuranWin::missingDataFileEndsAfterTheMessage() {
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QStringLiteral(PROGRAM_DIR "/VelisarT.KRD"),
                        folder.filePath(QStringLiteral("VelisarT.KRD"))));
    MessageBoxWatcher boxes;
    FinderFixture f(folder.path());
    // Load fails with one critical box and the program ends, with its window hidden.
    QVERIFY(!f.window.Form_Load());
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().first().title, QStringLiteral("Velisar"));
    QCOMPARE(boxes.seen().first().text, QStringLiteral("2\n\nملف البحث غير متوفر"));
    QCOMPARE(boxes.seen().first().icon, QMessageBox::Critical);
    QCOMPARE(f.ended, 1);
    QVERIFY(f.window.isHidden());
}

// After mapping, QFontInfo reports the face the font system resolved for each requested family,
// which must be the installed Arabic face expected for it.
void TestQuranWin::windowFontsMapToInstalledFaces() {
    mapVelisarFonts();
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Traditional Arabic"))).family(),
             QStringLiteral("Amiri"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Simplified Arabic"))).family(),
             QStringLiteral("Noto Sans Arabic"));
}

QTEST_MAIN(TestQuranWin)
#include "test_quran_win.moc"
