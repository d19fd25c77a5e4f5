/*
 * Feeds readMhtPage multipart archives, some built by hand and one read from disk, and checks the
 * page it returns. The archive helper wraps one page part between a preamble and a second, base64
 * image part. The page part takes the headers and body a row supplies, and every LF is then
 * rewritten to the chosen line end. quotedPrintable encodes the page's UTF-8 bytes with soft line
 * breaks. Rows cover transfer encodings, charsets, header case, a page ending in CR and inputs
 * that must give no page; helpDocument reads the help archive shipped beside the program.
 */
#include "orvanta/shell/mht_page.h"

#include <QFile>
#include <QStringEncoder>
#include <QTest>

using namespace orvanta;

Q_DECLARE_METATYPE(std::optional<MhtPage>)

namespace {

// The expected page has Arabic letters that every encoding row must carry, and an '=' that
// quoted-printable has to escape.
const QString kPage = QStringLiteral("<html dir=\"rtl\"><body>بسم الله = 100%</body></html>");

// An archive with one part, its lines ended as asked.
QByteArray archive(const QByteArray& partHeaders, const QByteArray& body,
                   const QByteArray& lineEnd = "\r\n") {
    // A blank line is added after the part's headers, then the body. The newline after the body
    // belongs to the following boundary line, so the body gets no line break of its own. The image
    // part keeps the HTML part from being the last one.
    QByteArray a = "From: <test>\n"
                   "MIME-Version: 1.0\n"
                   "Content-Type: multipart/related;\n"
                   "\ttype=\"text/html\";\n"
                   "\tboundary=\"----=_Part_1\"\n"
                   "\n"
                   "A preamble.\n"
                   "------=_Part_1\n" +
                   partHeaders + "\n" + body +
                   "\n"
                   "------=_Part_1\n"
                   "Content-Type: image/png\n"
                   "Content-Transfer-Encoding: base64\n"
                   "\n"
                   "iVBORw0KGgo=\n"
                   "------=_Part_1--\n";
    // This runs after everything is joined, so LFs inside the body and the quoted-printable soft
    // breaks "=\n" are rewritten too. With lineEnd "\n" the bytes stay as they are, and a body
    // ending in CR becomes CR CR LF before the boundary when lines end with CR LF.
    a.replace("\n", lineEnd);
    return a;
}

// Printable ASCII other than '=', plus space, passes through unchanged. Every other byte becomes
// '=' and two upper-case hex digits, so byte 0xD8 becomes "=D8", and 0x0A gives "=0A" because
// padding keeps two digits.
QByteArray quotedPrintable(const QString& text) {
    QByteArray out;
    int column = 0;
    for (const char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        QByteArray piece = (u >= 33 && u <= 126 && u != '=') || u == ' '
                               ? QByteArray(1, c)
                               : "=" + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        // A piece that would push the line past 75 characters first closes the line with a soft
        // break, so an escape is never split. Example: at column 74 a three-byte escape gives 77 >
        // 75, so "=\n" comes first, and with the break's '=' no line exceeds 76.
        if (column + piece.size() > 75) {
            out += "=\n";
            column = 0;
        }
        out += piece;
        column += piece.size();
    }
    return out;
}

} // namespace

class TestMhtPage : public QObject {
    Q_OBJECT
private slots:
    void encodings_data();
    void encodings();
    void pageEndingInCr_data();
    void pageEndingInCr();
    void noPage_data();
    void noPage();
    void helpDocument();
};

void TestMhtPage::encodings_data() {
    QTest::addColumn<QByteArray>("archive");
    const QByteArray utf8 = "Content-Type: text/html; charset=\"utf-8\"\n";
    QTest::newRow("8bit, CR LF") << archive(utf8 + "Content-Transfer-Encoding: 8bit\n"
                                                   "Content-Location: file:///page.html\n",
                                            kPage.toUtf8());
    QTest::newRow("8bit, LF alone") << archive(utf8 + "Content-Transfer-Encoding: 8bit\n"
                                                      "Content-Location: file:///page.html\n",
                                               kPage.toUtf8(), "\n");
    QTest::newRow("quoted-printable, soft line breaks")
        << archive(utf8 + "Content-Transfer-Encoding: quoted-printable\n"
                          "Content-Location: file:///page.html\n",
                   quotedPrintable(kPage));
    QTest::newRow("base64") << archive(utf8 + "Content-Transfer-Encoding: base64\n"
                                              "Content-Location: file:///page.html\n",
                                       kPage.toUtf8().toBase64());
    // With neither a charset nor a transfer encoding given, the raw UTF-8 bytes must still come
    // back as kPage.
    QTest::newRow("no charset: UTF-8, no encoding: as it is") << archive(
        "Content-Type: text/html\nContent-Location: file:///page.html\n", kPage.toUtf8());
    // The single-byte code page gives bytes unlike UTF-8, so only a decoder that honours the
    // charset gets kPage back. The header names and values in mixed case check that matching
    // ignores case.
    QStringEncoder arabic("windows-1256");
    QTest::newRow("Arabic Windows code page")
        << archive("content-type: TEXT/HTML; Charset=windows-1256\n"
                   "CONTENT-TRANSFER-ENCODING: 8BIT\n"
                   "Content-Location: file:///page.html\n",
                   arabic.encode(kPage));
}

void TestMhtPage::encodings() {
    QFETCH(QByteArray, archive);
    const std::optional<MhtPage> page = readMhtPage(archive);
    QVERIFY(page);
    QCOMPARE(page->html, kPage);
    QCOMPARE(page->location, QStringLiteral("file:///page.html"));
}

// The line break before the next boundary line is the archive's own: a CR
// that ends the page stays, whether the archive's lines end with CR LF or
// with LF alone.
void TestMhtPage::pageEndingInCr_data() {
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF alone") << QByteArray("\n");
}

void TestMhtPage::pageEndingInCr() {
    QFETCH(QByteArray, lineEnd);
    // The page's own last character is a CR, so only the line end that belongs to the boundary
    // line may be dropped.
    const QString page = kPage + u'\r';
    const std::optional<MhtPage> read = readMhtPage(
        archive("Content-Type: text/html; charset=utf-8\nContent-Transfer-Encoding: 8bit\n",
                page.toUtf8(), lineEnd));
    QVERIFY(read);
    QCOMPARE(read->html, page);
}

// Each row must make readMhtPage return no value. The rows are empty input, bare HTML with no MIME
// headers, an archive whose only text part is plain text, an unknown transfer encoding, and a
// multipart type with no boundary parameter even though "--x" lines appear.
void TestMhtPage::noPage_data() {
    QTest::addColumn<QByteArray>("archive");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a web page, no archive") << kPage.toUtf8();
    QTest::newRow("no HTML part") << archive("Content-Type: text/plain; charset=utf-8\n",
                                             "just text");
    QTest::newRow("unknown transfer encoding")
        << archive("Content-Type: text/html\nContent-Transfer-Encoding: x-secret\n", "<p>");
    QTest::newRow("no boundary") << QByteArray(
        "Content-Type: multipart/related\n\n--x\nContent-Type: text/html\n\n<p>\n--x--\n");
}

void TestMhtPage::noPage() {
    QFETCH(QByteArray, archive);
    QVERIFY(!readMhtPage(archive));
}

// The help document beside the program is an archive a browser reads: MIME
// lines ended by CR LF, one right-to-left Arabic page in UTF-8 that tells how
// to browse, search, copy and choose the font, and where the text comes from.
void TestMhtPage::helpDocument() {
    // PROGRAM_DIR is a string-literal macro pasted in front of "/help.mht", naming the folder that
    // holds the shipped file.
    QFile file(QStringLiteral(PROGRAM_DIR "/help.mht"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("From: "));
    // Equal counts mean every LF belongs to a CR LF pair, so the file has no bare LF.
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    const std::optional<MhtPage> page = readMhtPage(bytes);
    QVERIFY(page);
    QVERIFY(page->html.contains(QStringLiteral("<html lang=\"ar\" dir=\"rtl\">")));
    QVERIFY(page->html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    for (const char* heading :
         {"تصفح المصحف", "البحث عن كلمة", "نسخ الآيات", "اختيار الخط", "مشروع تنزيل", "tanzil.net"})
        QVERIFY2(page->html.contains(QString::fromUtf8(heading)), heading);
    // trimmed drops the line breaks left before the boundary, so they don't fail the closing-tag
    // check.
    QVERIFY(page->html.trimmed().endsWith(QStringLiteral("</html>")));
}

QTEST_GUILESS_MAIN(TestMhtPage)
#include "test_mht_page.moc"
