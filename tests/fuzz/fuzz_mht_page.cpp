// The help page reader, twice per input: on the input as a web archive of
// any shape, and on an archive written here around a page made of the
// input (its first byte chooses the transfer encoding, the charset, the
// line ends and the header forms; the rest is the page).
//
// Property: a page in an archive written the way a mail or browser program
// writes one decodes back to that page and its location, whatever the
// encoding.

#include "common/cp1256.h"
#include "fuzz_support.h"
#include "orvanta/shell/mht_page.h"

#include <QStringEncoder>

using namespace orvanta;

namespace {

const QByteArray kBoundary = "----=_Fuzz_Part_0";
const QString kLocation = QStringLiteral("file:///help.html");

enum class Transfer { EightBit, QuotedPrintable, Base64, None };

QByteArray quotedPrintable(QByteArrayView bytes, const QByteArray& lineEnd) {
    QByteArray out;
    int column = 0;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        const QByteArray piece =
            (u >= 33 && u <= 126 && u != '=') || u == ' '
                ? QByteArray(1, c)
                : "=" + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        if (column + piece.size() > 75) {
            out += "=" + lineEnd;
            column = 0;
        }
        out += piece;
        column += int(piece.size());
    }
    return out;
}

QByteArray base64Lines(QByteArrayView bytes, const QByteArray& lineEnd) {
    const QByteArray all = bytes.toByteArray().toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < all.size(); i += 76) {
        if (i > 0)
            out += lineEnd;
        out += all.mid(i, 76);
    }
    return out;
}

void checkWrittenArchive(QByteArrayView input) {
    if (input.isEmpty())
        return;
    const auto flags = static_cast<unsigned char>(input[0]);
    const QByteArrayView pageBytes = input.sliced(1);
    const auto transfer = static_cast<Transfer>(flags & 3);
    const QByteArray lineEnd = flags & 4 ? "\n" : "\r\n";
    const bool arabicCodePage = flags & 8;
    const bool quotedBoundary = flags & 16;
    const bool folded = flags & 32;
    const bool namedCharset = arabicCodePage || (flags & 64);

    const QString html =
        arabicCodePage ? common::cp1256::decode(pageBytes) : QString::fromUtf8(pageBytes);
    QStringEncoder encoder(arabicCodePage ? "windows-1256" : "utf-8");
    const QByteArray encoded = encoder.encode(html);
    if (encoder.hasError())
        return;

    QByteArray body;
    QByteArray transferHeader;
    switch (transfer) {
    case Transfer::EightBit:
    case Transfer::None:
        // A page that holds the boundary cannot be sent unencoded.
        if (encoded.contains(kBoundary))
            return;
        body = encoded;
        if (transfer == Transfer::EightBit)
            transferHeader = "Content-Transfer-Encoding: 8bit" + lineEnd;
        break;
    case Transfer::QuotedPrintable:
        body = quotedPrintable(encoded, lineEnd);
        transferHeader = "Content-Transfer-Encoding: quoted-printable" + lineEnd;
        break;
    case Transfer::Base64:
        body = base64Lines(encoded, lineEnd);
        transferHeader = "Content-Transfer-Encoding: base64" + lineEnd;
        break;
    }

    const QByteArray boundaryParameter = quotedBoundary ? '"' + kBoundary + '"' : kBoundary;
    QByteArray archive = "From: <fuzz>" + lineEnd + "MIME-Version: 1.0" + lineEnd;
    archive += folded ? "Content-Type: multipart/related;" + lineEnd + "\ttype=\"text/html\";" +
                            lineEnd + "\tboundary=" + boundaryParameter + lineEnd
                      : "Content-Type: multipart/related; type=\"text/html\"; boundary=" +
                            boundaryParameter + lineEnd;
    archive += lineEnd + "A web archive." + lineEnd + lineEnd;
    archive += "--" + kBoundary + lineEnd;
    archive += "Content-Type: text/html";
    if (namedCharset)
        archive += arabicCodePage ? "; charset=\"windows-1256\"" : "; charset=utf-8";
    archive += lineEnd + transferHeader + "Content-Location: " + kLocation.toLatin1() + lineEnd;
    archive += lineEnd + body + lineEnd;
    archive += "--" + kBoundary + lineEnd + "Content-Type: image/png" + lineEnd +
               "Content-Transfer-Encoding: base64" + lineEnd + lineEnd + "iVBORw0KGgo=" + lineEnd;
    archive += "--" + kBoundary + "--" + lineEnd;

    const std::optional<MhtPage> page = readMhtPage(archive);
    FUZZ_CHECK(page.has_value());
    FUZZ_CHECK(page->html == html);
    FUZZ_CHECK(page->location == kLocation);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    fuzz::startQt((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<MhtPage> page = readMhtPage(input))
        FUZZ_CHECK(!page->location.contains(u'\n'));
    checkWrittenArchive(input);
    return 0;
}
