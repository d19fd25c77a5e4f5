// The Writer link against a real headless Writer: reading the selection and
// its font, and the replacement a double click on a verse makes.
#include "headless_writer.h"
#include "velisar/link/libreoffice/writer_link.h"
#include "writer_test_document.h"

#include <QTest>
#include <memory>

using namespace velisar;

using Script = WriterTestDocument::Script;

// One font setting for a font row: the text it covers, which script slot it sets, and the font
// name and size. A row's spans are applied in list order, so a later span can cover part of an
// earlier one; that is how the mixed rows get two fonts inside one selection.
struct FontSpan {
    QString text;
    Script script;
    QString name;
    double size;
};
// Lets a list of spans be a QTest data column, the spans column of font_data.
Q_DECLARE_METATYPE(QList<FontSpan>)

namespace {

// What the verse finder inserts: the verse in braces and its reference,
// padded with a space on each side.
const QString entry = QStringLiteral(" {الرَّحْمَنُ} (1) سورة الرحمن ");

} // namespace

class TestWriterLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void attachAndRelease();
    void documentCount();
    void replacement_data();
    void replacement();
    // Reuses replacement's rows; this test ignores their cell column.
    void setSelectionRestoresTheSelection_data() { replacement_data(); }
    void setSelectionRestoresTheSelection();
    void caretOnly();
    void setSelectionRefusesPositionsOutsideTheText_data();
    void setSelectionRefusesPositionsOutsideTheText();
    void font_data();
    void font();
    void rangeOperationsNeedARange();
    void closedDocumentMakesOperationsFail();

private:
    // Builds the document and selects needle in it.
    void prepare(const QStringList& paragraphs, const QStringList& cells, const QString& needle);
    // The text that holds the selection: the whole body when cell is empty, else that cell.
    // Positions and before/after comparisons are made against this text, so a cell row is measured
    // within the cell.
    QString holderText(const QString& cell) const {
        return cell.isEmpty() ? document_->bodyText() : document_->cellText(cell);
    }

    // Started once for the whole test case, while document_ and link_ are rebuilt around every
    // test, so no test inherits another's document or attachment.
    HeadlessWriter writer_;
    std::unique_ptr<WriterTestDocument> document_;
    std::unique_ptr<WriterLink> link_;
};

// Without a running headless Writer every test here is meaningless, so the whole case fails at
// this point.
void TestWriterLink::initTestCase() {
    QVERIFY2(writer_.start(), "no headless Writer started");
}

void TestWriterLink::init() {
    document_ = std::make_unique<WriterTestDocument>(writer_.pipeName());
    // The link is built unattached; each test attaches it itself, and attachAndRelease checks that
    // state first.
    link_ = std::make_unique<WriterLink>(writer_.pipeName(), kTestCallLimit);
}

void TestWriterLink::cleanup() {
    // The link goes before the document it was reading from.
    link_.reset();
    document_.reset();
}

void TestWriterLink::cleanupTestCase() {
    writer_.stop();
}

// Attaches only after the document exists and already holds the selection.
void TestWriterLink::prepare(const QStringList& paragraphs, const QStringList& cells,
                             const QString& needle) {
    document_->build(paragraphs, cells);
    QVERIFY2(document_->select(needle), qPrintable(needle));
    QVERIFY(link_->attach());
}

void TestWriterLink::attachAndRelease() {
    QVERIFY(!link_->isAttached());
    // Unattached, identity is an absent value rather than an empty name.
    QVERIFY(!link_->identity());

    QVERIFY(link_->attach());
    QVERIFY(link_->isAttached());
    QCOMPARE(link_->identity().value_or(QString()), QStringLiteral("LibreOffice"));

    link_->release();
    QVERIFY(!link_->isAttached());
    QVERIFY(!link_->identity());
    link_->release(); // harmless twice

    // Attaching again, also over a live link, gives a working link.
    QVERIFY(link_->attach());
    QVERIFY(link_->attach());
    QCOMPARE(link_->identity().value_or(QString()), QStringLiteral("LibreOffice"));
}

// The count is asked of the office on each call; close takes down both documents, so the count
// falls from 2 straight to 0.
void TestWriterLink::documentCount() {
    QVERIFY(link_->attach());
    QCOMPARE(link_->documentCount(), 1);
    document_->openAnother();
    QCOMPARE(link_->documentCount(), 2);
    document_->close();
    QCOMPARE(link_->documentCount(), 0);
}

void TestWriterLink::replacement_data() {
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("cell"); // the cell holding the selection, or none
    QTest::addColumn<QString>("needle");

    const QStringList noCells;
    const QStringList cells{QStringLiteral("في الخلية عَلَّمَهُ الْبَيَانَ"), QStringLiteral("b1"),
                            QStringLiteral("a2"), QStringLiteral("b2")};
    QTest::newRow("word with marks inside the text")
        << QStringList{QStringLiteral("نص قبل"), QStringLiteral("قال: الرَّحْمَنُ عَلَّمَ الْقُرْآنَ"),
                       QStringLiteral("نص بعد")}
        << noCells << QString() << QStringLiteral("الرَّحْمَنُ");
    QTest::newRow("at the very start")
        << QStringList{QStringLiteral("الرَّحْمَنُ عَلَّمَ الْقُرْآنَ"), QStringLiteral("نص بعد")} << noCells
        << QString() << QStringLiteral("الرَّحْمَنُ");
    QTest::newRow("at the very end")
        << QStringList{QStringLiteral("نص قبل"), QStringLiteral("خَلَقَ الْإِنْسَانَ")} << noCells
        << QString() << QStringLiteral("الْإِنْسَانَ");
    QTest::newRow("across a paragraph break")
        << QStringList{QStringLiteral("الفقرة الأولى"), QStringLiteral("الثانية بعدها")} << noCells
        << QString() << QStringLiteral("الأولى\nالثانية");
    QTest::newRow("in a table cell")
        << QStringList{QStringLiteral("قبل الجدول"), QStringLiteral("[table]"),
                       QStringLiteral("بعد الجدول")}
        << cells << QStringLiteral("A1") << QStringLiteral("عَلَّمَهُ");
    QTest::newRow("after a table")
        << QStringList{QStringLiteral("قبل الجدول"), QStringLiteral("[table]"),
                       QStringLiteral("بعد الجدول الشَّمْسُ وَالْقَمَرُ")}
        << cells << QString() << QStringLiteral("الشَّمْسُ");
    // 𝕏 takes two UTF-16 units, so every later position moves by two; the row checks that the link
    // counts positions the same way QString does.
    QTest::newRow("after a character beyond 16 bits")
        << QStringList{QStringLiteral("رمز 𝕏 ثم الشَّمْسُ وَالْقَمَرُ")} << noCells << QString()
        << QStringLiteral("الشَّمْسُ");
}

void TestWriterLink::replacement() {
    QFETCH(QStringList, paragraphs);
    QFETCH(QStringList, cells);
    QFETCH(QString, cell);
    QFETCH(QString, needle);
    document_->build(paragraphs, cells);
    document_->setFont(needle, Script::Complex, QStringLiteral("Amiri"), 18);
    QVERIFY(document_->select(needle));
    const QString bodyBefore = document_->bodyText();
    const QString holderBefore = holderText(cell);
    // Positions are relative to the holder text; in "at the very start" start is 0 and end is the
    // needle's length.
    const qsizetype start = holderBefore.indexOf(needle);
    QVERIFY(start >= 0);
    // End is exclusive: one past the needle's last unit.
    const qsizetype end = start + needle.size();

    // The lookup when the window wakes up.
    QVERIFY(link_->attach());
    QCOMPARE(link_->selectionBounds(), SelectionBounds({qint32(start), qint32(end)}));
    QCOMPARE(link_->selectedText(), needle);

    // The double click, in the order the window makes its calls.
    QVERIFY(!link_->identity().value_or(QString()).isEmpty());
    QCOMPARE(link_->documentCount(), 1);
    // An absent name or size becomes an empty name or 0, which the comparisons below then reject.
    const QString fontName = link_->selectionFontName().value_or(QString());
    const double fontSize = link_->selectionFontSize().value_or(0);
    QCOMPARE(fontName, QStringLiteral("Amiri"));
    QCOMPARE(fontSize, 18.0);
    // Meanwhile the user clicked elsewhere in the document.
    document_->selectNothing();
    QVERIFY(link_->setSmartCutPaste(false));
    QVERIFY(link_->setSelection(qint32(start), qint32(end)));
    QVERIFY(link_->takeSelectionRange());
    // Replaces the selected characters with one space inside the taken range.
    QVERIFY(link_->rangePaste(QStringLiteral(" ")));
    QVERIFY(link_->setRangeFontName(fontName));
    QVERIFY(link_->setRangeFontSize(fontSize));
    // After this the range covers the space and the entry together, as the rangeText check below
    // shows, so setting the font again also reaches the inserted entry.
    QVERIFY(link_->rangeInsertAfter(entry));
    QVERIFY(link_->setRangeFontName(fontName));
    QVERIFY(link_->setRangeFontSize(fontSize));
    // The paste's space plus the entry's own leading space put two spaces before the opening
    // brace.
    const QString inserted = QLatin1Char(' ') + entry;
    QCOMPARE(link_->rangeText(), inserted);

    // Exactly the selected characters were replaced; nothing else changed.
    const QString holderAfter = holderText(cell);
    QCOMPARE(holderAfter, holderBefore.left(start) + inserted + holderBefore.mid(end));
    QString bodyExpected = bodyBefore;
    // For a body row the holder is the body itself, so indexOf gives 0 and the whole body is
    // replaced by holderAfter.
    bodyExpected.replace(bodyBefore.indexOf(holderBefore), holderBefore.size(), holderAfter);
    QCOMPARE(document_->bodyText(), bodyExpected);

    // All of it in the selection's font, for its Arabic and for the rest.
    for (Script script : {Script::Complex, Script::Western}) {
        QCOMPARE(document_->fontName(inserted, script), QStringLiteral("Amiri"));
        QCOMPARE(document_->fontSize(inserted, script), 18.0);
    }
}

// Saves the bounds, clears the selection, then restores it from the saved numbers alone.
void TestWriterLink::setSelectionRestoresTheSelection() {
    QFETCH(QStringList, paragraphs);
    QFETCH(QStringList, cells);
    QFETCH(QString, needle);
    prepare(paragraphs, cells, needle);
    const std::optional<SelectionBounds> bounds = link_->selectionBounds();
    QVERIFY(bounds);

    document_->selectNothing();
    // With nothing selected the text is an empty string, not an absent value.
    QCOMPARE(link_->selectedText(), QString());
    QVERIFY(link_->setSelection(bounds->start, bounds->end));
    QCOMPARE(link_->selectedText(), needle);
    QCOMPARE(link_->selectionBounds(), bounds);
}

void TestWriterLink::caretOnly() {
    document_->build({QStringLiteral("نص بلا تحديد")});
    document_->selectNothing();
    QVERIFY(link_->attach());
    // A caret with no selection gives bounds that collapse to one point, here the text's start,
    // {0, 0}.
    QCOMPARE(link_->selectionBounds(), SelectionBounds({0, 0}));
    QCOMPARE(link_->selectedText(), QString());
}

void TestWriterLink::setSelectionRefusesPositionsOutsideTheText_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // Each row breaks one rule: a negative start, reversed bounds, or an end far beyond this short
    // text.
    QTest::newRow("negative start") << -1 << 3;
    QTest::newRow("end before start") << 5 << 2;
    QTest::newRow("end past the text") << 2 << 1000;
    // The middle of a character beyond 16 bits (U+1D54F at positions 4-5).
    QTest::newRow("inside a surrogate pair") << 5 << 8;
}

void TestWriterLink::setSelectionRefusesPositionsOutsideTheText() {
    QFETCH(int, start);
    QFETCH(int, end);
    prepare({QStringLiteral("رمز 𝕏 ثم الشَّمْسُ")}, {}, QStringLiteral("الشَّمْسُ"));
    QVERIFY(link_->selectionBounds());
    QVERIFY(!link_->setSelection(start, end));
    // The user's selection stays as it was.
    QCOMPARE(link_->selectedText(), QStringLiteral("الشَّمْسُ"));
}

void TestWriterLink::font_data() {
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<QList<FontSpan>>("spans");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("name");
    // selectionFontSize's absent value is mapped to 0 in font(), so 0 here means no single size.
    QTest::addColumn<double>("size"); // 0: none (mixed)

    const QString arabic = QStringLiteral("كلمة عربية هنا");
    // For Arabic text the complex-script slot is reported; the Western DejaVu Sans 9 on the same
    // word is ignored.
    QTest::newRow("Arabic: the complex-script font")
        << QStringList{arabic}
        << QList<FontSpan>{{QStringLiteral("عربية"), Script::Complex, QStringLiteral("Amiri"), 18},
                           {QStringLiteral("عربية"), Script::Western, QStringLiteral("DejaVu Sans"),
                            9}}
        << QStringLiteral("عربية") << QStringLiteral("Amiri") << 18.0;
    // For Latin text it is the other way round: the Western slot counts and the complex Amiri 20
    // does not.
    QTest::newRow("Latin: the Western font")
        << QStringList{QStringLiteral("some Latin words")}
        << QList<FontSpan>{{QStringLiteral("Latin"), Script::Western,
                            QStringLiteral("DejaVu Serif"), 11},
                           {QStringLiteral("Latin"), Script::Complex, QStringLiteral("Amiri"), 20}}
        << QStringLiteral("Latin") << QStringLiteral("DejaVu Serif") << 11.0;
    // Amiri covers only كلمة over DejaVu Sans on the rest, so the selection has two names and the
    // expected name is the empty QString.
    QTest::newRow("Arabic in two fonts: no name")
        << QStringList{arabic}
        << QList<FontSpan>{{arabic, Script::Complex, QStringLiteral("DejaVu Sans"), 14},
                           {QStringLiteral("كلمة"), Script::Complex, QStringLiteral("Amiri"), 14}}
        << QStringLiteral("كلمة عربية") << QString() << 14.0;
    QTest::newRow("Arabic in two sizes: no size")
        << QStringList{arabic}
        << QList<FontSpan>{{arabic, Script::Complex, QStringLiteral("Amiri"), 14},
                           {QStringLiteral("عربية"), Script::Complex, QStringLiteral("Amiri"), 20}}
        << QStringLiteral("كلمة عربية") << QStringLiteral("Amiri") << 0.0;
    // Mixed Latin and Arabic reports the complex-script font; the Western DejaVu Serif 10 on "abc"
    // does not count.
    QTest::newRow("Latin and Arabic: the complex-script font")
        << QStringList{QStringLiteral("abc كلمة")}
        << QList<FontSpan>{{QStringLiteral("abc كلمة"), Script::Complex, QStringLiteral("Amiri"),
                            16},
                           {QStringLiteral("abc"), Script::Western, QStringLiteral("DejaVu Serif"),
                            10}}
        << QStringLiteral("abc كلمة") << QStringLiteral("Amiri") << 16.0;
}

void TestWriterLink::font() {
    QFETCH(QStringList, paragraphs);
    QFETCH(QList<FontSpan>, spans);
    QFETCH(QString, needle);
    QFETCH(QString, name);
    QFETCH(double, size);
    document_->build(paragraphs);
    for (const FontSpan& span : spans)
        document_->setFont(span.text, span.script, span.name, span.size);
    QVERIFY(document_->select(needle));
    QVERIFY(link_->attach());
    QCOMPARE(link_->selectionFontName(), name);
    QCOMPARE(link_->selectionFontSize().value_or(0), size);
}

// A selection exists but no range was ever taken, so each range operation fails and the body stays
// exactly as it was.
void TestWriterLink::rangeOperationsNeedARange() {
    prepare({QStringLiteral("نص فيه كلمة")}, {}, QStringLiteral("كلمة"));
    const QString before = document_->bodyText();
    QVERIFY(!link_->rangePaste(QStringLiteral(" ")));
    QVERIFY(!link_->rangeInsertAfter(entry));
    QVERIFY(!link_->setRangeFontName(QStringLiteral("Amiri")));
    QVERIFY(!link_->rangeText());
    QCOMPARE(document_->bodyText(), before);
}

// The bounds read first tie the link to the first document; once that one closes, it refuses to
// work in the one left.
void TestWriterLink::closedDocumentMakesOperationsFail() {
    prepare({QStringLiteral("نص فيه كلمة")}, {}, QStringLiteral("كلمة"));
    QVERIFY(link_->selectionBounds());
    // Another document becomes current, and the one the link read from
    // closes: the link must not go on in the other one.
    document_->openAnother();
    document_->closeFirst();
    QVERIFY(!link_->selectedText());
    // 7 and 11 are the bounds of كلمة in "نص فيه كلمة", valid in the closed document, so only the
    // closing explains the refusal.
    QVERIFY(!link_->setSelection(7, 11));
    QVERIFY(!link_->takeSelectionRange());
    QVERIFY(!link_->rangePaste(QStringLiteral(" ")));
    // The office itself still answers.
    QVERIFY(link_->identity());
    // Only the other document remains open.
    QCOMPARE(link_->documentCount(), 1);
}

// Runs without a GUI application object, since the tests only talk to Writer over its pipe.
QTEST_GUILESS_MAIN(TestWriterLink)
#include "test_writer_link.moc"
