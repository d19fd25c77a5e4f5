/*
 * Drives a Writer document in a running office over UNO: the constructor connects to a named pipe,
 * sets up a URP bridge, creates the desktop through the remote component context and opens a blank
 * document. The private Uno struct keeps the bridge, the desktop and the list of open documents;
 * every operation acts on the last document in that list. Each public method first takes
 * uno_->bound(), which arms a 60-second watchdog that disposes of the bridge if the office stops
 * answering, and disarms it when the method returns. Text is found by searching the current
 * document, so operations on absent text return false or throw.
 */
#include "uno_test_document.h"

#include "velisar/link/libreoffice/call_watchdog.h"
#include "velisar/link/libreoffice/sigpipe_block.h"
#include "velisar/link/libreoffice/uno_context.h"
#include "velisar/link/libreoffice/uno_string.h"

#include <QScopeGuard>
#include <QTest>
#include <atomic>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextTablesSupplier.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XSearchable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <stdexcept>
#include <vector>

namespace velisar {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;
namespace text = css::text;

namespace {

// Goes through the document's current controller; UNO_QUERY_THROW throws if the document is no
// model or the controller offers no selection.
Reference<css::view::XSelectionSupplier>
selectionSupplierOf(const Reference<text::XTextDocument>& document) {
    return {Reference<css::frame::XModel>(document, UNO_QUERY_THROW)->getCurrentController(),
            UNO_QUERY_THROW};
}

} // namespace

struct UnoTestDocument::Uno {
    Reference<css::lang::XComponent> bridge; // set once, before any call
    // An office that stops answering fails the test instead of hanging it.
    CallWatchdog watchdog{[this] {
        // The is() check covers a fire while the bridge reference is still empty.
        if (bridge.is())
            bridge->dispose();
    }};
    Reference<css::frame::XDesktop2> desktop;
    std::vector<Reference<text::XTextDocument>> documents; // the last is current

    // back() needs a non-empty list, so every operation relies on open() having succeeded and
    // close() not having run yet.
    const Reference<text::XTextDocument>& document() const { return documents.back(); }

    // Bounds the calls to the office until the result goes out of scope.
    auto bound() {
        watchdog.arm(std::chrono::seconds(60));
        // The guard disarms when it goes out of scope, also when the bounded call throws.
        return qScopeGuard([this] { watchdog.disarm(); });
    }

    // Opens a new empty document and makes it the office's current one. The
    // office makes a new frame current on its own, but on a busy machine a
    // document closed just before can still be current for a while; the link
    // under test reads the current document, so this waits until the office
    // says it is the new one.
    void open() {
        css::uno::Sequence<css::beans::PropertyValue> arguments;
        // "_blank" asks for a new frame and "private:factory/swriter" for a new empty Writer
        // document; UNO_QUERY_THROW throws if what loads is no text document.
        documents.emplace_back(
            desktop->loadComponentFromURL("private:factory/swriter", "_blank", 0, arguments),
            UNO_QUERY_THROW);
        const Reference<css::frame::XModel> model(documents.back(), UNO_QUERY_THROW);
        model->getCurrentController()->getFrame()->activate();
        // Both sides are taken as XInterface because UNO compares object identity through that
        // interface.
        const Reference<css::uno::XInterface> wanted(model, UNO_QUERY);
        // qWaitFor polls the condition while processing events, for at most 60000 ms.
        const bool current = QTest::qWaitFor(
            [&] {
                return Reference<css::uno::XInterface>(desktop->getCurrentComponent(), UNO_QUERY) ==
                       wanted;
            },
            60000);
        // This is no UNO exception, so the constructor's catch lets it pass through unchanged.
        if (!current)
            throw std::runtime_error("the new test document never became current");
    }

    Reference<text::XTextRange> find(const QString& needle) const {
        const Reference<css::util::XSearchable> searchable(document(), UNO_QUERY_THROW);
        const Reference<css::util::XSearchDescriptor> search = searchable->createSearchDescriptor();
        search->setSearchString(toOUString(needle));
        // findFirst gives only the first occurrence; UNO_QUERY leaves the reference empty when the
        // text is not found.
        return Reference<text::XTextRange>(searchable->findFirst(search), UNO_QUERY);
    }

    // A range over the occurrence of needle, which may hold one "\n".
    Reference<text::XTextRange> range(const QString& needle) const {
        // For "ab\ncd", "ab" and "cd" are searched separately and the range runs from the start of
        // "ab" to the end of "cd"; a second "\n" would stay in the second search string.
        const qsizetype lineEnd = needle.indexOf(u'\n');
        if (lineEnd < 0)
            return find(needle);
        const Reference<text::XTextRange> first = find(needle.left(lineEnd));
        const Reference<text::XTextRange> second = find(needle.mid(lineEnd + 1));
        // If either half is missing, the empty range makes callers report the text as absent.
        if (!first.is() || !second.is())
            return {};
        const Reference<text::XTextCursor> cursor =
            first->getText()->createTextCursorByRange(first->getStart());
        // true extends the cursor's selection from the first part's start to the second part's
        // end.
        cursor->gotoRange(second->getEnd(), true);
        return Reference<text::XTextRange>(cursor, UNO_QUERY_THROW);
    }

    Reference<css::beans::XPropertySet> properties(const QString& needle) const {
        const Reference<text::XTextRange> found = range(needle);
        // Raised as std::runtime_error carrying the needle, not as a UNO exception.
        if (!found.is())
            throw std::runtime_error("text not in the document: " + needle.toStdString());
        return Reference<css::beans::XPropertySet>(found, UNO_QUERY_THROW);
    }
};

UnoTestDocument::UnoTestDocument(const QString& pipeName) : uno_(std::make_unique<Uno>()) {
    // Tests kill the office: its connection's threads must not die of it.
    const SigpipeBlock sigpipe;
    try {
        const auto local = localUnoContext();
        // For the pipe name "p" the connection string is "pipe,name=p".
        const auto connection =
            css::connection::Connector::create(local)->connect("pipe,name=" + toOUString(pipeName));
        // An empty name and no instance provider: this side only calls into the office and offers
        // it nothing.
        const Reference<css::bridge::XBridge> bridge =
            css::bridge::BridgeFactory::create(local)->createBridge("", "urp", connection, {});
        // Stored before bound() is first taken, so a fire can always dispose of the bridge.
        uno_->bridge.set(bridge, UNO_QUERY_THROW);
        // The bound covers every call from here on, opening the first document included.
        const auto bound = uno_->bound();
        const Reference<css::uno::XComponentContext> context(
            bridge->getInstance("StarOffice.ComponentContext"), UNO_QUERY_THROW);
        uno_->desktop = css::frame::Desktop::create(context);
        uno_->open();
    } catch (const css::uno::Exception& e) {
        // QtTest reports an exception without its text: say it here.
        const QString why =
            QStringLiteral("cannot reach the test's Writer: ") + toQString(e.Message);
        // Only UNO exceptions get this warning; std::runtime_error from open() reaches the caller
        // without it.
        qWarning("%s", qPrintable(why));
        throw std::runtime_error(why.toStdString());
    }
}

UnoTestDocument::~UnoTestDocument() {
    const SigpipeBlock sigpipe;
    try {
        // close() writes over the same connection, hence the SIGPIPE block above it.
        close();
    } catch (const css::uno::Exception&) {
        // The office may be gone: a test killed it.
    }
}

void UnoTestDocument::build(const QStringList& paragraphs, const QStringList& cells) {
    const auto bound = uno_->bound();
    const Reference<text::XText> body = uno_->document()->getText();
    // Emptying the body leaves a single empty paragraph, which the first entry fills.
    body->setString(OUString());
    // The body starts with an empty paragraph, and a table is followed by
    // one: those take the next paragraph's text.
    bool emptyParagraphAtEnd = true;
    // For {"a", "[table]", "b"}: "a" fills the initial paragraph; "[table]" adds a break and the
    // table, and the office puts an empty paragraph after it; "b" goes into that paragraph with no
    // break of its own.
    for (const QString& paragraph : paragraphs) {
        if (!emptyParagraphAtEnd)
            body->insertControlCharacter(body->getEnd(), text::ControlCharacter::PARAGRAPH_BREAK,
                                         false);
        emptyParagraphAtEnd = paragraph == QLatin1String("[table]");
        if (!emptyParagraphAtEnd) {
            body->insertString(body->getEnd(), toOUString(paragraph), false);
            continue;
        }
        const Reference<css::lang::XMultiServiceFactory> factory(uno_->document(), UNO_QUERY_THROW);
        const Reference<text::XTextTable> table(
            factory->createInstance("com.sun.star.text.TextTable"), UNO_QUERY_THROW);
        // Two rows and two columns give the cells A1, B1, A2 and B2.
        table->initialize(2, 2);
        body->insertTextContent(body->getEnd(),
                                Reference<text::XTextContent>(table, UNO_QUERY_THROW), false);
        const char* names[] = {"A1", "B1", "A2", "B2"};
        // cells fill A1, B1, A2, B2 in that order; entries past the fourth are ignored, and every
        // table in the list gets the same cells.
        for (qsizetype i = 0; i < cells.size() && i < 4; ++i)
            Reference<text::XText>(table->getCellByName(OUString::createFromAscii(names[i])),
                                   UNO_QUERY_THROW)
                ->setString(toOUString(cells[i]));
    }
}

QString UnoTestDocument::bodyText() const {
    const auto bound = uno_->bound();
    return toQString(uno_->document()->getText()->getString());
}

QString UnoTestDocument::cellText(const QString& cell) const {
    const auto bound = uno_->bound();
    const Reference<text::XTextTablesSupplier> supplier(uno_->document(), UNO_QUERY_THROW);
    const Reference<css::container::XIndexAccess> tables(supplier->getTextTables(),
                                                         UNO_QUERY_THROW);
    // Always the first table; with no table, getByIndex throws.
    const Reference<text::XTextTable> table(tables->getByIndex(0), UNO_QUERY_THROW);
    return toQString(Reference<text::XText>(table->getCellByName(toOUString(cell)), UNO_QUERY_THROW)
                         ->getString());
}

bool UnoTestDocument::select(const QString& text) {
    const auto bound = uno_->bound();
    const Reference<text::XTextRange> found = uno_->range(text);
    if (!found.is())
        return false;
    // false only when the text is absent; otherwise the controller's answer is returned.
    return selectionSupplierOf(uno_->document())->select(Any(found));
}

void UnoTestDocument::selectNothing() {
    const auto bound = uno_->bound();
    // Selecting the collapsed start of the body leaves just a cursor there and no selected text.
    selectionSupplierOf(uno_->document())->select(Any(uno_->document()->getText()->getStart()));
}

namespace {

// Complex maps to the complex-text properties, Western to the plain ones; sizeProperty below maps
// the same way.
OUString nameProperty(UnoTestDocument::Script script) {
    return script == UnoTestDocument::Script::Complex ? OUString("CharFontNameComplex")
                                                      : OUString("CharFontName");
}

OUString sizeProperty(UnoTestDocument::Script script) {
    return script == UnoTestDocument::Script::Complex ? OUString("CharHeightComplex")
                                                      : OUString("CharHeight");
}

} // namespace

void UnoTestDocument::setFont(const QString& text, Script script, const QString& name,
                              double size) {
    const auto bound = uno_->bound();
    const auto properties = uno_->properties(text);
    properties->setPropertyValue(nameProperty(script), Any(toOUString(name)));
    // CharHeight is a float in points, so the double is narrowed.
    properties->setPropertyValue(sizeProperty(script), Any(float(size)));
}

QString UnoTestDocument::fontName(const QString& text, Script script) const {
    const auto bound = uno_->bound();
    OUString name;
    // If the value does not convert to a string, name stays empty.
    uno_->properties(text)->getPropertyValue(nameProperty(script)) >>= name;
    return toQString(name);
}

double UnoTestDocument::fontSize(const QString& text, Script script) const {
    const auto bound = uno_->bound();
    // Likewise, size stays 0 when the value does not convert.
    float size = 0;
    uno_->properties(text)->getPropertyValue(sizeProperty(script)) >>= size;
    return size;
}

void UnoTestDocument::openAnother() {
    const auto bound = uno_->bound();
    uno_->open();
}

void UnoTestDocument::closeFirst() {
    const auto bound = uno_->bound();
    // front() needs at least one document; it is erased from the list before closing, so a close
    // that throws leaves no closed document behind.
    const Reference<css::util::XCloseable> closeable(uno_->documents.front(), UNO_QUERY_THROW);
    uno_->documents.erase(uno_->documents.begin());
    // true hands ownership to the office if it cannot close the document right away.
    closeable->close(true);
}

void UnoTestDocument::close() {
    const auto bound = uno_->bound();
    while (!uno_->documents.empty()) {
        // Newest first; UNO_QUERY rather than UNO_QUERY_THROW, so an entry that cannot be closed
        // is simply dropped.
        const Reference<css::util::XCloseable> closeable(uno_->documents.back(), UNO_QUERY);
        uno_->documents.pop_back();
        if (closeable.is())
            closeable->close(true);
    }
}

} // namespace velisar
