#pragma once

// Orvanta's main thread runs Qt's own Unix event dispatcher, not glib's. The
// word search yields to the event queue after each of the 6236 verses and,
// without diacritics, after each hit: a turn of glib's loop (prepare, poll,
// check and dispatch, each under its locks) costs more than twice a turn of
// Qt's own, and for a frequent word all the turns together cost more than
// the search's own work. Nothing in the program needs glib's loop on its main
// thread: it opens no GTK dialog, and the greeting sound is played by
// PulseAudio's own thread.
//
// Qt chooses the dispatcher from QT_NO_GLIB when the application is made:
// hold one of these while constructing it. The variable is taken out again
// afterwards, so that the programs Orvanta starts (the help viewer, the
// desktop's opener) make their own choice; a QT_NO_GLIB the user set is left
// as it is.

namespace orvanta {

class UnixEventLoopChoice {
public:
    UnixEventLoopChoice();
    ~UnixEventLoopChoice();
    UnixEventLoopChoice(const UnixEventLoopChoice&) = delete;
    UnixEventLoopChoice& operator=(const UnixEventLoopChoice&) = delete;

private:
    bool setHere_ = false;
};

} // namespace orvanta
