// SIGINT and SIGTERM end the program at once, at any moment of its life (also while the start-up
// reads its files), like any ended process: with status 128 + the signal's number (130, 143),
// without the game's quit sequence, so nothing is saved. A settings file being written is left
// as it was, and the new file of that write is removed.
#pragma once

namespace tumblor::app {

// Installs the handlers. False when they could not be set up.
bool EndAtOnceOnTerminationSignals();

}  // namespace tumblor::app
