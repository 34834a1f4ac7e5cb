// A weston module that gives the compositor a pointer and a keyboard driven from outside.
//
// Weston's headless backend has no input devices at all, and a Wayland client cannot send input
// to another client. This module adds a seat of its own and listens on a Unix socket (the path
// in TUMBLOR_WESTON_INPUT) for one command a line; each is fed into the compositor exactly as a
// backend feeds a real mouse or keyboard, so the program under test gets ordinary wl_pointer
// and wl_keyboard events from the compositor. Every command is answered with "ok" once the
// compositor has taken it, or with "error: ..." :
//
//   move X Y            the pointer to X, Y in the compositor's global coordinates
//   button B down|up    a mouse button by its Linux input code (272 left, 273 right, 274 middle)
//   wheel N             N clicks of the vertical wheel, positive down
//   key K down|up       a key by its Linux input code (the compositor's keymap applies)
//
// Loaded with `weston --modules=/path/to/this.so`.
#include <libweston/libweston.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-server-core.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The libweston calls that backends make to report input. libweston 10 exports them but keeps
// their declarations in a header it does not install.
extern "C" {
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec,
                      const char* seat_name);
void weston_seat_release(struct weston_seat* seat);
void weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_motion(struct weston_seat* seat, const struct timespec* time,
                   struct weston_pointer_motion_event* event);
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_axis(struct weston_seat* seat, const struct timespec* time,
                 struct weston_pointer_axis_event* event);
void notify_pointer_frame(struct weston_seat* seat);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);
}

namespace {

struct Input {
    weston_compositor* compositor = nullptr;
    weston_seat seat{};
    int listenFd = -1;
    int clientFd = -1;
    wl_event_source* listenSource = nullptr;
    wl_event_source* clientSource = nullptr;
    std::string socketPath;
    std::string pending;  // a command read only in part
    wl_listener destroy{};
};

std::string Run(Input& in, const std::string& line) {
    char verb[16] = {};
    char word[16] = {};
    double x = 0, y = 0;
    int code = 0;
    timespec now{};
    weston_compositor_get_time(&now);
    if (std::sscanf(line.c_str(), "move %lf %lf", &x, &y) == 2) {
        weston_pointer_motion_event event{};
        event.mask = WESTON_POINTER_MOTION_ABS;
        event.time = now;
        event.x = x;
        event.y = y;
        notify_motion(&in.seat, &now, &event);
        notify_pointer_frame(&in.seat);
        return "ok";
    }
    if (std::sscanf(line.c_str(), "%15s %d %15s", verb, &code, word) == 3 &&
        (!std::strcmp(word, "down") || !std::strcmp(word, "up"))) {
        const bool down = !std::strcmp(word, "down");
        if (!std::strcmp(verb, "button")) {
            notify_button(
                &in.seat, &now, code,
                down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
            notify_pointer_frame(&in.seat);
            return "ok";
        }
        if (!std::strcmp(verb, "key")) {
            notify_key(&in.seat, &now, static_cast<uint32_t>(code),
                       down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED,
                       STATE_UPDATE_AUTOMATIC);
            return "ok";
        }
    }
    if (std::sscanf(line.c_str(), "wheel %d", &code) == 1 && code != 0) {
        weston_pointer_axis_event event{};
        event.axis = WL_POINTER_AXIS_VERTICAL_SCROLL;
        event.value = 10.0 * code;  // what a mouse wheel reports for each click
        event.has_discrete = true;
        event.discrete = code;
        notify_axis(&in.seat, &now, &event);
        notify_pointer_frame(&in.seat);
        return "ok";
    }
    return "error: no such command: " + line;
}

void CloseClient(Input& in) {
    if (in.clientSource) wl_event_source_remove(in.clientSource);
    in.clientSource = nullptr;
    if (in.clientFd >= 0) close(in.clientFd);
    in.clientFd = -1;
    in.pending.clear();
}

int OnClient(int fd, uint32_t mask, void* data) {
    Input& in = *static_cast<Input*>(data);
    char buffer[512];
    const ssize_t n = (mask & WL_EVENT_READABLE) ? read(fd, buffer, sizeof buffer) : 0;
    if (n <= 0) {
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return 0;
        CloseClient(in);
        return 0;
    }
    in.pending.append(buffer, static_cast<size_t>(n));
    size_t end;
    while ((end = in.pending.find('\n')) != std::string::npos) {
        const std::string line = in.pending.substr(0, end);
        in.pending.erase(0, end + 1);
        const std::string reply = Run(in, line) + "\n";
        if (write(fd, reply.data(), reply.size()) != static_cast<ssize_t>(reply.size())) {
            CloseClient(in);
            return 0;
        }
    }
    if (in.pending.size() > 4096) CloseClient(in);  // no command is that long
    return 0;
}

int OnListen(int fd, uint32_t, void* data) {
    Input& in = *static_cast<Input*>(data);
    const int client = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return 0;
    CloseClient(in);  // one driver at a time: the newest
    in.clientFd = client;
    in.clientSource = wl_event_loop_add_fd(wl_display_get_event_loop(in.compositor->wl_display),
                                           client, WL_EVENT_READABLE, OnClient, &in);
    return 0;
}

void OnDestroy(wl_listener* listener, void*) {
    Input* in = wl_container_of(listener, in, destroy);
    CloseClient(*in);
    if (in->listenSource) wl_event_source_remove(in->listenSource);
    if (in->listenFd >= 0) close(in->listenFd);
    unlink(in->socketPath.c_str());
    weston_seat_release(&in->seat);
    delete in;
}

}  // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int*, char*[]) {
    const char* path = std::getenv("TUMBLOR_WESTON_INPUT");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (!path || !*path || std::strlen(path) >= sizeof address.sun_path) {
        weston_log("weston-input: TUMBLOR_WESTON_INPUT must name a socket to create\n");
        return -1;
    }
    std::strcpy(address.sun_path, path);

    auto* in = new Input;
    in->compositor = compositor;
    in->socketPath = path;
    weston_seat_init(&in->seat, compositor, "weston-input");
    weston_seat_init_pointer(&in->seat);
    if (weston_seat_init_keyboard(&in->seat, nullptr) < 0) {
        weston_log("weston-input: no keyboard (no keymap)\n");
        weston_seat_release(&in->seat);
        delete in;
        return -1;
    }

    unlink(path);
    in->listenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (in->listenFd < 0 ||
        bind(in->listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 ||
        listen(in->listenFd, 4) < 0) {
        weston_log("weston-input: cannot listen on %s: %s\n", path, std::strerror(errno));
        if (in->listenFd >= 0) close(in->listenFd);
        weston_seat_release(&in->seat);
        delete in;
        return -1;
    }
    in->listenSource = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display),
                                            in->listenFd, WL_EVENT_READABLE, OnListen, in);
    in->destroy.notify = OnDestroy;
    wl_signal_add(&compositor->destroy_signal, &in->destroy);
    weston_log("weston-input: a pointer and a keyboard, driven through %s\n", path);
    return 0;
}
