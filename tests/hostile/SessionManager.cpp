// A session manager of the X11 desktop's kind (XSMP) for one program, as a desktop runs one:
//   tumblor-session-manager PROGRAM [ARGUMENTS]...
// It listens, starts the program with SESSION_MANAGER naming it, answers the program's
// registration with the save every new client gets (a local one, no shutdown), and then waits.
// SIGUSR1 is the player logging out: a save with shutdown, and Die once the program says it has
// saved. SIGUSR2 is the desktop saving its session while the player goes on: a save without
// shutdown. The program's process id is the first line on standard output, what happens goes to
// standard error, and the manager ends with the program's exit status (128 + n for a signal).
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

SmsConn g_client = nullptr;
bool g_saved = false;
volatile sig_atomic_t g_logout = 0;
volatile sig_atomic_t g_checkpoint = 0;

void Say(const char* what) {
    std::fprintf(stderr, "session manager: %s\n", what);
}

Bool AnyHost(char*) {
    return True;
}

Status Register(SmsConn conn, SmPointer, char*) {
    char* id = SmsGenerateClientID(conn);
    SmsRegisterClientReply(conn, id);
    std::free(id);
    g_client = conn;
    Say("the program registered; the save every new client gets");
    SmsSaveYourself(conn, SmSaveLocal, False, SmInteractStyleNone, False);
    return 1;
}

void InteractRequest(SmsConn conn, SmPointer, int) {
    SmsInteract(conn);
}
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void Phase2Request(SmsConn conn, SmPointer) {
    SmsSaveYourselfPhase2(conn);
}
void SaveDone(SmsConn conn, SmPointer, Bool success) {
    Say(success ? "the program saved" : "the program could not save");
    SmsSaveComplete(conn);
    g_saved = true;
}
void Closed(SmsConn conn, SmPointer, int count, char** reasons) {
    Say("the program closed its connection");
    SmFreeReasons(count, reasons);
    SmsCleanUp(conn);
    if (conn == g_client) g_client = nullptr;
}
void SetProperties(SmsConn, SmPointer, int count, SmProp** props) {
    for (int i = 0; i < count; ++i) SmFreeProperty(props[i]);
    std::free(props);
}
void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) std::free(names[i]);
    std::free(names);
}
void GetProperties(SmsConn conn, SmPointer) {
    SmsReturnProperties(conn, 0, nullptr);
}

Status NewClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* cb, char**) {
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    cb->register_client.callback = Register;
    cb->interact_request.callback = InteractRequest;
    cb->interact_done.callback = InteractDone;
    cb->save_yourself_request.callback = SaveRequest;
    cb->save_yourself_phase2_request.callback = Phase2Request;
    cb->save_yourself_done.callback = SaveDone;
    cb->close_connection.callback = Closed;
    cb->set_properties.callback = SetProperties;
    cb->delete_properties.callback = DeleteProperties;
    cb->get_properties.callback = GetProperties;
    return 1;
}

void OnLogout(int) {
    g_logout = 1;
}
void OnCheckpoint(int) {
    g_checkpoint = 1;
}
// A connection the program closes is no reason for the manager to end.
void QuietIoError(IceConn) {}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    char error[256] = "";
    if (!SmsInitialize("Tumblor tests", "1", NewClient, nullptr, AnyHost, sizeof error, error)) {
        std::fprintf(stderr, "session manager: %s\n", error);
        return 70;
    }
    int count = 0;
    IceListenObj* listens = nullptr;
    if (!IceListenForConnections(&count, &listens, sizeof error, error)) {
        std::fprintf(stderr, "session manager: %s\n", error);
        return 70;
    }
    for (int i = 0; i < count; ++i) IceSetHostBasedAuthProc(listens[i], AnyHost);
    char* ids = IceComposeNetworkIdList(count, listens);
    setenv("SESSION_MANAGER", ids, 1);
    std::free(ids);
    signal(SIGUSR1, OnLogout);
    signal(SIGUSR2, OnCheckpoint);
    IceSetIOErrorHandler(QuietIoError);

    const pid_t program = fork();
    if (program == 0) {
        for (int i = 0; i < count; ++i) close(IceGetListenConnectionNumber(listens[i]));
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    std::printf("%d\n", static_cast<int>(program));
    std::fflush(stdout);

    std::vector<IceConn> conns;
    bool loggingOut = false, died = false;
    for (;;) {
        int status = 0;
        if (waitpid(program, &status, WNOHANG) == program)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (g_checkpoint && g_client) {
            g_checkpoint = 0;
            Say("the desktop saves its session");
            SmsSaveYourself(g_client, SmSaveBoth, False, SmInteractStyleNone, False);
        }
        if (g_logout && !loggingOut && g_client) {
            loggingOut = true;
            g_saved = false;
            Say("the player logs out: a save with shutdown");
            SmsSaveYourself(g_client, SmSaveBoth, True, SmInteractStyleAny, False);
        }
        if (loggingOut && g_saved && !died && g_client) {
            died = true;
            Say("die");
            SmsDie(g_client);
        }
        std::vector<pollfd> fds;
        for (int i = 0; i < count; ++i)
            fds.push_back({IceGetListenConnectionNumber(listens[i]), POLLIN, 0});
        for (IceConn c : conns) fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        if (poll(fds.data(), fds.size(), 100) < 0 && errno != EINTR) return 71;
        for (int i = 0; i < count; ++i) {
            if (!(fds[static_cast<std::size_t>(i)].revents & POLLIN)) continue;
            IceAcceptStatus accepted;
            IceConn c = IceAcceptConnection(listens[i], &accepted);
            if (!c) continue;
            IceConnectStatus state;
            while ((state = IceConnectionStatus(c)) == IceConnectPending)
                IceProcessMessages(c, nullptr, nullptr);
            if (state == IceConnectAccepted)
                conns.push_back(c);
            else
                IceCloseConnection(c);
        }
        for (std::size_t k = 0; k < conns.size();) {
            if (fds[static_cast<std::size_t>(count) + k].revents & (POLLIN | POLLHUP) &&
                IceProcessMessages(conns[k], nullptr, nullptr) == IceProcessMessagesIOError) {
                IceCloseConnection(conns[k]);
                conns.erase(conns.begin() + static_cast<std::ptrdiff_t>(k));
                fds.erase(fds.begin() + count + static_cast<std::ptrdiff_t>(k));
                continue;
            }
            ++k;
        }
    }
}
