// How signals end the program. Until the game's event loop runs, SIGINT, SIGTERM and SIGHUP end
// it at once, at any moment of its start (also while the start-up reads its files), like any
// ended process: with status 128 + the signal's number (130, 143, 129), without the game's quit
// sequence, so nothing is saved. Once the event loop runs, SIGTERM and SIGHUP (a desktop's logout,
// a closed terminal) are the game's to handle: it quits as Game > Quit does. One that comes while
// the settings file is being written, or after an earlier one, still ends the program at once;
// SIGINT always does. A settings file being written is left as it was, and the new file of that
// write is removed. SIGPIPE is ignored: a standard error whose reader has gone does not end the
// game.
#pragma once

namespace tumblor::app {

// Installs the handlers and ignores SIGPIPE. False when they could not be set up.
bool EndAtOnceOnTerminationSignals();

// From now on SIGTERM and SIGHUP are handed over: the returned descriptor becomes readable, and
// reading one byte from it gives the signal's number. -1 when that cannot be set up (the signals
// then go on ending the program at once).
int HandOverTerminationSignals();

// Descriptors 0, 1 and 2 are open: a program started with one of them closed (a launcher without
// a terminal) gets /dev/null there, so no file the program opens later takes its place.
void OpenStandardStreams();

}  // namespace tumblor::app
