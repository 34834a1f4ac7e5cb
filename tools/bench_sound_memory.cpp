// bench_sound_memory: what the game's sound costs in memory, measured from outside.
//
//   bench_sound_memory [settle seconds]   (default 2)
//
// Starts, all at the same time, four processes: a bare Qt window of the machine's size with the
// game's sound device open and the 22 cues of the Sfx folder beside this program loaded; the same
// bare window with the same mixer open and no cue (both this program itself, run as --window);
// and, for comparison, the real game with its sound open and the real game with no sound device.
// When each has settled it prints their resident size (RSS) and proportional set size (PSS, the
// shared libraries divided among the processes using them) side by side, and the window with
// sound against the bare one. Audio goes to SDL's dummy driver unless SDL_AUDIODRIVER names
// another; the windows go to the offscreen platform unless QT_QPA_PLATFORM or DISPLAY says
// otherwise. Settings are read from and written to a scratch folder, never the player's own.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/Cues.h"
#include "platform/sdl/SdlSoundDevice.h"

namespace fs = std::filesystem;

namespace {

// The bare window: the machine's 320 x 256 picture, nothing drawn on it, and the mixer open the
// way the game opens it.
class BareWindow : public QWidget {
  public:
    BareWindow() : image_(320, 256, QImage::Format_RGB32) {
        image_.fill(Qt::black);
        setFixedSize(image_.size());
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

  private:
    QImage image_;
};

// --window [SFX-FOLDER]: the bare window with the mixer open, and the cues loaded when a folder
// is given, as the game loads them at its first activation.
int RunWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    tumblor::SdlSoundDevice device;
    if (device.Open() > 0) std::fprintf(stderr, "window: the mixer did not open\n");
    if (argc > 2) {
        int loaded = 0;
        for (int cue = 0; cue < tumblor::kCueCount; ++cue) {
            const std::string file = std::string(tumblor::kCueNames[cue]) + ".wav";
            device.Load(cue, (fs::path(argv[2]) / file).string());
            loaded += device.Loaded(cue);
        }
        if (loaded != tumblor::kCueCount)
            std::fprintf(stderr, "window: only %d of the %d cues loaded\n", loaded,
                         static_cast<int>(tumblor::kCueCount));
    }
    return app.exec();
}

struct Memory {
    long rssKb = -1, pssKb = -1, anonKb = -1;
};

long FieldKb(const fs::path& file, const std::string& name) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(name + ":", 0) == 0) return std::atol(line.c_str() + name.size() + 1);
    }
    return -1;
}

Memory Measure(pid_t pid) {
    const fs::path proc = fs::path("/proc") / std::to_string(pid);
    return {FieldKb(proc / "status", "VmRSS"), FieldKb(proc / "smaps_rollup", "Pss"),
            FieldKb(proc / "status", "RssAnon")};
}

// Whether the process runs SDL's audio thread, which exists only while a device is open.
bool HasAudioThread(pid_t pid) {
    std::error_code ec;
    for (const auto& task :
         fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "task", ec)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("SDLAudio", 0) == 0) return true;
    }
    return false;
}

struct Subject {
    Subject(std::string l, std::vector<std::string> a, std::vector<std::string> e, bool s)
        : label(std::move(l)), argv(std::move(a)), env(std::move(e)), sound(s) {}
    std::string label;
    std::vector<std::string> argv;
    std::vector<std::string> env;  // NAME=value set for this one
    bool sound;                    // settled only once its audio thread runs
    pid_t pid = -1;
    Memory memory;
    bool settled = false;
};

pid_t Spawn(const Subject& s) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    for (const std::string& e : s.env) putenv(strdup(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : s.argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    std::perror(args[0]);
    _exit(127);
}

double Ratio(long a, long b) {
    return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0) return RunWindow(argc, argv);
    const double settle = argc > 1 ? std::max(0.5, std::atof(argv[1])) : 2.0;

    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path game = here / "tumblor";
    if (!fs::exists(game)) {
        std::fprintf(stderr, "the game is not beside this program: %s\n", game.c_str());
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char scratch[] = "/tmp/tumblor-memory-XXXXXX";
    if (!mkdtemp(scratch)) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", scratch, 1);
    const std::string self = (here / "bench_sound_memory").string();

    std::vector<Subject> subjects = {
        {"window, sound open, cues", {self, "--window", (here / "Sfx").string()}, {}, true},
        {"bare window, mixer open", {self, "--window"}, {}, true},
        {"game, sound open", {game.string()}, {}, true},
        {"game, no sound device", {game.string()}, {"SDL_AUDIODRIVER=tumblor-none"}, false},
    };
    for (Subject& s : subjects) s.pid = Spawn(s);

    // Settled: its audio thread runs (where it should) and its resident size has not moved for
    // the settle time.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now(), giveUp = start + std::chrono::seconds(60);
    std::vector<long> last(subjects.size(), -1);
    std::vector<Clock::time_point> since(subjects.size(), start);
    bool all = false;
    while (!all && Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        all = true;
        for (size_t i = 0; i < subjects.size(); ++i) {
            Subject& s = subjects[i];
            if (s.settled) continue;
            const Memory now = Measure(s.pid);
            if (now.rssKb != last[i] || (s.sound && !HasAudioThread(s.pid))) {
                last[i] = now.rssKb;
                since[i] = Clock::now();
            } else if (Clock::now() - since[i] >= std::chrono::duration<double>(settle)) {
                s.settled = true;
            }
            all = all && s.settled;
        }
    }
    // All are measured at one moment, so each shares its libraries with the same company.
    for (Subject& s : subjects) s.memory = Measure(s.pid);
    for (Subject& s : subjects) kill(s.pid, SIGTERM);
    for (Subject& s : subjects) waitpid(s.pid, nullptr, 0);
    fs::remove_all(scratch);

    std::printf("audio driver %s, window platform %s\n", std::getenv("SDL_AUDIODRIVER"),
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "xcb");
    std::printf("%-26s %10s %10s %10s %s\n", "", "RSS kB", "PSS kB", "anon kB", "");
    for (const Subject& s : subjects)
        std::printf("%-26s %10ld %10ld %10ld%s\n", s.label.c_str(), s.memory.rssKb, s.memory.pssKb,
                    s.memory.anonKb, s.settled ? "" : "  (never settled)");
    const Memory& w = subjects[0].memory;
    const Memory& b = subjects[1].memory;
    const Memory& g = subjects[2].memory;
    const Memory& q = subjects[3].memory;
    std::printf("window with sound and cues / bare window:  RSS %.3f  PSS %.3f  (%+ld kB)\n",
                Ratio(w.rssKb, b.rssKb), Ratio(w.pssKb, b.pssKb), w.rssKb - b.rssKb);
    std::printf("the game's sound open against none:        RSS %+ld kB  PSS %+ld kB\n",
                g.rssKb - q.rssKb, g.pssKb - q.pssKb);
    bool ok = true;
    for (const Subject& s : subjects) ok = ok && s.settled && s.memory.rssKb > 0;
    return ok ? 0 : 1;
}
