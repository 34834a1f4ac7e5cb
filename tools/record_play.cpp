// record-play: plays the real game with its real sound device on the real clock and records what
// comes out of the mix, through SDL's disk driver, into a WAV file of float samples.
//
//   record-play OUT.wav [--spins N] [--speed S] [--jackpot]
//
// The game runs headless (no window; its pictures are drawn to its own surfaces as always) with
// the cues of the Sfx folder beside this program, sound on. It drops five coins at a time into
// the slot and pulls the lever N times (default 20) at wheel speed S (default 0, the fastest, when
// the three wheels stop together), with the win shows and payouts the spins bring. --jackpot then
// runs a jackpot's whole win show (siren, banners, the big-win lamp, fifteen coins, the start of
// Mania) and one lamp-wheel win of the Mania period. A second of quiet is recorded at the end.
// Measure the file with sound-meter --mix.
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Map.h"
#include "game/Game.h"
#include "platform/StdRandom.h"
#include "platform/headless/CountingDisplay.h"
#include "platform/headless/MemoryFiles.h"
#include "platform/headless/MemorySettings.h"
#include "platform/headless/QuietWindowing.h"
#include "platform/headless/RealTime.h"
#include "platform/sdl/SdlSoundDevice.h"

using namespace tumblor;
namespace fs = std::filesystem;

namespace {

struct Rig {
    explicit Rig(const std::string& folder) : game(services(), folder) {}
    Services services() { return {clock, wake, display, sound, store, files, windows, random}; }
    headless::RealClock clock;
    headless::SleepingWake wake;
    headless::CountingDisplay display;
    SdlSoundDevice sound;
    headless::MemorySettings store;
    headless::MemoryFiles files;  // no theme files: the built-in classic theme stands in
    headless::QuietWindowing windows;
    StdRandom random;
    frmTumblor game;

    // Let the game run on real time until it has nothing left to do.
    void RunUntilIdle() { headless::RunOnRealTime(game, clock, wake); }
    void Post(const Event& e) {
        game.Post(e);
        RunUntilIdle();
    }
    void Run(Task task) {
        GameSeam(game).scheduler.Run(std::move(task));
        RunUntilIdle();
    }
};

Task NoQuit() {
    co_return;
}

// The float samples the disk driver wrote, as a WAV file (format 3, IEEE float).
bool WriteFloatWav(const fs::path& raw, const fs::path& wav, int rate, int channels) {
    std::ifstream in(raw, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(wav, std::ios::binary | std::ios::trunc);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v));
        out.put(static_cast<char>(v >> 8));
    };
    const auto bytes = static_cast<std::uint32_t>(data.size());
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(3);  // IEEE float
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 4));
    u16(static_cast<std::uint16_t>(channels * 4));
    u16(32);
    out.write("data", 4);
    u32(bytes);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: record-play OUT.wav [--spins N] [--speed S] [--jackpot]\n");
        return 2;
    }
    const fs::path wav = argv[1];
    int spins = 20, speed = 0;
    bool jackpot = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--spins") == 0 && i + 1 < argc) {
            spins = std::max(0, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--speed") == 0 && i + 1 < argc) {
            speed = std::clamp(std::atoi(argv[++i]), 0, 500);
        } else if (std::strcmp(argv[i], "--jackpot") == 0) {
            jackpot = true;
        } else {
            std::fprintf(stderr, "record-play: what is %s?\n", argv[i]);
            return 2;
        }
    }
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path raw = wav.string() + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);

    Rig rig(folder.string());
    rig.game.Start();
    rig.Post(Event::Activate());  // the sound device opens and the cues load
    Machine& m = GameSeam(rig.game).m;
    if (!m.SoundAvailable || !rig.sound.Loaded(Pay)) {
        std::fprintf(stderr, "record-play: the sound device or the cues in %s/Sfx did not open\n",
                     folder.c_str());
        return 1;
    }
    m.Speed = static_cast<std::int16_t>(speed);
    m.SoundSetting = 1;

    for (int n = 0; n < spins; ++n) {
        if (m.ScreenMode != Glass::Wheels) rig.Post(Event::MouseDown(1, 160, 120));
        if (m.Credits == 0) {
            if (m.Player[0].Score < 5) m.Player[0].Score = 20;  // more play money
            rig.Post(Event::MouseDown(2, place::kPressPile.x, place::kPressPile.y));  // five coins
            rig.Post(Event::DragEnd(place::kDropOnSlot.x, place::kDropOnSlot.y, true));  // in
        }
        rig.Post(Event::MouseDown(1, place::kPressLever.x, place::kPressLever.y));  // the lever
    }
    if (jackpot) {
        // The win evaluation by hand, in rooms of the tool's own on the game's machine and spine.
        GameSeam seam(rig.game);
        Rooms rooms(m, seam.spine(), seam.menus, rig.services(), [] { return NoQuit(); });
        if (m.Credits == 0) m.Credits = 1;
        m.LineText = "9-10-12";
        rig.Run(rooms.evaluation.EvaluateSpin());
        if (m.Credits == 0) m.Credits = 1;
        m.LineText = "3-9-3";  // a seven on the pay line in the Mania period: the lamp wheel
        rig.Run(rooms.evaluation.EvaluateSpin());
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const int rate = rig.sound.Rate(), channels = rig.sound.Channels();
    rig.sound.Close();

    const bool ok = WriteFloatWav(raw, wav, rate, channels);
    std::error_code ec;
    fs::remove(raw, ec);
    if (!ok) {
        std::fprintf(stderr, "record-play: cannot write %s\n", wav.c_str());
        return 1;
    }
    std::printf("%s: %d spins at speed %d%s, %.1f s\n", wav.c_str(), spins, speed,
                jackpot ? " and a jackpot" : "", static_cast<double>(rig.clock.NowNs()) / 1e9);
    return 0;
}
