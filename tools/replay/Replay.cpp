// tumblor-replay: the desktop's engine plays back what a page in its test mode recorded (every call
// into the game with the clock it read), on virtual time, and writes what it then shows and plays:
// the machine's picture at each check, the cues with their moments, and the settings text.
//
//   tumblor-replay <program folder> <record> <out folder> [seed] [picture ...]
//
// Record lines: "<clock ns> <what> <numbers...>", what being start [1] (1: the page's frames
// pace the game, as a player plays it), due and shown (such a frame, just before the page took the
// picture and after it showed it), mouse b x y, drag x y in,
// key k digit, menu m index, command kind n (a command of the machine handed in as it is),
// activate, close, paint, wake, closed (a message or the About window
// closed), config ok sound slider reset volume name-in-hex, keep (the settings kept while the game
// goes on), picture kind width height theme-file (a player's own picture in place of a theme's:
// kind 0 read, 1 too large, 2 no picture; the pictures read are the files given after the seed,
// in order), check n, and reload (the page loaded again: a new run on the same store).
// Out: check-<n>.rgba (320 x 256 0x00RRGGBB words), cues.txt ("<cue> <mode> <moment ns>" a line:
// the moment on the game's clock each cue was handed to the sound device for), store.conf.
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/StdRandom.h"
#include "platform/headless/FakeWake.h"
#include "platform/headless/QuietWindowing.h"
#include "platform/headless/VirtualClock.h"
#include "platform/ini/IniDocument.h"
#include "platform/qt/QtFiles.h"

namespace {

using namespace tumblor;

// The settings text in memory, kept as the page keeps it.
class TextStore : public SettingsStore {
  public:
    std::string ReadText(const std::string&, const std::string& section, const std::string& key,
                         const std::string& fallback) override {
        return doc_.Get(section, key).value_or(fallback);
    }
    void WriteText(const std::string&, const std::string& section, const std::string& key,
                   const std::string& value) override {
        written_[{section, key}] = value;
    }
    bool Commit() override {
        ini::IniDocument next = doc_;
        for (const auto& [name, value] : written_) next.Set(name.first, name.second, value);
        written_.clear();
        doc_ = ini::IniDocument(next.Text());
        return true;
    }
    std::string Describe() override { return "memory"; }
    std::string Text() const { return doc_.Text(); }

  private:
    ini::IniDocument doc_;
    std::map<std::pair<std::string, std::string>, std::string> written_;
};

// Every cue with the moment it was handed over for.
class CueLog : public SoundDevice {
  public:
    explicit CueLog(Clock& clock) : clock_(clock) {}
    void Attach(std::uintptr_t) override {}
    int Open() override { return 0; }
    void Load(int, const std::string&) override {}
    using SoundDevice::Play;
    using SoundDevice::PlayLoop;
    using SoundDevice::StopLoop;
    void Play(int cue, std::int64_t atNs) override { Note(cue, 0, atNs); }
    void PlayLoop(int cue, std::int64_t atNs) override { Note(cue, 1, atNs); }
    void StopLoop(int cue, std::int64_t atNs) override { Note(cue, 2, atNs); }
    void SetVolume(int) override {}
    void Close() override {}
    std::string lines;

  private:
    void Note(int cue, int mode, std::int64_t atNs) {
        const std::int64_t at = atNs == kSoonest ? clock_.NowNs() : atNs;
        lines += std::to_string(cue) + " " + std::to_string(mode) + " " + std::to_string(at) + "\n";
    }
    Clock& clock_;
};

// The page's canvas: in a record of the page as a player plays it, its frames come as the record
// says (due, then shown), and pace the game as they paced it there.
class Frames : public tumblor::Display {
  public:
    bool paced = false;  // set before the game is made
    void SurfaceChanged(const Surface&) override {}
    bool SetFrameShown(const std::function<void()>& shown) override {
        shown_ = shown;
        return paced;
    }
    bool SetFrameDue(const std::function<void()>& due) override {
        due_ = due;
        return paced;
    }
    void Due() {
        if (paced && due_) due_();
    }
    void Shown() {
        if (paced && shown_) shown_();
    }

  private:
    std::function<void()> shown_, due_;
};

// The page's windows as the record answers them: what the page says of itself, and the dialogs
// and messages left open until the record closes them.
class Answers : public headless::QuietWindowing {
  public:
    bool MachineDescriptionWanted() override { return true; }
    bool SetTopmost(bool) override { return false; }
    int LargestScale() override { return 8; }
    void ShowCriticalMessage(const std::string&, const std::string&,
                             std::function<void()> done) override {
        closed.push_back(std::move(done));
    }
    void OpenConfigDialog(const ConfigDialogState&,
                          std::function<void(std::optional<ConfigDialogResult>)> done) override {
        config = std::move(done);
    }
    void OpenAbout(const AboutContent&, std::function<void()> done) override {
        closed.push_back(std::move(done));
    }

    std::vector<std::function<void()>> closed;
    std::function<void(std::optional<ConfigDialogResult>)> config;
};

// The program's folder with some theme files replaced by pictures of the player's own.
class Overlay : public Files {
  public:
    explicit Overlay(Files& under) : under_(under) {}
    std::vector<std::string> List(const std::string& folder, const std::string& pattern) override {
        return under_.List(folder, pattern);
    }
    std::optional<std::string> ReadWhole(const std::string& path) override {
        return under_.ReadWhole(path);
    }
    std::optional<Surface> LoadPicture(const std::string& path) override {
        const auto it = replaced.find(path);
        if (it == replaced.end()) return under_.LoadPicture(path);
        return it->second;
    }
    std::optional<std::pair<int, int>> PictureSize(const std::string& path) override {
        if (const auto it = sizes.find(path); it != sizes.end()) return it->second;
        if (replaced.count(path)) return std::nullopt;
        return under_.PictureSize(path);
    }
    int CompareNames(const std::string& a, const std::string& b) const override {
        return under_.CompareNames(a, b);
    }
    std::map<std::string, std::optional<Surface>> replaced;
    std::map<std::string, std::pair<int, int>> sizes;

  private:
    Files& under_;
};

std::string FromHex(const std::string& hex) {
    std::string out;
    if (hex == "-") return out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: tumblor-replay <program folder> <record> <out folder> [seed] "
                     "[picture ...]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::string folder = argv[1];
    const std::string out = argv[3];
    const std::uint64_t seed = argc >= 5 ? std::stoull(argv[4]) : 1;
    std::vector<std::string> ownPictures(argv + std::min(argc, 5), argv + argc);
    std::ifstream record(argv[2]);
    if (!record) {
        std::fprintf(stderr, "tumblor-replay: cannot read %s\n", argv[2]);
        return 2;
    }

    headless::VirtualClock clock;
    headless::FakeWake wake;
    Frames display;
    CueLog sound(clock);
    TextStore store;
    qt::QtFiles folderFiles;
    Overlay files(folderFiles);
    Answers windowing;
    std::unique_ptr<SeededRandom> random;
    std::unique_ptr<frmTumblor> game;

    std::string line;
    int lineNumber = 0;
    while (std::getline(record, line)) {
        ++lineNumber;
        if (line.empty()) continue;
        std::istringstream in(line);
        std::int64_t t = 0;
        std::string what;
        in >> t >> what;
        clock.nowNs = t;
        const auto number = [&in] {
            int n = 0;
            in >> n;
            return n;
        };
        if (what == "reload") {
            // A new page: the program's folder as it is, without the pictures opened before.
            game.reset();
            files.replaced.clear();
            files.sizes.clear();
            continue;
        }
        if (what == "start") {
            // A run of the page: the same seed's draws, the same store.
            random = std::make_unique<SeededRandom>(seed);
            windowing.closed.clear();
            windowing.config = nullptr;
            display.paced = number() == 1;
            game = std::make_unique<frmTumblor>(
                Services{clock, wake, display, sound, store, files, windowing, *random}, folder);
            game->Start();
            continue;
        }
        if (!game) {
            std::fprintf(stderr, "tumblor-replay: line %d comes before a start\n", lineNumber);
            return 2;
        }
        if (what == "mouse") {
            const int b = number(), x = number(), y = number();
            game->Post(Event::MouseDown(b, x, y));
        } else if (what == "drag") {
            const int x = number(), y = number(), inside = number();
            game->Post(Event::DragEnd(x, y, inside != 0));
        } else if (what == "key") {
            const int k = number(), digit = number();
            game->Post(Event::KeyPress(static_cast<Key>(k), digit));
        } else if (what == "menu") {
            const int m = number(), index = number();
            game->Post(Event::MenuCommand({static_cast<Menu>(m), index}));
        } else if (what == "activate") {
            game->Post(Event::Activate());
        } else if (what == "close") {
            game->Post(Event::Close());
        } else if (what == "paint") {
            game->Post(Event::Paint());
        } else if (what == "wake") {
            game->OnWake();
        } else if (what == "due") {
            display.Due();
        } else if (what == "shown") {
            display.Shown();
        } else if (what == "closed") {
            if (!windowing.closed.empty()) {
                auto done = std::move(windowing.closed.front());
                windowing.closed.erase(windowing.closed.begin());
                if (done) done();
            }
        } else if (what == "config") {
            const int ok = number(), soundChecked = number(), slider = number(), reset = number(),
                      volume = number();
            std::string hex;
            in >> hex;
            auto done = std::move(windowing.config);
            windowing.config = nullptr;
            std::optional<ConfigDialogResult> result;
            if (ok)
                result =
                    ConfigDialogResult{FromHex(hex), soundChecked != 0, slider, reset != 0, volume};
            if (done) done(std::move(result));
        } else if (what == "picture") {
            const int kind = number(), width = number(), height = number();
            std::string name;
            in >> name;
            const std::string path = folder + "/Gfx/" + name;
            files.sizes.erase(path);
            files.replaced[path] = std::nullopt;
            if (kind == 1) files.sizes[path] = {width, height};
            if (kind != 2 && ownPictures.empty()) {
                std::fprintf(stderr, "tumblor-replay: line %d: no picture file given\n",
                             lineNumber);
                return 2;
            }
            if (kind != 2) {
                if (kind == 0) files.replaced[path] = folderFiles.LoadPicture(ownPictures.front());
                ownPictures.erase(ownPictures.begin());
            }
        } else if (what == "keep") {
            game->KeepNow();
        } else if (what == "command") {
            const int kind = number(), n = number();
            game->Post(Event::Do(Command{static_cast<Command::Kind>(kind), n}));
        } else if (what == "check") {
            const int n = number();
            const Surface& screen = game->Window();
            std::ofstream f(out + "/check-" + std::to_string(n) + ".rgba", std::ios::binary);
            f.write(reinterpret_cast<const char*>(screen.pixels.data()),
                    static_cast<std::streamsize>(screen.pixels.size() * 4));
        } else {
            std::fprintf(stderr, "tumblor-replay: line %d: unknown %s\n", lineNumber, what.c_str());
            return 2;
        }
    }
    std::ofstream(out + "/cues.txt") << sound.lines;
    std::ofstream(out + "/store.conf", std::ios::binary) << store.Text();
    return 0;
}
