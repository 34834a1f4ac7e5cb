// The program the page runs: the web services and the game, and the entry points the page's
// script calls with the player's input, the clock's wakes, the frames and the dialogs' answers.
// The page is the program's folder: /game holds Gfx, Sfx and manual.txt as the page fetched them.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "game/Game.h"
#include "platform/StdRandom.h"
#include "platform/web/WebServices.h"

namespace {

using namespace tumblor;

constexpr const char* kFolder = "/game";

// How the page runs the game: as a player plays it; in its test mode (the exact clock, no
// frames); or as a player plays it with the seeded draws and the record kept.
enum class Mode { Play = 0, Test = 1, Recorded = 2 };

struct Page {
    Page(Mode mode, std::uint64_t seed, web::WebStore::Found found, std::string bytes,
         std::string because)
        : recording(mode != Mode::Play),
          clock(mode == Mode::Test),
          display(mode != Mode::Test),
          sound(clock),
          store(found, std::move(bytes), std::move(because)),
          random(recording ? std::unique_ptr<Random>(std::make_unique<SeededRandom>(seed))
                           : std::make_unique<StdRandom>()) {}

    bool recording;

    web::WebClock clock;
    web::WebWake wake;
    web::WebDisplay display;
    web::WebSound sound;
    web::WebStore store;
    web::WebFiles files;
    web::WebWindowing windowing;
    std::unique_ptr<Random> random;
    std::unique_ptr<frmTumblor> game;
    std::string answer;  // the last string handed back to the page
    // The record of every call into the game with the clock it read (test mode, or recorded):
    // the desktop's engine replays it (tumblor-replay) to the same pictures, cues and store.
    std::string log;
};

std::unique_ptr<Page> g_page;

bool Running() {
    return g_page && g_page->game && !g_page->game->Ended();
}

// One line of the record: the clock, what happened, its numbers.
void Log(const std::string& what) {
    Page& p = *g_page;
    if (!p.recording) return;
    p.log += std::to_string(p.clock.NowNs()) + " " + what + "\n";
}

void Post(const Event& e, const std::string& what) {
    if (!Running()) return;
    g_page->clock.Catch();
    Log(what);
    g_page->game->Post(e);
}

std::string Numbers(std::initializer_list<int> numbers) {
    std::string out;
    for (const int n : numbers) out += " " + std::to_string(n);
    return out;
}

std::string Hex(const std::string& bytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = bytes.empty() ? "-" : "";
    for (const char c : bytes) {
        out += kHex[static_cast<unsigned char>(c) >> 4];
        out += kHex[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

}  // namespace

extern "C" {

// The page's settings first (mode: 0 play, 1 the page's test mode, 2 play recorded, the last two
// with the seed's draws; found: 0 nothing kept, 1 the store's bytes, 2 unreadable, with why),
// then its files, then the start.
EMSCRIPTEN_KEEPALIVE void tumblor_boot(int mode, double seed, int found, const char* bytes,
                                       int length, const char* because) {
    g_page = std::make_unique<Page>(static_cast<Mode>(mode), static_cast<std::uint64_t>(seed),
                                    static_cast<web::WebStore::Found>(found),
                                    std::string(bytes, static_cast<std::size_t>(length)),
                                    std::string(because));
}

EMSCRIPTEN_KEEPALIVE void tumblor_add_file(const char* path, const char* bytes, int length) {
    g_page->files.files[std::string(kFolder) + path] =
        std::string(bytes, static_cast<std::size_t>(length));
}

EMSCRIPTEN_KEEPALIVE void tumblor_add_picture(const char* path, int width, int height,
                                              const std::uint32_t* pixels) {
    g_page->files.pictures[std::string(kFolder) + path] = Surface(width, height, pixels);
}

// A picture of the player's own in place of a theme file of the Gfx folder (name: "Gems.Thm"):
// kind 0 the browser decoded it (width x height pixels), 1 it is too large to decode (its size as
// it says), 2 it is no picture the browser reads. The game checks it as it checks any theme file
// when it next loads that theme (the page hands it Command::ReloadTheme for that at once).
EMSCRIPTEN_KEEPALIVE void tumblor_own_picture(const char* name, int kind, int width, int height,
                                              const std::uint32_t* pixels) {
    if (!g_page) return;
    const std::string path = std::string(kFolder) + "/Gfx/" + name;
    web::WebFiles& files = g_page->files;
    files.pictures.erase(path);
    files.sizes.erase(path);
    if (kind == 0) files.pictures[path] = Surface(width, height, pixels);
    if (kind == 1) files.sizes[path] = {width, height};
    g_page->clock.Catch();
    Log("picture " + std::to_string(kind) + " " + std::to_string(width) + " " +
        std::to_string(height) + " " + name);
}

EMSCRIPTEN_KEEPALIVE void tumblor_start() {
    Page& p = *g_page;
    p.clock.Catch();
    // A record of the page as a player plays it says so: its frames pace the game.
    Log(p.clock.Exact() ? "start" : "start 1");
    p.game = std::make_unique<frmTumblor>(
        Services{p.clock, p.wake, p.display, p.sound, p.store, p.files, p.windowing, *p.random},
        kFolder);
    p.game->Start();
}

EMSCRIPTEN_KEEPALIVE void tumblor_mouse_down(int button, int x, int y) {
    Post(Event::MouseDown(button, x, y), "mouse" + Numbers({button, x, y}));
}
EMSCRIPTEN_KEEPALIVE void tumblor_drag_end(int x, int y, int inWindow) {
    Post(Event::DragEnd(x, y, inWindow != 0), "drag" + Numbers({x, y, inWindow != 0}));
}
EMSCRIPTEN_KEEPALIVE void tumblor_menu(int menu, int index) {
    Post(Event::MenuCommand({static_cast<Menu>(menu), index}), "menu" + Numbers({menu, index}));
}
EMSCRIPTEN_KEEPALIVE void tumblor_key(int key, int digit) {
    Post(Event::KeyPress(static_cast<Key>(key), digit), "key" + Numbers({key, digit}));
}
// A command of the machine as it stands (the game's Command: its kind's number, and its n).
static_assert(static_cast<int>(Command::Kind::ReloadTheme) == 12,
              "the page's COMMAND_RELOAD_THEME names it by this number");
EMSCRIPTEN_KEEPALIVE void tumblor_command(int kind, int n) {
    Post(Event::Do(Command{static_cast<Command::Kind>(kind), n}), "command" + Numbers({kind, n}));
}
EMSCRIPTEN_KEEPALIVE void tumblor_close() {
    Post(Event::Close(), "close");
}
EMSCRIPTEN_KEEPALIVE void tumblor_activate() {
    Post(Event::Activate(), "activate");
}
EMSCRIPTEN_KEEPALIVE void tumblor_paint() {
    Post(Event::Paint(), "paint");
}

// The moment asked for has come.
EMSCRIPTEN_KEEPALIVE void tumblor_wake() {
    if (!Running()) return;
    Page& p = *g_page;
    if (p.wake.requested) p.clock.WakeAt(*p.wake.requested);
    p.wake.requested.reset();
    Log("wake");
    p.game->OnWake();
}
// An animation frame: just before the canvas takes the picture, and after it showed it.
EMSCRIPTEN_KEEPALIVE void tumblor_frame_due() {
    if (!Running() || g_page->clock.Exact()) return;
    g_page->clock.Catch();
    Log("due");
    g_page->display.FrameDue();
}
EMSCRIPTEN_KEEPALIVE void tumblor_frame_shown() {
    if (!Running() || g_page->clock.Exact()) return;
    g_page->clock.Catch();
    Log("shown");
    g_page->display.FrameShown();
}

// The dialogs' answers.
EMSCRIPTEN_KEEPALIVE void tumblor_message_closed(int id) {
    if (!g_page) return;
    g_page->clock.Catch();
    Log("closed");
    g_page->windowing.MessageClosed(id);
}
EMSCRIPTEN_KEEPALIVE void tumblor_config_answered(int id, int ok, const char* name,
                                                  int soundChecked, int slider, int reset,
                                                  int volume) {
    if (!g_page) return;
    g_page->clock.Catch();
    std::optional<ConfigDialogResult> result;
    if (ok) result = ConfigDialogResult{name, soundChecked != 0, slider, reset != 0, volume};
    Log("config" + Numbers({ok != 0, soundChecked != 0, slider, reset != 0, volume}) + " " +
        Hex(name));
    g_page->windowing.ConfigAnswered(id, std::move(result));
}

// What the machine says of the place under the pointer (machine pixels): the text, and its
// place in tumblor_tip_area.
int g_tipArea[4];
EMSCRIPTEN_KEEPALIVE const int* tumblor_tip_area() {
    return g_tipArea;
}
EMSCRIPTEN_KEEPALIVE const char* tumblor_tip_at(int x, int y) {
    int* area = g_tipArea;
    if (!Running()) return "";
    const MachineTip tip = g_page->game->TipAt(x, y);
    area[0] = tip.area.x;
    area[1] = tip.area.y;
    area[2] = tip.area.w;
    area[3] = tip.area.h;
    g_page->answer = tip.text;
    return g_page->answer.c_str();
}

// The settings and high scores kept now, as a quit would keep them, while the game goes on:
// the page is hidden or closed. The game's own list stays as it is, so the game enters it once
// when it is over.
EMSCRIPTEN_KEEPALIVE int tumblor_keep_now() {
    if (!Running()) return 1;
    g_page->clock.Catch();
    Log("keep");
    return g_page->game->KeepNow();
}

// The store's text as it stands now (for Export Settings).
EMSCRIPTEN_KEEPALIVE const char* tumblor_store_text(int* length) {
    g_page->answer = g_page->store.Text();
    *length = static_cast<int>(g_page->answer.size());
    return g_page->answer.data();
}

// The record so far (see Page::log), and a mark in it where the page's picture is read back.
EMSCRIPTEN_KEEPALIVE const char* tumblor_test_log() {
    return g_page ? g_page->log.c_str() : "";
}
EMSCRIPTEN_KEEPALIVE void tumblor_test_check(int number) {
    if (g_page) Log("check" + Numbers({number}));
}

EMSCRIPTEN_KEEPALIVE int tumblor_busy() {
    return Running() && (g_page->game->Busy() || g_page->game->WaitingForPlayer());
}
EMSCRIPTEN_KEEPALIVE int tumblor_ended() {
    return !Running();
}
EMSCRIPTEN_KEEPALIVE double tumblor_now_ms() {
    return g_page ? static_cast<double>(g_page->clock.NowNs()) / 1e6 : 0;
}
// The same in whole nanoseconds (exact in a double for months of play).
EMSCRIPTEN_KEEPALIVE double tumblor_now_ns() {
    return g_page ? static_cast<double>(g_page->clock.NowNs()) : 0;
}
// The window surface, 320 x 256 pixels 0x00RRGGBB (for the test mode's checks).
EMSCRIPTEN_KEEPALIVE const std::uint32_t* tumblor_window_pixels() {
    return Running() ? g_page->game->Window().pixels.data() : nullptr;
}

int main() {
    return 0;
}

}  // extern "C"
