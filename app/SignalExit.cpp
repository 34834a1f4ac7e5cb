// SIGINT, SIGTERM and SIGHUP: the handler does only what is safe in a signal handler: it writes
// the signal's number into a pipe that the event loop reads, or it removes an unfinished settings
// file and the store's lock file and calls _exit().
#include "app/SignalExit.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ini/FileStore.h"
#include "platform/ini/RunLock.h"

namespace tumblor::app {

namespace {

volatile sig_atomic_t g_handOver = -1;   // the pipe's writing end, once signals are handed over
volatile sig_atomic_t g_handedOver = 0;  // a signal has been handed over already

void OnSignal(int sig) {
    const int out = g_handOver;
    if (sig != SIGINT && out >= 0 && !g_handedOver && !ini::WriteUnderWay()) {
        g_handedOver = 1;
        const int saved = errno;
        const char number = static_cast<char>(sig);
        if (::write(out, &number, 1) == 1) {
            errno = saved;
            return;
        }
    }
    ini::RemoveUnfinishedWrite();
    ini::RemoveHeldLock();
    ::_exit(128 + sig);
}

}  // namespace

bool EndAtOnceOnTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Each handler also holds off the other signals, so they cannot interleave.
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGHUP);
    action.sa_flags = 0;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // A program started to ignore hang-ups (nohup) goes on ignoring them.
    struct sigaction hangUp {};
    const bool hangUpsIgnored =
        ::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler == SIG_IGN;
    return ::sigaction(SIGINT, &action, nullptr) == 0 &&
           ::sigaction(SIGTERM, &action, nullptr) == 0 &&
           (hangUpsIgnored || ::sigaction(SIGHUP, &action, nullptr) == 0) &&
           ::sigaction(SIGPIPE, &ignore, nullptr) == 0;
}

int HandOverTerminationSignals() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    g_handOver = ends[1];
    return ends[0];
}

void OpenStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor: this one.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

}  // namespace tumblor::app
