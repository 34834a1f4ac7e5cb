// SIGINT and SIGTERM end the program like any ended process: the event loop stops with status
// 128 + the signal's number (130, 143), without the game's quit sequence.
#pragma once

class QObject;

namespace tumblor::app {

// Installs the handlers; a signal then makes QCoreApplication::exit(128 + signal) from the
// event loop. False when the handlers could not be set up.
bool ExitOnTerminationSignals(QObject* parent);

}  // namespace tumblor::app
