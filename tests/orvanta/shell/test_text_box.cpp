#include "orvanta/shell/text_box.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>

using namespace orvanta;

namespace {

// Where the caret is drawn at the start and at the end of a block.
QPair<int, int> caretEnds(QPlainTextEdit& box, int block) {
    QTextCursor cursor(box.document()->findBlockByNumber(block));
    const int start = box.cursorRect(cursor).center().x();
    cursor.movePosition(QTextCursor::EndOfBlock);
    return {start, box.cursorRect(cursor).center().x()};
}

} // namespace

class TestTextBox : public QObject {
    Q_OBJECT
private slots:
    void keepsTheTextExactly();
    void linesAligned_data();
    void linesAligned();
    void select_data();
    void select();
    void drawsAsMadeAfresh_data();
    void drawsAsMadeAfresh();
    void hiddenBoxTakesItsTextWhenShown();
};

void TestTextBox::keepsTheTextExactly() {
    TextBox box;
    const QString text = QStringLiteral("\r\nسطر أول\r\nسطر ثان{1} ");
    box.setText(text);
    QCOMPARE(box.text(), text);
    // Each CR LF is one line break on screen.
    QCOMPARE(box.document()->blockCount(), 3);
    QCOMPARE(box.toPlainText(), QStringLiteral("\nسطر أول\nسطر ثان{1} "));
    QVERIFY(box.isReadOnly());
    box.setText(QString());
    QCOMPARE(box.text(), QString());
    QCOMPARE(box.document()->blockCount(), 1);
}

void TestTextBox::linesAligned_data() {
    QTest::addColumn<int>("alignment");
    QTest::newRow("right") << int(Qt::AlignRight);
    QTest::newRow("centre") << int(Qt::AlignHCenter);
}

void TestTextBox::linesAligned() {
    QFETCH(int, alignment);
    TextBox box(nullptr, Qt::Alignment(alignment));
    box.resize(400, 200);
    box.setText(QStringLiteral("بسم الله\r\nالحمد لله رب العالمين"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int viewport = box.viewport()->width();
    for (int block = 0; block < 2; ++block) {
        const auto [start, end] = caretEnds(box, block);
        // Right to left: each line starts on the right and ends on the left.
        QVERIFY2(start > end, qPrintable(QStringLiteral("%1 %2").arg(start).arg(end)));
        if (alignment == Qt::AlignRight) {
            QVERIFY(start > viewport - 20);
        } else {
            const int middle = (start + end) / 2;
            QVERIFY2(qAbs(middle - viewport / 2) <= 4,
                     qPrintable(QStringLiteral("%1 of %2").arg(middle).arg(viewport)));
        }
    }
}

void TestTextBox::select_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("selected");
    // "\r\n~§§  أ  §§~\r\nب{1} ج{11} "; each CR LF is two characters of the
    // text and one line break on screen.
    QTest::newRow("after two line ends") << 16 << 3 << "{1}";
    QTest::newRow("further on") << 21 << 4 << "{11}";
    QTest::newRow("over a line end") << 12 << 4 << "~\r\nب";
    QTest::newRow("from the start") << 0 << 3 << "\r\n~";
    QTest::newRow("beyond the end") << 25 << 10 << " ";
}

void TestTextBox::select() {
    QFETCH(int, start);
    QFETCH(int, length);
    TextBox box;
    box.setText(QStringLiteral("\r\n~§§  أ  §§~\r\nب{1} ج{11} "));
    box.select(start, length);
    QTEST(box.selectedText(), "selected");
}

void TestTextBox::drawsAsMadeAfresh_data() {
    QTest::addColumn<int>("zoomSteps");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("before");
    QTest::newRow("zoomed in") << 3 << 420 << 16.0 << QString();
    QTest::newRow("zoomed out") << -2 << 420 << 16.0 << QString();
    QTest::newRow("narrowed") << 0 << 260 << 16.0 << QString();
    QTest::newRow("another face size") << 0 << 420 << 22.0 << QString();
    QTest::newRow("another text before") << 0 << 420 << 16.0 << QStringLiteral("الم\r\nذلك الكتاب");
}

// A box whose text was laid out and painted before its face, zoom or width
// changed draws the same pixels as a box given the text after the change:
// nothing it laid out before is drawn again.
void TestTextBox::drawsAsMadeAfresh() {
    QFETCH(int, zoomSteps);
    QFETCH(int, width);
    QFETCH(double, points);
    QFETCH(QString, before);
    const QString verse = QStringLiteral("اللَّهُ نُورُ السَّمَاوَاتِ وَالْأَرْضِ مَثَلُ نُورِهِ كَمِشْكَاةٍ فِيهَا مِصْبَاحٌ\r\n"
                                         "الْمِصْبَاحُ فِي زُجَاجَةٍ الزُّجَاجَةُ كَأَنَّهَا كَوْكَبٌ دُرِّيٌّ");
    QFont face = QApplication::font();
    face.setPointSizeF(16);

    TextBox changed;
    changed.setFont(face);
    changed.resize(420, 240);
    changed.setText(before.isEmpty() ? verse : before);
    changed.grab();
    if (!before.isEmpty())
        changed.setText(verse);
    changed.grab();
    face.setPointSizeF(points);
    changed.setFont(face);
    changed.setZoomSteps(zoomSteps);
    changed.resize(width, 240);

    TextBox fresh;
    fresh.setFont(face);
    fresh.setZoomSteps(zoomSteps);
    fresh.resize(width, 240);
    fresh.setText(verse);

    QCOMPARE(changed.grab().toImage(), fresh.grab().toImage());
}

// A box hidden on purpose (a tafsir pane behind the other's tab) lays out
// the text it is given only when shown; it then shows the last text given,
// as a box given it while shown does, and reads and selects as ever before.
void TestTextBox::hiddenBoxTakesItsTextWhenShown() {
    const QString tafsir = QStringLiteral("قوله تعالى: مثل نوره\r\nأي هداه في قلب المؤمن");
    QWidget window;
    window.resize(500, 300);
    TextBox hidden(&window);
    TextBox shown(&window);
    for (TextBox* box : {&hidden, &shown})
        box->setGeometry(0, 0, 420, 240);
    hidden.setText(QStringLiteral("تفسير آية قبلها"));
    hidden.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    hidden.setText(QStringLiteral("تفسير لم يظهر"));
    hidden.setText(tafsir);
    shown.setText(tafsir);
    QCOMPARE(hidden.text(), tafsir);
    QCOMPARE(hidden.selectedText(), QString());
    shown.hide();
    hidden.show();
    QCOMPARE(hidden.toPlainText(), QStringLiteral("قوله تعالى: مثل نوره\nأي هداه في قلب المؤمن"));
    const QImage hiddenThenShown = hidden.grab().toImage();
    hidden.hide();
    shown.show();
    QCOMPARE(hiddenThenShown, shown.grab().toImage());

    // Selecting in a hidden box selects in its new text.
    hidden.setText(QStringLiteral("أ\r\nب ج"));
    hidden.select(3, 1);
    QCOMPARE(hidden.selectedText(), QStringLiteral("ب"));
}

QTEST_MAIN(TestTextBox)
#include "test_text_box.moc"
