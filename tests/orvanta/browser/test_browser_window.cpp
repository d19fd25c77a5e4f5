/*
 * Tests of the browser window on its own: where each control stands in twips at the design size
 * and after resizes, the page combo's contents, the page view a chosen page builds, the slide that
 * lifts the panel before a page shows, the display font read from the font file, activation going
 * back to the initial state, button hover faces, the format command and pointer placement. init
 * builds a new window after a fresh run with an empty font file, and cleanup destroys it and
 * empties the font file again, so no case sees another's state. Most cases show the window active,
 * drive it with the mouse or keys, then read geometry back through twipsGeometry and compare text
 * with pageText of the built verse file.
 */
#include "browser_driving.h"
#include "common/twips_geometry.h"
#include "orvanta/browser/back_to_results.h"
#include "orvanta/browser/browser_window.h"
#include "orvanta/browser/build_runner.h"
#include "orvanta/browser/page_text.h"
#include "orvanta/shell/font_dialog.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/shared_pictures.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/store/app_dir.h"
#include "support/posted_calls.h"
#include "support/text_margins.h"
#include "support/typing.h"
#include "tests/orvanta/font_file.h"
#include "tests/orvanta/fresh_run.h"
#include "tests/orvanta/held_clock.h"
#include "verses.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>

using namespace orvanta;

namespace {

// Picks a page from Combo4's drop-down list with the mouse, as a user does.
void chooseFromList(QComboBox* combo, int page) {
    // Pages are numbered from 1 and combo rows from 0, so page 10 chooses row 9.
    chooseEntry(combo, page - 1);
}

} // namespace

// Each private slot is a Qt Test case; a slot ending in _data fills the rows that the slot of the
// same name reads with QFETCH or QTEST.
class TestBrowserWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void designRectangles_data();
    void designRectangles();
    void pageChoiceList();
    void captionsKeepToTheRight();
    void initialStateAtDesignSize();
    void rangeLayoutAtDesignSize();
    void pageView_data();
    void pageView();
    void pageViewResize();
    void samePageTwice();
    void slide_data();
    void slide();
    void choiceDuringTheSlide();
    void typingChoosesNothing();
    void keyboardChoice();
    void displayFont();
    void pageTextCentred();
    void activationReturnsToTheInitialState();
    void hover();
    void formatCommand_data();
    void formatCommand();
    void pointerToAnArea_data();
    void pointerToAnArea();

private:
    // Made anew in init and destroyed in cleanup, so each case starts from a window nobody has
    // touched.
    std::unique_ptr<BrowserWindow> window_;
    // Points into window_'s controls, so it is only valid while window_ lives; init sets it again
    // for every new window.
    const BrowserControls* c_ = nullptr;
};

void TestBrowserWindow::initTestCase() {
    // Test mode moves the standard locations away from the user's own; the font substitutions are
    // installed once, for all cases.
    QStandardPaths::setTestModeEnabled(true);
    installFontSubstitutions();
}

void TestBrowserWindow::init() {
    // The fresh run and the empty font file come before the window is built, so the window starts
    // from default settings; the window is not shown here, and cases that need it visible call
    // showActive themselves.
    startFreshRun();
    writeFontFile({});
    window_ = std::make_unique<BrowserWindow>();
    c_ = &window_->controls();
}

void TestBrowserWindow::cleanup() {
    // The window goes first, then the font file is emptied again, because displayFont,
    // activationReturnsToTheInitialState and formatCommand write settings into it.
    window_.reset();
    writeFontFile({});
}

void TestBrowserWindow::designRectangles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRectF>("rect");
    // Rectangles are in twips relative to the named parent; at 9555 x 4830 twips the panel
    // Picture2(0) is centred: (9555 - 8535) / 2 = 510 across and (4830 - 1215) / 2 = 1807.5 down.
    QTest::newRow("Combo4") << "Combo4"
                            << "Picture2(0)" << QRectF(600, 240, 1095, 315);
    QTest::newRow("Label8") << "Label8"
                            << "Picture2(0)" << QRectF(1680, 240, 1095, 255);
    QTest::newRow("Label5") << "Label5"
                            << "Picture2(0)" << QRectF(480, 120, 2445, 555);
    QTest::newRow("Label4") << "Label4"
                            << "Picture2(0)" << QRectF(4800, 840, 3255, 255);
    QTest::newRow("Image3") << "Image3"
                            << "Picture2(0)" << QRectF(4800, 120, 3360, 555);
    QTest::newRow("Picture2(1)") << "Picture2(1)"
                                 << "Picture2(0)" << QRectF(480, 760, 735, 350);
    QTest::newRow("Picture2(3)") << "Picture2(3)"
                                 << "Picture2(0)" << QRectF(2280, 760, 735, 350);
    QTest::newRow("Text2(0)") << "Text2(0)"
                              << "Picture10" << QRectF(0, 430, 8714, 2415);
    QTest::newRow("Text2(1)") << "Text2(1)"
                              << "Picture10" << QRectF(0, 430, 8714, 2415);
    QTest::newRow("Label6") << "Label6"
                            << "Picture10" << QRectF(1092, 150, 1740, 270);
    QTest::newRow("Text1") << "Text1"
                           << "Form2" << QRectF(0, 1150, 8714, 565);
    QTest::newRow("List1") << "List1"
                           << "Form2" << QRectF(8770, 1150, 735, 3609);
    QTest::newRow("Picture10") << "Picture10"
                               << "Form2" << QRectF(0, 1715, 8714, 2850);
    QTest::newRow("Picture2(0)") << "Picture2(0)"
                                 << "Form2" << QRectF(510, 1807.5, 8535, 1215);
}

void TestBrowserWindow::designRectangles() {
    // Where every control stands after the window's first layout at its
    // design size, read back in twips exactly.
    QFETCH(QString, name);
    QFETCH(QString, parent);
    // Controls are found by object name, so a name such as "Picture2(0)" must match the widget's
    // objectName exactly, and the parent is checked by its objectName as well.
    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // QTEST compares the whole QRectF, so every edge must match, halves included.
    QTEST(common::twipsGeometry(control), "rect");
}

void TestBrowserWindow::captionsKeepToTheRight() {
    // Right-aligned captions of a right-to-left window end at their right
    // edge, by their combo boxes, as Arabic captions do; and they are whole.
    QVERIFY(showActive(*window_));
    for (QLabel* caption : {c_->Label1, c_->Label2, c_->Label8}) {
        // Margins are the empty space left and right of the drawn text inside the label.
        const TextMargins m = textMargins(caption);
        const QString where = QStringLiteral("%1: margins %2, %3; text %4 of %5 pixels")
                                  .arg(caption->objectName())
                                  .arg(m.left)
                                  .arg(m.right)
                                  .arg(caption->sizeHint().width())
                                  .arg(caption->width());
        // The caption is whole when its size hint fits the label's width.
        QVERIFY2(caption->sizeHint().width() <= caption->width(), qPrintable(where));
        // Less space on the right than on the left means the text sits against the right edge.
        QVERIFY2(m.right < m.left, qPrintable(where));
    }
}

void TestBrowserWindow::pageChoiceList() {
    QCOMPARE(window_->objectName(), QStringLiteral("Form2"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("تصفح المصحف"));
    QCOMPARE(window_->layoutDirection(), Qt::RightToLeft);
    QComboBox* combo = c_->Combo4;
    // Entries run "1" to "604", one for each page, in order.
    QCOMPARE(combo->count(), 604);
    for (int i = 0; i < combo->count(); ++i)
        QCOMPARE(combo->itemText(i), QString::number(i + 1));
    QCOMPARE(combo->currentText(), QStringLiteral("1"));
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(c_->Label8->text(), QStringLiteral("بحث بالصفحة"));
    QCOMPARE(c_->Text1->toolTip(), QStringLiteral("الآيات"));
    QCOMPARE(c_->List1->toolTip(), QStringLiteral("فهرس الآيات"));
}

void TestBrowserWindow::initialStateAtDesignSize() {
    QVERIFY(showActive(*window_));
    // 9555 x 4830 twips is 637 x 322 pixels at 15 twips a pixel.
    QCOMPARE(window_->ScaleWidth(), 9555.0);
    QCOMPARE(window_->ScaleHeight(), 4830.0);
    QCOMPARE(common::twipsGeometry(c_->Picture2_0).left(), 510.0);
    QCOMPARE(common::twipsGeometry(c_->Picture2_0).top(), 1807.5);
    // At first the panel stands centred with a border, and the verse box, index and tafsir area
    // are all hidden.
    QCOMPARE(c_->Picture2_0->borderStyle(), 1);
    QVERIFY(c_->Picture2_0->isVisible());
    QVERIFY(!c_->Text1->isVisible());
    QVERIFY(!c_->List1->isVisible());
    QVERIFY(!c_->Picture10->isVisible());
    QCOMPARE(window_->ViewMode(), 0);
}

void TestBrowserWindow::rangeLayoutAtDesignSize() {
    QVERIFY(showActive(*window_));
    // The window first grows and then returns to its design size, so the second resize is a real
    // change and lays out the range controls at that size.
    window_->resize(900, 600);
    window_->resize(637, 322); // back to 9555 x 4830 twips
    QCOMPARE(common::twipsGeometry(c_->Picture10).width(), 8714.0);
    QCOMPARE(common::twipsGeometry(c_->Text1).width(), 8714.0);
    QCOMPARE(common::twipsGeometry(c_->List1).left(), 8770.0);
    QCOMPARE(common::twipsGeometry(c_->Pic[0]).left(), 7199.0);
    QCOMPARE(common::twipsGeometry(c_->Pic[1]).left(), 5694.0);
    QCOMPARE(common::twipsGeometry(c_->Label3_0).left(), 2852.0);
    QCOMPARE(common::twipsGeometry(c_->Text1).height(), 565.0);
    QCOMPARE(common::twipsGeometry(c_->Picture10).top(), 1715.0);
    QCOMPARE(common::twipsGeometry(c_->List1).height(), 3609.0);
    // The panel is centred across, never moved up or down by a resize.
    QCOMPARE(common::twipsGeometry(c_->Picture2_0).left(), 510.0);
    QCOMPARE(common::twipsGeometry(c_->Picture2_0).top(), 1807.5);
}

void TestBrowserWindow::pageView_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("first page") << 1;
    QTest::newRow("page starting inside a surah") << 3;
    QTest::newRow("surah ends, next begins") << 106;
    QTest::newRow("last page") << 604;
}

void TestBrowserWindow::pageView() {
    QFETCH(int, page);
    QVERIFY(showActive(*window_));
    chooseFromList(c_->Combo4, page);
    // The choice has finished its build by the time chooseFromList returns, so the text can be
    // read at once.
    QVERIFY(!window_->builds()->running());
    QCOMPARE(c_->Combo4->currentText(), QString::number(page));
    QCOMPARE(c_->Text1->text(), pageText(builtVerseFile(), page));
    QVERIFY(c_->Text1->text().endsWith(QStringLiteral("} ")));
    QCOMPARE(c_->Label4->text(), QStringLiteral("هذه الصفحة رقم ") + QString::number(page));
    QCOMPARE(window_->ViewMode(), 1);
    // The page view moves the panel to the top and drops its border; the index and the tafsir
    // boxes stay empty.
    QCOMPARE(common::twipsGeometry(c_->Picture2_0).top(), 0.0);
    QCOMPARE(c_->Picture2_0->borderStyle(), 0);
    QVERIFY(c_->Text1->isVisible());
    QVERIFY(c_->List1->isVisible());
    QVERIFY(c_->Picture10->isVisible());
    QCOMPARE(c_->List1->count(), 0);
    QCOMPARE(c_->Text2[0]->text(), QString());
    QCOMPARE(c_->Text2[1]->text(), QString());
    QCOMPARE(c_->Label6->text(), QString());
    // 9555 - 6 = 9549 wide and 4830 - 1215 - 10 = 3605 high, the same sums that pageViewResize
    // checks at a larger size.
    QCOMPARE(common::twipsGeometry(c_->Text1), QRectF(0, 1150, 9549, 3605));
}

void TestBrowserWindow::pageViewResize() {
    QVERIFY(showActive(*window_));
    chooseFromList(c_->Combo4, 2);
    window_->resize(1000, 700);
    // 1000 pixels are 15000 twips, so the box is 14994 wide and 10500 - 1215 - 10 = 9275 high,
    // while the panel is centred at (15000 - 8535) / 2 = 3232.5.
    QCOMPARE(common::twipsGeometry(c_->Text1).width(), 1000 * 15.0 - 6);
    QCOMPARE(common::twipsGeometry(c_->Text1).height(), 700 * 15.0 - 1215 - 10);
    QCOMPARE(common::twipsGeometry(c_->Picture2_0).left(), (15000 - 8535) / 2.0);
    QCOMPARE(common::twipsGeometry(c_->Picture2_0).top(), 0.0);
    window_->resize(637, 322);
    // Back at the design size the page box returns to 9549 x 3605.
    QCOMPARE(common::twipsGeometry(c_->Text1).width(), 9549.0);
    QCOMPARE(common::twipsGeometry(c_->Text1).height(), 3605.0);
    // The tafsir area and the index stay where the last range layout put
    // them.
    QCOMPARE(common::twipsGeometry(c_->Picture10).width(), 8714.0);
    QCOMPARE(common::twipsGeometry(c_->List1).left(), 8770.0);
}

void TestBrowserWindow::samePageTwice() {
    QVERIFY(showActive(*window_));
    chooseFromList(c_->Combo4, 50);
    const QString first = c_->Text1->text();
    QVERIFY(!first.isEmpty());
    chooseFromList(c_->Combo4, 50);
    // Choosing the page already shown leaves the same text, and that text equals pageText of the
    // file.
    QCOMPARE(c_->Text1->text(), first);
    QCOMPARE(first, pageText(builtVerseFile(), 50));
}

void TestBrowserWindow::slide_data() {
    QTest::addColumn<double>("startTop");
    QTest::addColumn<double>("topWhileSliding");
    // From the centre the panel rises 24 twips a step until it is at 30 or
    // less: 1807.5 - 74 * 24 = 31.5, one step more gives 7.5.
    QTest::newRow("from the centre") << 1807.5 << 7.5;
    // 31 is above 30, so one step of 24 leaves 7; 30 and 12 are already at 30 or less and do not
    // move.
    QTest::newRow("just above 30") << 31.0 << 7.0;
    QTest::newRow("at 30") << 30.0 << 30.0;
    QTest::newRow("below 30") << 12.0 << 12.0;
}

// The slide's clock moves on a millisecond each time the slide looks at it,
// once a step: the panel is looked at 150 steps into the 400.
void TestBrowserWindow::slide() {
    QFETCH(double, startTop);
    QFETCH(double, topWhileSliding);
    QVERIFY(showActive(*window_));
    // The panel is placed at the row's start before the page is chosen, so the slide begins from
    // there.
    common::setTwipsTop(c_->Picture2_0, startTop);
    double seenTop = -1;
    QString seenText = QStringLiteral("not seen");
    HeldClock clock(1);
    clock.at(150, [&] {
        seenTop = common::twipsGeometry(c_->Picture2_0).top();
        seenText = c_->Text1->text() + c_->Label4->text();
    });
    chooseFromList(c_->Combo4, 10);
    // At least 400 clock steps passed, so the slide ran to its end before the view was built.
    QVERIFY(clock.now() >= 400);
    QCOMPARE(seenTop, topWhileSliding);
    QCOMPARE(seenText, QString()); // everything is cleared while sliding
    // After the slide the panel rests at the top, whatever its start.
    QCOMPARE(common::twipsGeometry(c_->Picture2_0).top(), 0.0);
}

void TestBrowserWindow::choiceDuringTheSlide() {
    QVERIFY(showActive(*window_));
    bool chosen = false;
    HeldClock clock(1);
    // Step 200 falls halfway through the first slide, while its build is still running.
    clock.at(200, [&] {
        QVERIFY(window_->builds()->running());
        chooseFromList(c_->Combo4, 7);
        chosen = true;
    });
    chooseFromList(c_->Combo4, 5);
    QVERIFY(chosen);
    // The second choice starts the slide's time again, and only its page is
    // read: never both pages, never one twice.
    QVERIFY(clock.now() >= 600);
    const QString page7 = pageText(builtVerseFile(), 7);
    QCOMPARE(c_->Text1->text(), page7);
    QCOMPARE(c_->Label4->text(), QStringLiteral("هذه الصفحة رقم 7"));
    for (const VerseRecord& v : versesOfPage(5))
        QVERIFY(!c_->Text1->text().contains(v.AyahText));
    // The first verse of page 7 shows exactly once, so the page was not read twice.
    QCOMPARE(c_->Text1->text().count(versesOfPage(7).first().AyahText), 1);
    QVERIFY(!window_->builds()->running());
}

void TestBrowserWindow::typingChoosesNothing() {
    QVERIFY(showActive(*window_));
    QComboBox* combo = c_->Combo4;
    combo->setFocus();
    combo->lineEdit()->selectAll();
    // The box's text is all selected first, so typing replaces it with "12".
    typeText(combo->lineEdit(), QStringLiteral("12"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    c_->Combo1->setFocus(); // leaving the box chooses nothing either
    // Queued calls are let run before checking, so a choice delayed by the Return key or the focus
    // change would show here.
    QVERIFY(waitForPostedCalls());
    // The typed text stays in the box, yet no page view is built and the list keeps its 604
    // entries.
    QCOMPARE(combo->currentText(), QStringLiteral("12"));
    QCOMPARE(window_->ViewMode(), 0);
    QVERIFY(!c_->Text1->isVisible());
    QCOMPARE(c_->Text1->text(), QString());
    QCOMPARE(combo->count(), 604);
}

void TestBrowserWindow::keyboardChoice() {
    QVERIFY(showActive(*window_));
    c_->Combo4->setFocus();
    // One Down key moves from page 1 to page 2 and builds that page at once, without the list
    // being opened.
    QTest::keyClick(c_->Combo4, Qt::Key_Down);
    QCOMPARE(c_->Combo4->currentText(), QStringLiteral("2"));
    QCOMPARE(c_->Label4->text(), QStringLiteral("هذه الصفحة رقم 2"));
    QCOMPARE(c_->Text1->text(), pageText(builtVerseFile(), 2));
}

void TestBrowserWindow::displayFont() {
    QVERIFY(showActive(*window_));
    chooseFromList(c_->Combo4, 1);
    QCOMPARE(c_->Text1->font().family(), QStringLiteral("DecoType Naskh Special"));
    QCOMPARE(c_->Text1->font().pointSizeF(), 25.0);
    QVERIFY(c_->Text1->font().bold());
    // The family asked for stays as set, while QFontInfo reports the font actually matched through
    // the installed substitutions.
    QCOMPARE(QFontInfo(c_->Text1->font()).family(), QStringLiteral("Amiri"));

    // The settings are read again for every page: a bad bold line stops
    // the font steps after the size, and the page shows in "MS Sans Serif".
    writeFontFile({"Traditional Arabic", "22", "Yes"});
    chooseFromList(c_->Combo4, 2);
    QCOMPARE(c_->Text1->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(c_->Text1->font().pointSizeF(), 22.0);

    // "False" turns bold off, and this time all three settings are applied.
    writeFontFile({"Simplified Arabic", "20", "False"});
    chooseFromList(c_->Combo4, 3);
    QCOMPARE(c_->Text1->font().family(), QStringLiteral("Simplified Arabic"));
    QCOMPARE(c_->Text1->font().pointSizeF(), 20.0);
    QVERIFY(!c_->Text1->font().bold());
}

void TestBrowserWindow::pageTextCentred() {
    QVERIFY(showActive(*window_));
    window_->resize(1000, 700);
    chooseFromList(c_->Combo4, 604);
    TextBox* text = c_->Text1;
    // The header's name line: right to left, centred in the box.
    const QTextBlock line = text->document()->findBlockByNumber(2);
    QVERIFY(line.text().startsWith(QStringLiteral("~§§  الإخلاص")));
    QTextCursor cursor(line);
    const int start = text->cursorRect(cursor).center().x();
    cursor.movePosition(QTextCursor::EndOfBlock);
    const int end = text->cursorRect(cursor).center().x();
    // A cursor further left at the block's end than at its start shows the line runs right to
    // left.
    QVERIFY(start > end);
    // The line's midpoint lies within 4 pixels of the viewport's centre.
    QVERIFY(qAbs((start + end) / 2 - text->viewport()->width() / 2) <= 4);
}

void TestBrowserWindow::activationReturnsToTheInitialState() {
    QVERIFY(showActive(*window_));
    chooseFromList(c_->Combo4, 1);
    QVERIFY(c_->Text1->isVisible());
    QWidget other;
    QVERIFY(showActive(other));
    writeFontFile({"Andalus", "18", "False"});
    // Activation resets BackToResults to 0 and reads the font file again, so the new Andalus 18
    // settings show on Text1.
    BackToResults = 1;
    QVERIFY(showActive(*window_));
    // The page view has an empty verse index, so it is left.
    QVERIFY(!c_->Text1->isVisible());
    QVERIFY(!c_->List1->isVisible());
    QVERIFY(!c_->Picture10->isVisible());
    QCOMPARE(common::twipsGeometry(c_->Picture2_0).top(), 1807.5);
    QCOMPARE(c_->Picture2_0->borderStyle(), 1);
    QCOMPARE(BackToResults, 0);
    QCOMPARE(c_->Text1->font().family(), QStringLiteral("Andalus"));
    QCOMPARE(c_->Text1->font().pointSizeF(), 18.0);
}

void TestBrowserWindow::hover() {
    QVERIFY(showActive(*window_));
    PictureButton* const* b = c_->Picture2;
    moveOver(b[1]);
    QVERIFY(b[1]->isRaised());
    moveOver(b[3]);
    // Straight from one button onto another: only the second stays raised.
    QVERIFY(!b[1]->isRaised());
    QVERIFY(b[3]->isRaised());
    // The expected faces are made by tiling each texture over a scratch box with the button's
    // geometry and back colour; they must differ, or the comparisons below could not tell hot from
    // normal.
    const QImage hotFace = texturedFace(b[3], pictures::hotButtonTexture());
    const QImage normalFace = texturedFace(b[3], pictures::normalButtonTexture());
    QVERIFY(hotFace != normalFace);
    QCOMPARE(b[3]->canvas().toImage(), hotFace);
    moveOver(c_->Label7);
    // Over the range frame the button keeps its border with the normal face.
    QVERIFY(b[3]->isRaised());
    QCOMPARE(b[3]->canvas().toImage(), normalFace);
    // Over the panel itself none of the three buttons stays raised.
    moveOver(c_->Picture2_0);
    for (int i = 1; i <= 3; ++i)
        QVERIFY(!b[i]->isRaised());
}

void TestBrowserWindow::formatCommand_data() {
    QTest::addColumn<int>("part"); // 0 the button, 1 its caption, 2 its icon
    QTest::newRow("button") << 0;
    QTest::newRow("caption") << 1;
    QTest::newRow("icon") << 2;
}

void TestBrowserWindow::formatCommand() {
    QFETCH(int, part);
    QVERIFY(showActive(*window_));
    TextBox resultsText1;
    // The results verse box is handed to the window so that opening the dialog can apply the font
    // settings to it as well.
    window_->setResultsVerseBox(&resultsText1);
    writeFontFile({"Simplified Arabic", "21", "True"});
    PictureButton* format = c_->Picture2[2];
    QWidget* parts[] = {format, format->caption(), format->Icon()};
    const QPoint pointer(200, 150);
    QCursor::setPos(pointer);
    // Any of the three parts, the button, its caption or its icon, opens the same dialog.
    QTest::mouseClick(parts[part], Qt::LeftButton, {}, QPoint(2, 2));

    // The dialog is found by its object name as it stands and must be a child of this window.
    auto* dialog = window_->findChild<FontDialog*>(QStringLiteral("tnsek_1"));
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), window_.get());
    QVERIFY(dialog->isVisible());
    // Opening the dialog moves the pointer 50 pixels right and 50 down from where it was.
    QCOMPARE(QCursor::pos(), pointer + QPoint(50, 50));
    // Bold on: opening applied the settings to both verse boxes.
    for (const QWidget* box :
         {static_cast<QWidget*>(c_->Text1), static_cast<QWidget*>(&resultsText1)}) {
        QCOMPARE(box->font().family(), QStringLiteral("Simplified Arabic"));
        QCOMPARE(box->font().pointSizeF(), 21.0);
    }
    dialog->close();
}

void TestBrowserWindow::pointerToAnArea_data() {
    QTest::addColumn<QPoint>("windowAt"); // pixels
    QTest::addColumn<QRectF>("area");     // twips
    QTest::addColumn<QPoint>("pointer");
    // (600 + 547.5 + 60) / 15 = 80.5 and (240 + 157.5 + 360) / 15 = 50.5:
    // halves go to the even neighbour.
    QTest::newRow("Combo4, window at 0, 0")
        << QPoint(0, 0) << QRectF(600, 240, 1095, 315) << QPoint(80, 50);
    // (615 + 547.5 + 60) / 15 = 81.5 goes to 82 and (255 + 157.5 + 360) / 15 = 51.5 goes to 52,
    // both the even neighbour.
    QTest::newRow("halves up to even")
        << QPoint(0, 0) << QRectF(615, 255, 1095, 315) << QPoint(82, 52);
    // Moving the window by 100, 50 moves the pointer by the same pixels: 80 + 100 and 50 + 50.
    QTest::newRow("window at 100, 50")
        << QPoint(100, 50) << QRectF(600, 240, 1095, 315) << QPoint(180, 100);
    // With no size the centre is the corner: (900 + 60) / 15 = 64 and (1140 + 360) / 15 = 100,
    // plus the window's 20, 10.
    QTest::newRow("no size") << QPoint(20, 10) << QRectF(900, 1140, 0, 0) << QPoint(84, 110);
}

void TestBrowserWindow::pointerToAnArea() {
    QFETCH(QPoint, windowAt);
    QFETCH(QRectF, area);
    // The window is moved before MU_1 runs, since the expected pointer in screen pixels includes
    // the window's position.
    window_->move(windowAt);
    // MU_1 takes the area in twips as left, top, width and height, and places the pointer from
    // them.
    window_->MU_1(area.x(), area.y(), area.width(), area.height());
    QTEST(QCursor::pos(), "pointer");
}

QTEST_MAIN(TestBrowserWindow)
#include "test_browser_window.moc"
