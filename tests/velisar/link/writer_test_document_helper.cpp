// Runs a test's document in Writer for WriterTestDocument, in a process of
// its own: reads one request a line on standard input, as a JSON object
// naming the operation ("op") and its arguments, and answers each with one
// line, {"value": ...} or {"error": "..."}. The first line it writes says
// whether the document could be opened. It ends at the end of its input.
//
//   writer_test_document_helper PIPE_NAME
#include "uno_test_document.h"
#include "velisar/link/libreoffice/uno_string.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <com/sun/star/uno/Exception.hpp>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

using namespace velisar;

namespace {

// Writes one reply as a single compact JSON line, since the parent reads one line per answer;
// std::endl flushes it so the waiting parent sees it at once.
void answer(const QJsonObject& reply) {
    std::cout << QJsonDocument(reply).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

// Only the exact string "complex" selects the complex-script font; any other value, or a missing
// "script" key, falls back to Western.
UnoTestDocument::Script script(const QJsonObject& request) {
    return request[QLatin1String("script")].toString() == QLatin1String("complex")
               ? UnoTestDocument::Script::Complex
               : UnoTestDocument::Script::Western;
}

// Dispatches one request by its "op" to the document. A missing key reads as an empty string or
// list. An unknown or empty op throws, and main turns that into an error line.
QJsonValue perform(UnoTestDocument& document, const QJsonObject& request) {
    const QString op = request[QLatin1String("op")].toString();
    const QString text = request[QLatin1String("text")].toString();
    if (op == QLatin1String("build"))
        document.build(request[QLatin1String("paragraphs")].toVariant().toStringList(),
                       request[QLatin1String("cells")].toVariant().toStringList());
    else if (op == QLatin1String("bodyText"))
        return document.bodyText();
    else if (op == QLatin1String("cellText"))
        return document.cellText(request[QLatin1String("cell")].toString());
    else if (op == QLatin1String("select"))
        return document.select(text);
    else if (op == QLatin1String("selectNothing"))
        document.selectNothing();
    else if (op == QLatin1String("setFont"))
        document.setFont(text, script(request), request[QLatin1String("name")].toString(),
                         request[QLatin1String("size")].toDouble());
    else if (op == QLatin1String("fontName"))
        return document.fontName(text, script(request));
    else if (op == QLatin1String("fontSize"))
        return document.fontSize(text, script(request));
    else if (op == QLatin1String("openAnother"))
        document.openAnother();
    else if (op == QLatin1String("closeFirst"))
        document.closeFirst();
    else if (op == QLatin1String("close"))
        document.close();
    else
        throw std::runtime_error("no such operation: " + op.toStdString());
    // Operations with no result still produce {"value": null}, so each request gets exactly one
    // answer line.
    return QJsonValue::Null;
}

// Builds the {"error": ...} reply that the parent turns into a thrown std::runtime_error.
QJsonObject failure(const QString& why) {
    return {{QStringLiteral("error"), why}};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // A wrong argument count exits with 2 before any line is written on standard output.
    if (argc != 2) {
        std::cerr << "usage: writer_test_document_helper PIPE_NAME\n";
        return 2;
    }
    std::unique_ptr<UnoTestDocument> document;
    try {
        // A failure to open is still answered, with the reason as the first line, and the process
        // then exits with 1.
        document = std::make_unique<UnoTestDocument>(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        answer(failure(QString::fromStdString(e.what())));
        return 1;
    }
    // The first line, {"value": true}, tells the parent the document is open and requests may
    // follow.
    answer({{QStringLiteral("value"), true}});
    std::string line;
    // Loops until standard input ends; the document is destroyed when main returns.
    while (std::getline(std::cin, line)) {
        // A line that is not a JSON object gives an empty object, so its op is empty and the reply
        // is "no such operation: ".
        const QJsonObject request =
            QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        try {
            answer({{QStringLiteral("value"), perform(*document, request)}});
        } catch (const css::uno::Exception& e) {
            answer(failure(toQString(e.Message)));
        } catch (const std::exception& e) {
            answer(failure(QString::fromStdString(e.what())));
        }
    }
    return 0;
}
