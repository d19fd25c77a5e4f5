/*
 * Tests the find dialog a results window opens: its fixed layout in twips, the advanced part that
 * the toggle and its tag show and hide, the search button that is enabled only while the box has
 * text, hover highlighting, and the scope and diacritics options. It also runs full searches whose
 * hits must equal those expectedHits works out from the built verse file. Each test gets a fresh
 * run, no results file, a shown results window and its dialog held in a QPointer, which goes null
 * once a closed dialog is deleted. A search's outcome is read from the results file, both lists,
 * the status line and the verse box. While a search runs, a zero-interval timer pokes the windows
 * to check what is ignored and what is shown.
 */
#include "common/twips_geometry.h"
#include "orvanta/search/find_dialog.h"
#include "orvanta/search/hit_list.h"
#include "orvanta/search/matching_walk.h"
#include "orvanta/search/results_window.h"
#include "orvanta/search/search_progress_box.h"
#include "orvanta/search/search_state.h"
#include "orvanta/search/word_search.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/picture_button.h"
#include "orvanta/shell/shared_pictures.h"
#include "orvanta/shell/text_box.h"
#include "orvanta/shell/tile_picture.h"
#include "orvanta/store/app_dir.h"
#include "orvanta/store/user_files.h"
#include "search_fixture.h"
#include "support/message_box_watcher.h"
#include "support/paint_counter.h"
#include "support/show_active.h"
#include "support/text_margins.h"
#include "support/typing.h"
#include "support/widget_driving.h"
#include "tests/orvanta/fresh_run.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace orvanta;

namespace {

// A box's face as a texture alone would paint it.
QImage face(const PictureBox* box, const QPixmap& texture) {
    // A bare box with the same twips geometry and back colour, tiled with the texture over its
    // full size: a face with no caption or tag, so comparing it with a real canvas isolates what
    // was printed on top.
    PictureBox scratch;
    common::setTwipsGeometry(&scratch, common::twipsGeometry(box));
    scratch.setBackColor(box->backColor());
    TilePicture(&scratch, texture, 0, 0, common::twipsGeometry(box).width(),
                common::twipsGeometry(box).height());
    return scratch.canvas().toImage();
}

QImage canvas(const PictureBox* box) {
    return box->canvas().toImage();
}

// The pixels where two pictures of one size differ.
QRect difference(const QImage& a, const QImage& b) {
    // A union of one-pixel rects gives the bounding box of every differing pixel, empty when the
    // pictures match; both images are read over a's size.
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestFindDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void designState();
    void wordAndCaptionPlaces();
    void advancedToggle();
    void activationResetsTheTag();
    void searchButtonFollowsTheText();
    void enterOnlyWithText();
    void diacriticsBoxSetsTheModeAtOnce();
    void scopeOptions();
    void combo3Refill_data();
    void combo3Refill();
    void hover();
    void searches_data();
    void searches();
    void twoSearchesInARow();
    void noHits();
    void resultsLocationNotWritable();
    void failedWriteKeepsTheOldHits();
    void duringASearch_data();
    void duringASearch();
    void resultsPaintedAfterwards();
    void fromTheMenu();

private:
    void type(const QString& word);
    void search();
    void checkResults(const QList<VerseRecord>& expected);

    // The dialog is a child of this window, so resetting it in cleanup deletes the dialog as well.
    std::unique_ptr<ResultsWindow> form1_;
    // Closing the dialog deletes it, and tests wait for this pointer to read null before they show
    // a new one.
    QPointer<FindDialog> find_;
    const FindControls* c_ = nullptr;
};

void TestFindDialog::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    installFontSubstitutions();
    builtVerses();
}

void TestFindDialog::init() {
    startFreshRun();
    // A file left by an earlier test would otherwise pass the checks that no results file was
    // written.
    QFile::remove(resultsFilePath());
    form1_ = std::make_unique<ResultsWindow>();
    form1_->show();
    find_ = form1_->showFindDialog();
    // Tests click and type at once, so the dialog must already be the active window.
    QVERIFY(QTest::qWaitForWindowActive(find_));
    c_ = &find_->controls();
}

void TestFindDialog::cleanup() {
    form1_.reset();
    // resultsLocationNotWritable leaves a directory at the results path; removeRecursively clears
    // that, and QFile::remove clears an ordinary file.
    QDir(resultsFilePath()).removeRecursively();
    QFile::remove(resultsFilePath());
}

void TestFindDialog::type(const QString& word) {
    // Cleared first, so a second search in one test looks only for the new word.
    c_->Text1->clear();
    typeText(c_->Text1, word);
}

void TestFindDialog::wordAndCaptionPlaces() {
    // The word typed starts at the box's right edge, as Arabic does; the
    // caption keeps to its left, beside the box, clear of the frame.
    QVERIFY(showActive(*find_));
    typeText(c_->Text1, QStringLiteral("الرحيم"));
    // The dark pixels of the word lie in the box's right half.
    const QImage box = c_->Text1->grab().toImage();
    // first starts past every column and last before every column, so last stays -1 when nothing
    // dark is found; the 3-pixel inset leaves the edges out.
    int first = box.width();
    int last = -1;
    for (int y = 3; y < box.height() - 3; ++y) {
        for (int x = 3; x < box.width() - 3; ++x) {
            // A grey level under 110 counts as ink of the word.
            if (qGray(box.pixel(x, y)) < 110) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    QVERIFY(last >= 0);
    QVERIFY2(
        first > box.width() / 2,
        qPrintable(
            QStringLiteral("the word spans %1 to %2 of %3").arg(first).arg(last).arg(box.width())));
    const TextMargins caption = textMargins(c_->Label1);
    QVERIFY(caption.left < caption.right);
}

void TestFindDialog::search() {
    QTest::mouseClick(c_->Picture2_1, Qt::LeftButton);
}

void TestFindDialog::checkResults(const QList<VerseRecord>& expected) {
    const ResultsControls& r = form1_->controls();
    // The file must hold exactly the expected records in file order. List1 shows each as
    // entryText, and List2 holds its VerseId at the same row.
    QCOMPARE(readRecords(resultsFilePath()), expected);
    QCOMPARE(r.List1->count(), expected.size());
    QCOMPARE(r.List2->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(r.List1->text(i), entryText(expected[i]));
        QCOMPARE(r.List2->text(i), expected[i].VerseId);
    }
    // The status count, the close button enabled again and the arrow pointer show that the search
    // finished, not only that it produced hits.
    QCOMPARE(c_->Label4->text(), searchResultsText(expected.size()));
    QVERIFY(c_->Picture2_0->isEnabled());
    QCOMPARE(find_->cursor().shape(), Qt::ArrowCursor);
}

void TestFindDialog::designState() {
    QCOMPARE(find_->objectName(), QStringLiteral("frmFind"));
    QCOMPARE(find_->windowTitle(), QStringLiteral("بحث عن كلمة في المصحف"));
    QCOMPARE(find_->parentWidget(), form1_.get());
    QVERIFY(find_->isWindow());
    QVERIFY(!(find_->windowFlags() & Qt::WindowMinMaxButtonsHint));
    // The collapsed outer height in twips. The width is converted with twipsPerPixel, so these
    // checks hold at any pixel density.
    QCOMPARE(find_->outerHeight(), 1995.0);
    QCOMPARE(find_->width() * common::twipsPerPixel(find_), 5505.0);
    // Equal minimum and maximum sizes make the dialog fixed-size.
    QCOMPARE(find_->minimumSize(), find_->maximumSize());
    // Finds a child by its object name, indexed names such as "Picture2(1)" included, and returns
    // its geometry in twips.
    const auto rect = [this](const char* name) {
        return common::twipsGeometry(find_->findChild<QWidget*>(QLatin1String(name)));
    };
    QCOMPARE(rect("Shape1"), QRectF(120, 80, 5295, 1335));
    QCOMPARE(rect("Text1"), QRectF(2160, 240, 2295, 375));
    QCOMPARE(rect("Picture2(1)"), QRectF(1200, 240, 735, 350));
    QCOMPARE(rect("Picture2(0)"), QRectF(240, 240, 735, 350));
    QCOMPARE(rect("Picture2(2)"), QRectF(240, 960, 495, 350));
    QCOMPARE(rect("Picture1"), QRectF(840, 1200, 4455, 135));
    QCOMPARE(rect("Check1"), QRectF(120, 1680, 1335, 255));
    // Check1 at 1680, Combo1 at 2100 and Frame1 at 2520 lie below the collapsed inner height, so
    // only the expanded dialog reaches them.
    QCOMPARE(rect("Combo1"), QRectF(3000, 2100, 735, 315));
    QCOMPARE(rect("Frame1"), QRectF(1920, 2520, 1815, 300));
    QCOMPARE(rect("Combo2"), QRectF(1080, 0, 735, 315));
    QCOMPARE(c_->Label1->text(), QStringLiteral("بحث عن :"));
    QCOMPARE(c_->Picture2_1->caption()->text(), QStringLiteral("بحث"));
    QCOMPARE(c_->Picture2_0->caption()->text(), QStringLiteral("إغلاق"));
    QCOMPARE(c_->Check1->text(), QStringLiteral("بحث بالحركات"));
    QCOMPARE(c_->Option1->text(), QStringLiteral("بحث في كل المصحف"));
    QCOMPARE(c_->Option2->text(), QStringLiteral("بحث في الجزء"));
    QCOMPARE(c_->Option3->text(), QStringLiteral("بحث بين الجزءين"));
    QCOMPARE(c_->Label2->text(), QStringLiteral("و"));
    QCOMPARE(c_->Text1->text(), QString());
    QCOMPARE(c_->Label4->text(), QString());
    QVERIFY(!c_->Picture2_1->isEnabled());
    QVERIFY(!c_->Check1->isChecked());
    QVERIFY(c_->Option1->isChecked());
    QVERIFY(c_->Combo1->isHidden());
    QVERIFY(c_->Frame1->isHidden());
    QCOMPARE(find_->Tag(), QStringLiteral(">>"));
    // Combo3 holds one entry fewer than Combo2 and starts at 2, the refill rule combo3Refill
    // checks, applied to the first juz.
    QCOMPARE(c_->Combo1->count(), 30);
    QCOMPARE(c_->Combo1->currentText(), QStringLiteral("1"));
    QCOMPARE(c_->Combo2->count(), 30);
    QCOMPARE(c_->Combo3->count(), 29);
    QCOMPARE(c_->Combo3->itemText(0), QStringLiteral("2"));
    QCOMPARE(c_->Combo3->currentText(), QStringLiteral("2"));
    QVERIFY(c_->Combo1->isEditable());
    QCOMPARE(QApplication::focusWidget(), c_->Text1);
}

void TestFindDialog::advancedToggle() {
    // Heights are converted to twips with the dialog's own ratio so they compare directly with the
    // design rows.
    const double perPixel = common::twipsPerPixel(find_);
    const auto innerHeight = [&] { return find_->height() * perPixel; };
    // Collapsed, the rows from 1680 down lie outside the dialog.
    QVERIFY(innerHeight() < 1680);
    QVERIFY(innerHeight() > 1415); // the backdrop's bottom
    // The collapsed toggle's face, kept to compare after a full expand-and-collapse round trip.
    const QImage collapsedFace = canvas(c_->Picture2_2);
    QTest::mouseClick(c_->Picture2_2, Qt::LeftButton);
    QCOMPARE(find_->Tag(), QStringLiteral("<<"));
    QCOMPARE(find_->outerHeight(), 3525.0);
    // Expanded, the inner height must cover Frame1's top of 2520 plus a combo's 315 twips, that is
    // more than 2835.
    QVERIFY(innerHeight() > 2520 + 315);
    QCOMPARE(find_->width() * perPixel, 5505.0);
    QTest::mouseClick(c_->Picture2_2, Qt::LeftButton);
    QCOMPARE(find_->Tag(), QStringLiteral(">>"));
    QCOMPARE(find_->outerHeight(), 1995.0);
    QVERIFY(innerHeight() < 1680);
    // Each tag is printed on a fresh face, never over the other.
    QCOMPARE(canvas(c_->Picture2_2), collapsedFace);

    // The tag is printed in the middle of the toggle.
    const QRect ink =
        difference(canvas(c_->Picture2_2), face(c_->Picture2_2, pictures::normalButtonTexture()));
    // The bare texture face subtracted from the canvas leaves the tag's ink, whose bounding box
    // must be centred within 2 px across and 3 px down.
    QVERIFY(!ink.isEmpty());
    const QPoint centre = c_->Picture2_2->rect().center();
    QVERIFY2(qAbs(ink.center().x() - centre.x()) <= 2,
             qPrintable(QString::number(ink.center().x())));
    QVERIFY(qAbs(ink.center().y() - centre.y()) <= 3);
}

void TestFindDialog::activationResetsTheTag() {
    QTest::mouseClick(c_->Picture2_2, Qt::LeftButton);
    QCOMPARE(find_->Tag(), QStringLiteral("<<"));
    QWidget other;
    QVERIFY(showActive(other));
    // Activating another window and then the dialog again runs the dialog's own activation
    // handling.
    QVERIFY(showActive(*find_));
    // Still expanded, but the tag reads ">>" again.
    QCOMPARE(find_->Tag(), QStringLiteral(">>"));
    QCOMPARE(find_->outerHeight(), 3525.0);
    QCOMPARE(QApplication::focusWidget(), c_->Text1);
    // The click goes by the tag, not by the height: with ">>" it expands, which changes no size
    // here, and only the following click collapses.
    QTest::mouseClick(c_->Picture2_2, Qt::LeftButton);
    QCOMPARE(find_->Tag(), QStringLiteral("<<"));
    QCOMPARE(find_->outerHeight(), 3525.0);
    QTest::mouseClick(c_->Picture2_2, Qt::LeftButton);
    QCOMPARE(find_->Tag(), QStringLiteral(">>"));
    QCOMPARE(find_->outerHeight(), 1995.0);
}

void TestFindDialog::searchButtonFollowsTheText() {
    PictureButton* button = c_->Picture2_1;
    // Reference faces: a disabled button is painted with the background texture and an enabled one
    // with the normal button texture.
    const QImage background = face(button, pictures::backgroundTexture());
    const QImage normal = face(button, pictures::normalButtonTexture());
    QVERIFY(!button->isEnabled());
    QCOMPARE(canvas(button), background);
    typeText(c_->Text1, QStringLiteral("ب"));
    QVERIFY(button->isEnabled());
    QCOMPARE(canvas(button), normal);
    // Deleting the only character disables the button again.
    QTest::keyClick(c_->Text1, Qt::Key_Backspace);
    QVERIFY(!button->isEnabled());
    QCOMPARE(canvas(button), background);
    // A disabled button takes no click: no search runs.
    QTest::mouseClick(button, Qt::LeftButton);
    // The caption is a separate widget on the button, so a click on it is tried as well.
    QTest::mouseClick(button->caption(), Qt::LeftButton);
    QCOMPARE(c_->Label4->text(), QString());
    // No search ran: the status line is still empty and no results file exists.
    QVERIFY(!QFile::exists(resultsFilePath()));
}

void TestFindDialog::enterOnlyWithText() {
    // Return in an empty box starts nothing.
    QTest::keyClick(c_->Text1, Qt::Key_Return);
    QCOMPARE(c_->Label4->text(), QString());
    QVERIFY(!QFile::exists(resultsFilePath()));
    typeText(c_->Text1, QStringLiteral("قنطار"));
    QTest::keyClick(c_->Text1, Qt::Key_Return);
    // Return with text searches as the button does; this word has two hits.
    QCOMPARE(c_->Label4->text(), QStringLiteral("نتائج البحث 2"));
    QCOMPARE(form1_->controls().List1->count(), 2);
}

void TestFindDialog::diacriticsBoxSetsTheModeAtOnce() {
    QTest::mouseClick(c_->Picture2_2, Qt::LeftButton);
    QTest::mouseClick(c_->Check1, Qt::LeftButton);
    QVERIFY(c_->Check1->isChecked());
    // The global mode changes on the click itself, before any search.
    QCOMPARE(int(DiacriticsMode), 1);
    // Closed and shown again: the box is unchecked, the mode stays.
    find_->close();
    QTRY_VERIFY(find_.isNull());
    // This is a new dialog object, so c_ must be pointed at its controls again.
    find_ = form1_->showFindDialog();
    c_ = &find_->controls();
    QVERIFY(!c_->Check1->isChecked());
    // The reopened dialog starts collapsed.
    QCOMPARE(find_->outerHeight(), 1995.0);
    QCOMPARE(int(DiacriticsMode), 1);
    QTest::mouseClick(c_->Picture2_2, Qt::LeftButton);
    QTest::mouseClick(c_->Check1, Qt::LeftButton);
    // Two more clicks check the box and then uncheck it, leaving the mode at 0.
    QTest::mouseClick(c_->Check1, Qt::LeftButton);
    QCOMPARE(int(DiacriticsMode), 0);
}

void TestFindDialog::scopeOptions() {
    QTest::mouseClick(c_->Picture2_2, Qt::LeftButton);
    QTest::mouseClick(c_->Option2, Qt::LeftButton);
    // Option2 shows only Combo1, Option3 shows only Frame1, and Option1 hides both.
    QVERIFY(!c_->Combo1->isHidden());
    QVERIFY(c_->Frame1->isHidden());
    QTest::mouseClick(c_->Option3, Qt::LeftButton);
    QVERIFY(c_->Combo1->isHidden());
    QVERIFY(!c_->Frame1->isHidden());
    // The options are exclusive: choosing Option3 unchecks Option2.
    QVERIFY(!c_->Option2->isChecked());
    QTest::mouseClick(c_->Option1, Qt::LeftButton);
    QVERIFY(c_->Combo1->isHidden());
    QVERIFY(c_->Frame1->isHidden());
}

void TestFindDialog::combo3Refill_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("last");
    // Choosing juz n refills Combo3 with n+1..30: 7 gives 8..30, 23 entries; 29 gives only 30; 30
    // leaves it empty.
    QStringList from8;
    for (int v = 8; v <= 30; ++v)
        from8 << QString::number(v);
    QTest::newRow("7") << "7" << from8;
    QTest::newRow("29") << "29" << QStringList{"30"};
    QTest::newRow("30") << "30" << QStringList{};
}

void TestFindDialog::combo3Refill() {
    QFETCH(QString, first);
    QFETCH(QStringList, last);
    QTest::mouseClick(c_->Picture2_2, Qt::LeftButton);
    QTest::mouseClick(c_->Option3, Qt::LeftButton);
    chooseEntry(c_->Combo2, first);
    QCOMPARE(c_->Combo2->currentText(), first);
    QStringList items;
    for (int i = 0; i < c_->Combo3->count(); ++i)
        items << c_->Combo3->itemText(i);
    QCOMPARE(items, last);
    // For the empty list last.value(0) is an empty string, so after 30 Combo3 shows no text.
    QCOMPARE(c_->Combo3->currentText(), last.value(0));
}

void TestFindDialog::hover() {
    PictureButton* close = c_->Picture2_0;
    PictureBox* toggle = c_->Picture2_2;
    // A highlighted button shows border style 1 and is painted with the hot texture.
    moveOver(close);
    QCOMPARE(close->borderStyle(), 1);
    QCOMPARE(canvas(close), face(close, pictures::hotButtonTexture()));
    // Straight onto the toggle: both stay highlighted.
    moveOver(toggle);
    QCOMPARE(close->borderStyle(), 1);
    QCOMPARE(toggle->borderStyle(), 1);
    // Labels and boxes are not the surface.
    moveOver(c_->Label1);
    QCOMPARE(close->borderStyle(), 1);
    // The backdrop counts as surface.
    QTest::mouseMove(find_, c_->Shape1->geometry().center());
    moveOver(find_);
    // Only a move onto the dialog's own surface ends both highlights: border style 0, and the
    // close button back on the normal texture.
    QCOMPARE(close->borderStyle(), 0);
    QCOMPARE(toggle->borderStyle(), 0);
    QCOMPARE(canvas(close), face(close, pictures::normalButtonTexture()));
    // The tag is printed again over the normal face.
    QVERIFY(!difference(canvas(toggle), face(toggle, pictures::normalButtonTexture())).isEmpty());
}

void TestFindDialog::searches_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("diacritics");
    QTest::addColumn<SearchScope>("scope");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("selected"); // in the first hit
    const auto whole = SearchScope::WholeMushaf;
    // The marked form shared by several rows; each row appends one more mark to it for the
    // expected selection.
    const QString allahMarked = QStringLiteral("الل\u0651\u064Eه");
    QTest::newRow("without diacritics") << QStringLiteral("الله") << false << whole << ""
                                        << "" << allahMarked + QChar(0x0650);
    QTest::newRow("with diacritics") << allahMarked << true << whole << ""
                                     << "" << allahMarked + QChar(0x0650);
    // The typed word keeps its marks, while expectedHits strips marks only from the verse text, so
    // this row expects no hits and no selection.
    QTest::newRow("marked word without diacritics") << allahMarked << false << whole << ""
                                                    << ""
                                                    << "";
    QTest::newRow("between juz 5 and 7")
        << QStringLiteral("موسى") << false << SearchScope::JuzRange << "5"
        << "7" << QStringLiteral("موسى ");
    // A reversed range: no juz satisfies 7 <= juz <= 5, so nothing is found.
    QTest::newRow("between juz 7 and 5")
        << QStringLiteral("موسى") << false << SearchScope::JuzRange << "7"
        << "5"
        << "";
    QTest::newRow("juz 30") << QStringLiteral("الله") << false << SearchScope::OneJuz << "30"
                            << "" << allahMarked + QChar(0x064F);
    // The blanks are part of the word: the character after the second one
    // is selected too.
    QTest::newRow("blanks around") << QStringLiteral(" من ") << false << whole << ""
                                   << "" << QStringLiteral(" مِن ق");
}

void TestFindDialog::searches() {
    QFETCH(QString, word);
    QFETCH(bool, diacritics);
    QFETCH(SearchScope, scope);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, selected);
    QTest::mouseClick(c_->Picture2_2, Qt::LeftButton);
    if (diacritics)
        QTest::mouseClick(c_->Check1, Qt::LeftButton);
    // Combo1 is editable, so setting its text picks the juz; the two range combos are set the same
    // way.
    if (scope == SearchScope::OneJuz) {
        QTest::mouseClick(c_->Option2, Qt::LeftButton);
        c_->Combo1->setCurrentText(first);
    } else if (scope == SearchScope::JuzRange) {
        QTest::mouseClick(c_->Option3, Qt::LeftButton);
        c_->Combo2->setCurrentText(first);
        c_->Combo3->setCurrentText(last);
    }
    type(word);
    search();

    // The hits are worked out from the row itself, not from the dialog's
    // controls, so a control the search misreads cannot pass.
    SearchRequest wanted;
    wanted.Text1 = word;
    wanted.Check1 = diacritics ? 1 : 0;
    wanted.Scope = scope;
    if (scope == SearchScope::OneJuz) {
        wanted.Combo1 = first;
    } else if (scope == SearchScope::JuzRange) {
        wanted.Combo2 = first;
        wanted.Combo3 = last;
    }
    // The request the dialog built from its controls must agree with the row on scope, word and
    // diacritics flag.
    const SearchRequest request = find_->request();
    QCOMPARE(request.Scope, scope);
    QCOMPARE(request.Text1, word);
    QCOMPARE(request.Check1, wanted.Check1);
    const QList<VerseRecord> expected = expectedHits(wanted);
    // A row with a selection expects hits: it cannot pass by finding none.
    QCOMPARE(expected.isEmpty(), selected.isEmpty());
    checkResults(expected);
    // The progress bar stands at this count after the search, whatever it found.
    QCOMPARE(c_->Picture1->count(), 6236);

    const ResultsControls& r = form1_->controls();
    if (expected.isEmpty()) {
        // With no hits, the verse box and lab[0] are left empty.
        QCOMPARE(r.Text1->text(), QString());
        QCOMPARE(r.lab[0]->text(), QString());
        return;
    }
    const VerseRecord& hit = expected.first();
    // The first hit is current and shown, with the searched text selected in the verse box.
    QCOMPARE(r.List1->currentRow(), 0);
    QVERIFY(r.Text1->text().contains(hit.AyahText));
    QCOMPARE(r.Text1->textCursor().selectedText(), selected);
    // Label2 shows two blanks and the hit's entry text only after a search without diacritics;
    // with them it stays empty.
    QCOMPARE(r.Label2->text(), diacritics ? QString() : QStringLiteral("  ") + entryText(hit));
    QCOMPARE(form1_->focusWidget(), r.Text1);
}

void TestFindDialog::twoSearchesInARow() {
    type(QStringLiteral("موسى"));
    search();
    // This word gives 131 entries; the second search must replace them, not add to them.
    QCOMPARE(form1_->controls().List1->count(), 131);
    type(QStringLiteral("يوسف"));
    search();
    const QList<VerseRecord> expected = expectedHits({QStringLiteral("يوسف")});
    checkResults(expected);
    QVERIFY(form1_->controls().Text1->text().contains(expected.first().AyahText));
    // The shared SearchWord follows the latest search.
    QCOMPARE(SearchWord, QStringLiteral("يوسف"));
}

void TestFindDialog::noHits() {
    type(QStringLiteral("موسى"));
    search();
    type(QStringLiteral("qqq"));
    search();
    // The first search's hits are dropped: lists, file contents, verse box and Label2 all end
    // empty.
    checkResults({});
    QCOMPARE(c_->Label4->text(), QStringLiteral("نتائج البحث 0"));
    QCOMPARE(QFileInfo(resultsFilePath()).size(), 0);
    QCOMPARE(form1_->controls().Text1->text(), QString());
    QCOMPARE(form1_->controls().Label2->text(), QString());
}

void TestFindDialog::resultsLocationNotWritable() {
    type(QStringLiteral("موسى"));
    search();
    QCOMPARE(form1_->controls().List1->count(), 131);
    // A non-empty directory now takes the results file's path, so the next search cannot write its
    // hits there.
    QFile::remove(resultsFilePath());
    QVERIFY(QDir().mkpath(resultsFilePath() + QStringLiteral("/taken")));
    MessageBoxWatcher boxes;
    type(QStringLiteral("يوسف"));
    search();
    // One box with kResultsNotSavedText, which also goes to the status line, and the 131 earlier
    // hits are cleared from both lists.
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().first().title, QStringLiteral("عفوا"));
    QCOMPARE(boxes.seen().first().text, kResultsNotSavedText);
    QCOMPARE(boxes.seen().first().icon, QMessageBox::NoIcon);
    QCOMPARE(c_->Label4->text(), kResultsNotSavedText);
    QCOMPARE(form1_->controls().List1->count(), 0);
    QCOMPARE(form1_->controls().List2->count(), 0);
    QCOMPARE(form1_->controls().Text1->text(), QString());
    // The dialog is back to idle: close enabled, arrow pointer, no search running.
    QVERIFY(c_->Picture2_0->isEnabled());
    QCOMPARE(find_->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!wordSearchRunning());
}

void TestFindDialog::failedWriteKeepsTheOldHits() {
    type(QStringLiteral("موسى"));
    search();
    // The bytes of the completed first search, to show that the failed write leaves them
    // untouched.
    const QByteArray old = fileBytes(resultsFilePath());
    MessageBoxWatcher boxes;
    {
        // Files may grow only to 60,000 bytes while this block runs, and the old limit is back
        // before the checks. Writing this search's hits fails, as the single box shows.
        const FileSizeLimit limit(60 * 1000);
        type(QStringLiteral("الله"));
        search();
    }
    QCOMPARE(boxes.seen().size(), 1);
    // The old hits are still in the file but are not listed as new ones.
    QCOMPARE(fileBytes(resultsFilePath()), old);
    // The new hits are not listed, and the status line reports the failure.
    QCOMPARE(form1_->controls().List1->count(), 0);
    QCOMPARE(c_->Label4->text(), kResultsNotSavedText);
}

void TestFindDialog::duringASearch_data() {
    QTest::addColumn<bool>("diacritics");
    QTest::addColumn<QString>("status"); // Label4 half way
    QTest::newRow("without diacritics: the count") << false << QStringLiteral("نتائج البحث");
    QTest::newRow("with diacritics: please wait") << true << kSearchWaitText;
}

void TestFindDialog::duringASearch() {
    QFETCH(bool, diacritics);
    QFETCH(QString, status);
    const ResultsControls& r = form1_->controls();
    // The copy command of the menu confirms with a message box.
    MessageBoxWatcher boxes;
    int copies = 0;
    // The counter runs beside the command's own handler: after the search, one trigger both counts
    // and shows the confirming box.
    form1_->connectCommand(form1_->menu().coa, [&copies] { ++copies; });
    type(QStringLiteral("يوسف"));
    search();
    // More than three entries, so row 3 exists for the click that must be dropped.
    QVERIFY(r.List1->count() > 3);
    // The verse shown before the second search; it must stay while the search runs and change once
    // it ends.
    const QString shown = r.Text1->text();

    if (diacritics) {
        QTest::mouseClick(c_->Picture2_2, Qt::LeftButton);
        QTest::mouseClick(c_->Check1, Qt::LeftButton);
    }
    type(QStringLiteral("موسى"));
    int firings = 0;
    QString statusSeen;
    bool closeEnabled = true;
    Qt::CursorShape pointer = Qt::ArrowCursor;
    int progressSeen = 0;
    QTimer meddler;
    meddler.setInterval(0);
    // firings counts only the turns that find the search running.
    connect(&meddler, &QTimer::timeout, [&] {
        if (!wordSearchRunning())
            return;
        ++firings;
        if (firings == 1) {
            // Before the lists are emptied: a click on an entry is dropped.
            const QRect entry = r.List1->visualRect(r.List1->rowIndex(3));
            QTest::mouseClick(r.List1->viewport(), Qt::LeftButton, {}, entry.center());
            QCOMPARE(r.List1->currentRow(), 0);
            QCOMPARE(r.Text1->text(), shown);
        }
        // At the 2000th turn the search is under way. The status is awaited for up to 30 s because
        // it is only refreshed at the screen's pace.
        if (firings == 2000) {
            // The status line follows at the screen's pace.
            QTRY_VERIFY_WITH_TIMEOUT(c_->Label4->text().startsWith(status), 30000);
            statusSeen = c_->Label4->text();
            closeEnabled = c_->Picture2_0->isEnabled();
            pointer = find_->cursor().shape();
            progressSeen = c_->Picture1->count();
            // Another search, by Enter and by the button, a copy command and
            // closing the dialog: all ignored.
            c_->Text1->setText(QStringLiteral("الله"));
            QTest::keyClick(c_->Text1, Qt::Key_Return);
            QTest::mouseClick(c_->Picture2_1, Qt::LeftButton);
            form1_->menu().coa->trigger();
            find_->close();
        }
    });
    // Counts paints of the progress bar during the search.
    PaintCounter counter;
    c_->Picture1->installEventFilter(&counter);
    meddler.start();
    search();
    meddler.stop();
    c_->Picture1->removeEventFilter(&counter);

    QVERIFY(firings >= 2000);
    QVERIFY(statusSeen.startsWith(status));
    QVERIFY(!closeEnabled);
    QCOMPARE(pointer, Qt::WaitCursor);
    // The bar was caught part way: past 1000 and short of its final 6236.
    QVERIFY(progressSeen > 1000 && progressSeen < 6236);
    // The bar is drawn at the screen's pace, not once per record.
    QVERIFY2(counter.paints < 200, qPrintable(QString::number(counter.paints)));
    QCOMPARE(copies, 0);
    // Closing during the search was ignored, and the dialog still exists.
    QVERIFY(!find_.isNull());
    SearchRequest request{QStringLiteral("موسى")};
    request.Check1 = diacritics ? 1 : 0;
    // The search ran to its end with the word typed before it started, not the one set while it
    // ran.
    checkResults(expectedHits(request));
    QVERIFY(r.Text1->text() != shown);
    QCOMPARE(r.List1->currentRow(), 0);
    QVERIFY(boxes.seen().isEmpty());
    form1_->menu().coa->trigger();
    QCOMPARE(copies, 1);
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().first().title, QStringLiteral("Orvanta"));
}

// However quickly a search ends, both windows then paint its results: the
// status line its count, the list its new entries.
void TestFindDialog::resultsPaintedAfterwards() {
    // Records the label's text at each of its paints and returns false, so the paint itself goes
    // on.
    struct TextAtPaint : QObject {
        QLabel* label = nullptr;
        QStringList seen;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                seen << label->text();
            return false;
        }
    };
    const ResultsControls& r = form1_->controls();
    for (const QString& word : {QStringLiteral("زيتونة"), QStringLiteral("يوسف")}) {
        TextAtPaint status;
        status.label = c_->Label4;
        c_->Label4->installEventFilter(&status);
        PaintCounter list;
        r.List1->viewport()->installEventFilter(&list);
        type(word);
        search();
        // Paints the list had while search() ran; a later one must follow after it returns.
        const int listPaintsDuring = list.paints;
        const QString count = searchResultsText(r.List1->count());
        // The last painted status must be the final count, so the count was painted after the
        // search ended, however short the search.
        QTRY_VERIFY2_WITH_TIMEOUT(!status.seen.isEmpty() && status.seen.last() == count,
                                  qPrintable(status.seen.join(u'|')), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(list.paints > listPaintsDuring, 30000);
        r.List1->viewport()->removeEventFilter(&list);
        c_->Label4->removeEventFilter(&status);
    }
}

void TestFindDialog::fromTheMenu() {
    find_->close();
    QTRY_VERIFY(find_.isNull());
    QVERIFY(showActive(*form1_));
    // The menu item opens a new dialog, and findDialogShown returns the open one.
    form1_->menu().fik->trigger();
    find_ = form1_->findDialogShown();
    QVERIFY(find_);
    QVERIFY(QTest::qWaitForWindowActive(find_));
    QCOMPARE(find_->parentWidget(), form1_.get());
    // The dialog is new, so its box is empty.
    QCOMPARE(find_->controls().Text1->text(), QString());
    // Shown again while open: the same dialog.
    form1_->menu().fik->trigger();
    QCOMPARE(form1_->findDialogShown(), find_.data());
}

QTEST_MAIN(TestFindDialog)
#include "test_find_dialog.moc"
