// SIGINT and SIGTERM: the handler does only what is safe in a signal handler, the removal of an
// unfinished settings file and _exit().
#include "app/SignalExit.h"

#include <signal.h>
#include <unistd.h>

#include "platform/ini/FileStore.h"

namespace tumblor::app {

namespace {

void OnSignal(int sig) {
    ini::RemoveUnfinishedWrite();
    ::_exit(128 + sig);
}

}  // namespace

bool EndAtOnceOnTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Each handler also holds off the other signal, so the two cannot interleave.
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    action.sa_flags = 0;
    return ::sigaction(SIGINT, &action, nullptr) == 0 &&
           ::sigaction(SIGTERM, &action, nullptr) == 0;
}

}  // namespace tumblor::app
