/*
 * Sets QT_NO_GLIB for the object's lifetime unless it is already set, and takes it out on
 * destruction only if this object set it.
 */
#include "orvanta/shell/unix_event_loop_choice.h"

#include <QByteArray>

namespace orvanta {

namespace {

const char kNoGlib[] = "QT_NO_GLIB";

} // namespace

UnixEventLoopChoice::UnixEventLoopChoice() {
    if (qEnvironmentVariableIsSet(kNoGlib))
        return;
    // The result of qputenv records whether this object actually set the variable.
    setHere_ = qputenv(kNoGlib, QByteArrayLiteral("1"));
}

UnixEventLoopChoice::~UnixEventLoopChoice() {
    if (setHere_)
        qunsetenv(kNoGlib);
}

} // namespace orvanta
