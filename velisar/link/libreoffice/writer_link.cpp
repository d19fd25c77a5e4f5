/*
 * Reaches an already listening Writer through a UNO bridge on a pipe. It runs every request
 * through call(), which bounds the request with the watchdog and turns office exceptions into an
 * empty result and a log line. attach() checks the local runtime and the socket's owner, then
 * connects and builds the bridge. It fetches the office's context and desktop into a fresh Remote,
 * and registers the connection and bridge in Breakable so the watchdog's thread can break them. A
 * shared gone flag marks the link dead until the next attach; the bridge's listener,
 * breakConnection or a call sets it.
 */
#include "velisar/link/libreoffice/writer_link.h"

#include "velisar/link/libreoffice/document_selection.h"
#include "velisar/link/libreoffice/pipe_socket.h"
#include "velisar/link/libreoffice/sigpipe_block.h"
#include "velisar/link/libreoffice/uno_context.h"
#include "velisar/link/libreoffice/uno_string.h"
#include "velisar/log_categories.h"

#include <QScopeGuard>
#include <atomic>
#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/connection/XConnection.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <cppuhelper/exc_hlp.hxx>
#include <cppuhelper/implbase1.hxx>
#include <type_traits>

namespace velisar {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

namespace {

// A Writer text document supports this service. It is used both to pick the current document and
// to count documents.
const OUString textDocumentService("com.sun.star.text.TextDocument");

// The UNO exception being handled, as "type: message", for the log.
QString caughtException() {
    // This works only inside a catch block, because getCaughtException reads the exception being
    // handled. Only values of exception type carry a Message to append; any other type is logged
    // by its name alone.
    const Any caught = cppu::getCaughtException();
    QString text = toQString(caught.getValueTypeName());
    if (caught.getValueTypeClass() == css::uno::TypeClass_EXCEPTION)
        text += QStringLiteral(": ") +
                toQString(static_cast<const css::uno::Exception*>(caught.getValue())->Message);
    return text;
}

// Reads the ooName key of the configuration node /org.openoffice.Setup/Product through the given
// context's configuration provider. A value that is not a string leaves the name empty.
OUString productName(const Reference<css::uno::XComponentContext>& context) {
    const Reference<css::lang::XMultiServiceFactory> configuration =
        css::configuration::theDefaultProvider::get(context);
    css::uno::Sequence<Any> where(1);
    where.getArray()[0] <<=
        css::beans::NamedValue("nodepath", Any(OUString("/org.openoffice.Setup/Product")));
    const Reference<css::container::XNameAccess> product(
        configuration->createInstanceWithArguments("com.sun.star.configuration.ConfigurationAccess",
                                                   where),
        UNO_QUERY_THROW);
    OUString name;
    product->getByName("ooName") >>= name;
    return name;
}

// Learns that the connection ended: the office died or quit, or the
// watchdog broke the connection.
class ConnectionWatch : public cppu::WeakImplHelper1<css::lang::XEventListener> {
public:
    explicit ConnectionWatch(std::shared_ptr<std::atomic<bool>> gone) : gone_(std::move(gone)) {}
    // This only raises the shared flag, which isAttached and call read on the next request.
    void SAL_CALL disposing(const css::lang::EventObject&) override { *gone_ = true; }

private:
    std::shared_ptr<std::atomic<bool>> gone_;
};

} // namespace

// Holds everything reached over one connection. It lives from a successful attach until release or
// the next attach.
struct WriterLink::Remote {
    // Set when the connection ends: by the connection's own thread, by the
    // watchdog, or when a call learns it.
    std::shared_ptr<std::atomic<bool>> gone = std::make_shared<std::atomic<bool>>(false);
    bool goneLogged = false; // the end of the connection is logged once
    Reference<css::uno::XInterface> bridge;
    Reference<css::uno::XComponentContext> context; // the office's
    Reference<css::frame::XDesktop2> desktop;
    std::unique_ptr<DocumentSelection> document; // chosen on first use

    // Picks the desktop's current component once and keeps it, so later calls keep working on that
    // document after the user switches. A current component that is no text document throws before
    // anything is kept, so the next call picks again.
    DocumentSelection& currentDocument() {
        if (!document) {
            const Reference<css::lang::XServiceInfo> current(desktop->getCurrentComponent(),
                                                             UNO_QUERY);
            if (!current.is() || !current->supportsService(textDocumentService))
                throw css::uno::RuntimeException("no text document is current");
            document = std::make_unique<DocumentSelection>(
                Reference<css::frame::XModel>(current, UNO_QUERY_THROW));
        }
        return *document;
    }
};

// Holds copies of the handles that the watchdog's thread may break. They are guarded by
// breakableMutex_ and emptied by breakConnection, so a connection is broken at most once.
struct WriterLink::Breakable {
    Reference<css::connection::XConnection> connection;
    Reference<css::lang::XComponent> bridge;
    std::shared_ptr<std::atomic<bool>> gone;
};

// The watchdog's callback sets timedOut_ before it breaks the connection. The call that overran is
// then woken by the broken bridge and can tell a timeout from other failures.
WriterLink::WriterLink(QString pipeName, std::chrono::milliseconds callLimit)
    : pipeName_(std::move(pipeName)), callLimit_(callLimit),
      breakable_(std::make_unique<Breakable>()), watchdog_([this] {
          timedOut_ = true;
          breakConnection();
      }) {}

WriterLink::~WriterLink() {
    release();
}

void WriterLink::breakConnection() {
    // Swapping under the lock takes the handles out and leaves Breakable empty. The remote calls
    // below run after the lock is released, so the mutex is not held while dispose waits on the
    // office.
    Breakable doomed;
    {
        std::lock_guard lock(breakableMutex_);
        std::swap(doomed, *breakable_);
    }
    // The flag is raised first, so isAttached turns false even if dispose throws.
    if (doomed.gone)
        *doomed.gone = true;
    const SigpipeBlock sigpipe;
    // Disposing the bridge wakes a call waiting for the office's answer:
    // it fails with a DisposedException.
    try {
        // When a bridge exists, only the bridge is disposed. The bare connection is closed only
        // when attach stopped before the bridge was made.
        if (doomed.bridge.is())
            doomed.bridge->dispose();
        else if (doomed.connection.is())
            doomed.connection->close();
    } catch (const css::uno::Exception&) {
    }
}

// Runs one step against the office within the call limit. The result is
// empty when there is no link or the step fails.
template <typename Step> auto WriterLink::call(const char* operation, Step&& step) {
    using Result = std::invoke_result_t<Step, Remote&>;
    // The result stays empty unless step returns. A step returning bool yields optional<bool>,
    // which the callers turn into false with value_or.
    std::optional<Result> result;
    if (!isAttached()) {
        // A dead link is logged only the first time a call finds it gone, and the call then makes
        // no remote request.
        if (remote_ && !remote_->goneLogged) {
            remote_->goneLogged = true;
            qCInfo(velisarLink, "%s: Writer is gone (the connection ended)", operation);
        }
        return result;
    }
    const SigpipeBlock sigpipe;
    // The scope guard disarms the watchdog if an exception escapes the catches. The explicit
    // disarm below runs before timedOut_ is read, so the limit covers only the step.
    watchdog_.arm(callLimit_);
    const auto disarm = qScopeGuard([this] { watchdog_.disarm(); });
    QString failure;
    try {
        result = step(*remote_);
    } catch (const css::lang::DisposedException& e) {
        // The connection ended during the call (a closed document raises
        // this too, but from itself).
        if (e.Context == remote_->bridge) {
            *remote_->gone = true;
            failure = QStringLiteral("Writer is gone (%1)").arg(toQString(e.Message));
        } else {
            failure = QStringLiteral("the document is closed (%1)").arg(toQString(e.Message));
        }
    } catch (const css::uno::Exception&) {
        failure = caughtException();
    }
    watchdog_.disarm();
    // exchange(false) reads and clears the flag in one step, so the call that the timeout ended
    // reports it and the next call does not.
    if (timedOut_.exchange(false)) {
        remote_->goneLogged = true;
        qCInfo(velisarLink,
               "%s: Writer did not answer within %lld ms; the connection is broken until the "
               "next attach",
               operation, qlonglong(callLimit_.count()));
    } else if (!failure.isEmpty()) {
        // A failure that ended the connection counts as the one log of the link's end, so later
        // calls on the dead link stay silent.
        remote_->goneLogged = remote_->goneLogged || *remote_->gone;
        qCInfo(velisarLink, "%s failed: %s", operation, qUtf8Printable(failure));
    }
    return result;
}

bool WriterLink::attach() {
    // Any earlier link goes first, so a failed attach leaves the object detached.
    release();
    const Reference<css::uno::XComponentContext> local = localUnoContext();
    if (!local.is()) {
        qCInfo(velisarLink, "no Writer: LibreOffice's UNO runtime cannot be loaded from %s",
               LIBREOFFICE_PROGRAM_DIR);
        return false;
    }
    // A socket that is not this user's is refused before any connection is tried.
    if (const QString untrusted = untrustedPipeSocket(pipeName_); !untrusted.isEmpty()) {
        qCInfo(velisarLink, "no Writer on the pipe %s: %s", qUtf8Printable(pipeName_),
               qUtf8Printable(untrusted));
        return false;
    }
    // The connection's threads, started here, keep SIGPIPE blocked for good.
    const SigpipeBlock sigpipe;
    auto remote = std::make_unique<Remote>();
    QString failure;
    // Cleared so that a timeout left over from an earlier call is not taken for one in this
    // attach.
    timedOut_ = false;
    // The whole set-up, from connect to the desktop, runs under a single call limit.
    watchdog_.arm(callLimit_);
    try {
        const Reference<css::connection::XConnection> connection =
            css::connection::Connector::create(local)->connect("pipe,name=" +
                                                               toOUString(pipeName_));
        {
            // The connection is registered as soon as it exists, so a watchdog that fires while
            // the bridge is being created can close it.
            std::lock_guard lock(breakableMutex_);
            breakable_->connection = connection;
        }
        const Reference<css::bridge::XBridge> bridge =
            css::bridge::BridgeFactory::create(local)->createBridge("", "urp", connection, {});
        {
            std::lock_guard lock(breakableMutex_);
            // The listener and the gone flag are registered under the same lock as the bridge.
            // breakConnection therefore finds the flag it must raise whenever it finds a bridge.
            breakable_->bridge.set(bridge, UNO_QUERY_THROW);
            breakable_->bridge->addEventListener(new ConnectionWatch(remote->gone));
            breakable_->gone = remote->gone;
        }
        remote->bridge.set(bridge, UNO_QUERY_THROW);
        // The context fetched over the bridge is the office's own, and the desktop is created from
        // it, not from the local one.
        remote->context.set(bridge->getInstance("StarOffice.ComponentContext"), UNO_QUERY_THROW);
        remote->desktop = css::frame::Desktop::create(remote->context);
    } catch (const css::connection::NoConnectException&) {
        // The ordinary "no Writer" case.
        failure = QStringLiteral("nothing listens there; Writer is not running, or was started "
                                 "before it was told to listen (by the install, or by "
                                 "scripts/writer-listen.sh)");
    } catch (const css::lang::DisposedException&) {
        // The bridge went while a set-up call was on its way; the watch of
        // the connection may hear of it only a moment later.
        *remote->gone = true;
    } catch (const css::uno::Exception&) {
        failure = caughtException();
    }
    watchdog_.disarm();
    // A timeout is reported in place of whatever exception the broken connection caused.
    if (timedOut_.exchange(false))
        failure = QStringLiteral("Writer did not answer within %1 ms").arg(callLimit_.count());
    else if (*remote->gone)
        // The connection ended while it was being set up, whatever ended it:
        // there is nothing to work with.
        failure = QStringLiteral("the connection ended while it was being set up");
    if (!failure.isEmpty()) {
        qCInfo(velisarLink, "no Writer on the pipe %s: %s", qUtf8Printable(pipeName_),
               qUtf8Printable(failure));
        // Tears down whatever part of the connection was made. The half-built Remote goes with the
        // local pointer.
        breakConnection();
        return false;
    }
    qCInfo(velisarLink, "attached to Writer on the pipe %s", qUtf8Printable(pipeName_));
    // remote_ is set only after every check has passed, so isAttached stays false through a failed
    // attach.
    remote_ = std::move(remote);
    return true;
}

void WriterLink::release() {
    const SigpipeBlock sigpipe; // dropping the references tells the office
    // The Remote is reset first, so its references are let go while the bridge is still up. Only
    // then is the connection broken.
    remote_.reset();
    breakConnection();
}

bool WriterLink::isAttached() const {
    // A Remote whose gone flag is raised counts as detached, even before release.
    return remote_ && !*remote_->gone;
}

std::optional<QString> WriterLink::identity() {
    // Read afresh each time: it is how the caller learns the link is alive.
    return call("identity", [](Remote& remote) { return toQString(productName(remote.context)); });
}

std::optional<SelectionBounds> WriterLink::selectionBounds() {
    return call("selection bounds", [](Remote& remote) {
        // The first such call after attach also picks the document that the link then keeps.
        const auto [start, end] = remote.currentDocument().bounds();
        return SelectionBounds{start, end};
    });
}

bool WriterLink::setSelection(qint32 start, qint32 end) {
    // A link that is down, a failed step and a select that could not reach the span all give
    // false.
    return call("set selection",
                [=](Remote& remote) { return remote.currentDocument().select(start, end); })
        .value_or(false);
}

std::optional<QString> WriterLink::selectedText() {
    return call("selected text",
                [](Remote& remote) { return toQString(remote.currentDocument().text()); });
}

std::optional<int> WriterLink::documentCount() {
    // Counts every open component that supports the text document service, not only the current
    // one.
    return call("document count", [](Remote& remote) {
        int count = 0;
        const Reference<css::container::XEnumeration> components =
            remote.desktop->getComponents()->createEnumeration();
        while (components->hasMoreElements()) {
            const Reference<css::lang::XServiceInfo> component(components->nextElement(),
                                                               UNO_QUERY);
            if (component.is() && component->supportsService(textDocumentService))
                ++count;
        }
        return count;
    });
}

std::optional<QString> WriterLink::selectionFontName() {
    return call("selection font name",
                [](Remote& remote) { return toQString(remote.currentDocument().fontName()); });
}

std::optional<double> WriterLink::selectionFontSize() {
    const auto size = call("selection font size",
                           [](Remote& remote) { return remote.currentDocument().fontSize(); });
    // Both a failed call and a mixed selection, which has no size, give nullopt.
    if (!size || !*size)
        return std::nullopt;
    return double(**size);
}

// Nothing is sent to the office; this reports success whenever the link is attached.
bool WriterLink::setSmartCutPaste(bool) {
    return isAttached();
}

bool WriterLink::takeSelectionRange() {
    // The step returns true so that call's optional tells success apart from a failure, which
    // value_or turns into false.
    return call("take range",
                [](Remote& remote) {
                    remote.currentDocument().takeRange();
                    return true;
                })
        .value_or(false);
}

bool WriterLink::rangePaste(const QString& text) {
    return call("paste",
                [&](Remote& remote) {
                    remote.currentDocument().paste(toOUString(text));
                    return true;
                })
        .value_or(false);
}

bool WriterLink::setRangeFontName(const QString& name) {
    return call("range font name",
                [&](Remote& remote) {
                    remote.currentDocument().setRangeFontName(toOUString(name));
                    return true;
                })
        .value_or(false);
}

bool WriterLink::setRangeFontSize(double size) {
    return call("range font size",
                [=](Remote& remote) {
                    // The size is narrowed to float, the type that DocumentSelection takes.
                    remote.currentDocument().setRangeFontSize(float(size));
                    return true;
                })
        .value_or(false);
}

bool WriterLink::rangeInsertAfter(const QString& text) {
    return call("insert after",
                [&](Remote& remote) {
                    remote.currentDocument().insertAfterRange(toOUString(text));
                    return true;
                })
        .value_or(false);
}

std::optional<QString> WriterLink::rangeText() {
    return call("range text",
                [](Remote& remote) { return toQString(remote.currentDocument().rangeText()); });
}

} // namespace velisar
