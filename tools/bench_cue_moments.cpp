// bench-cue-moments: when each cue of a game is heard, found in the recorded mix of the real
// window and the real sound device, against the moment the game's rules give it.
//
//   bench-cue-moments [--keep OUT.wav] [--untimed]   (under X: with DISPLAY set, e.g. Xvfb)
//
// The game runs in its own window (the Qt window, its frame presenter at the screen's refresh)
// on the real clock at Speed 50 with sound on at full volume, through the game's own sound
// device on SDL's disk driver. One coin goes into the slot, the lever is pulled for a spin that
// stops on the jackpot (the wheels' step counts are the only draws scripted), with its siren,
// win sounds, fifteen coins of payout and the Mania cue after the count-in, and then a coin is
// let go beside the slot. The disk driver writes its buffers as fast as it may; the device's
// monitor holds each buffer back until its time on the steady clock, as a sound card would take
// it, and notes each buffer's first frame on the device's frame clock, so the recording is laid
// out on that clock (the silence of a rest, which the driver never sees, put back in).
//
// Each cue's onset is then found in the recording by matching the cue's own samples (each take
// of a cue with takes) around where the game's moment puts it, the sounds found before it taken
// out; a repeating cue's stop is where its repeats end. The table gives, for every cue, the
// moment the rules give it after the lever press, the moment the game handed the device, and the
// moment it is heard after the press, one constant latency (the median over the cues) taken off.
// It fails when a cue is heard more than 1 ms from its moment or two coins of the payout are not
// 145 ms apart within 1 ms. --untimed hands the device every cue without its moment, to be played
// as soon as it can, as the game did before the device kept the moments: the same measurement
// of the other way.
#include <QApplication>
#include <QTimer>

#include <array>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Cues.h"
#include "base/Map.h"
#include "game/Game.h"
#include "platform/headless/MemorySettings.h"
#include "platform/headless/ScriptedRandom.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtFiles.h"
#include "platform/qt/QtWake.h"
#include "platform/qt/QtWindowing.h"
#include "platform/sdl/SdlSoundDevice.h"

using namespace tumblor;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMs = 1'000'000;

// The game's sound device, with every timed call the game makes noted.
class NotingSound : public SoundDevice {
  public:
    struct Call {
        int cue;
        int op;  // 0 once, 1 repeat, 2 stop
        std::int64_t atNs;
    };
    explicit NotingSound(SdlSoundDevice& device) : device_(device) {}
    std::vector<Call> calls;
    bool untimed = false;  // the moments noted, the device not told them

    void Attach(std::uintptr_t window) override { device_.Attach(window); }
    void SetClock(Clock& clock) override { device_.SetClock(clock); }
    int Open() override { return device_.Open(); }
    void Load(int cue, const std::string& path) override { device_.Load(cue, path); }
    using SoundDevice::Play;
    using SoundDevice::PlayLoop;
    using SoundDevice::StopLoop;
    void Play(int cue, std::int64_t atNs) override {
        calls.push_back({cue, 0, atNs});
        device_.Play(cue, untimed ? kSoonest : atNs);
    }
    void PlayLoop(int cue, std::int64_t atNs) override {
        calls.push_back({cue, 1, atNs});
        device_.PlayLoop(cue, untimed ? kSoonest : atNs);
    }
    void StopLoop(int cue, std::int64_t atNs) override {
        calls.push_back({cue, 2, atNs});
        device_.StopLoop(cue, untimed ? kSoonest : atNs);
    }
    void SetVolume(int volume) override { device_.SetVolume(volume); }
    void Close() override { device_.Close(); }

  private:
    SdlSoundDevice& device_;
};

// The step counts of a free spin from where the wheels stand that stops on a jackpot line.
std::array<int, 3> JackpotSteps(const Machine& m) {
    for (int a = 7; a <= 25; ++a)
        for (int b = 7; b <= 25; ++b)
            for (int c = 7; c <= 25; ++c) {
                const int s[3] = {(m.Stop[0] + a + 1) % 20, (m.Stop[1] + a + b + 2) % 20,
                                  (m.Stop[2] + a + b + c + 3) % 20};
                std::string line;
                for (int j = 0; j < 3; ++j)
                    line += (j ? "-" : "") + std::to_string(m.PayLineSymbol(j, s[j]));
                if (line == "9-10-12" || line == "9-9-12") return {a, b, c};
            }
    return {0, 0, 0};
}

// A cue as the device holds it: its samples and the first frame of each take.
struct Template {
    std::vector<float> samples;
    std::vector<std::size_t> takes;
};

struct Expected {
    std::string name;
    int cue;
    int op;
    std::int64_t specifiedNs;  // by the rules, on the game's clock
    std::int64_t handedNs = 0;
    double heardFrame = 0;
};

// Where a template (its first part) best matches the residual, within radius of expect.
struct Match {
    std::int64_t frame = 0;
    double score = -1;
    std::size_t take = 0;
    double gain = 0;
};

Match FindOnset(const std::vector<float>& res, const Template& t, std::int64_t expect,
                std::int64_t radius, std::size_t length) {
    Match best;
    for (std::size_t k = 0; k < t.takes.size(); ++k) {
        const std::size_t from = t.takes[k];
        const std::size_t to = k + 1 < t.takes.size() ? t.takes[k + 1] : t.samples.size();
        const std::size_t n = std::min(length, to - from);
        const float* tpl = t.samples.data() + from;
        double tt = 0;
        for (std::size_t i = 0; i < n; ++i) tt += double{tpl[i]} * tpl[i];
        for (std::int64_t lag = expect - radius; lag <= expect + radius; ++lag) {
            if (lag < 0 ||
                lag + static_cast<std::int64_t>(n) > static_cast<std::int64_t>(res.size()))
                continue;
            double dot = 0, rr = 0;
            const float* r = res.data() + lag;
            for (std::size_t i = 0; i < n; ++i) {
                dot += double{r[i]} * tpl[i];
                rr += double{r[i]} * r[i];
            }
            const double score = rr > 0 ? dot / std::sqrt(rr * tt) : 0;
            if (score > best.score) best = Match{lag, score, k, tt > 0 ? dot / tt : 0};
        }
    }
    return best;
}

// Takes the copy found out of the residual: from frame on, its take's samples (repeating until
// stop, for a repeating cue).
void Subtract(std::vector<float>& res, const Template& t, const Match& m, std::int64_t stop) {
    const std::size_t from = t.takes[m.take];
    const std::size_t to = m.take + 1 < t.takes.size() ? t.takes[m.take + 1] : t.samples.size();
    const auto length = static_cast<std::int64_t>(to - from);
    const std::int64_t end = stop >= 0 ? stop : m.frame + length;
    for (std::int64_t f = m.frame; f < end && f < static_cast<std::int64_t>(res.size()); ++f)
        res[static_cast<std::size_t>(f)] -= static_cast<float>(
            m.gain * t.samples[from + static_cast<std::size_t>((f - m.frame) % length)]);
}

// Where a repeating copy started at onset stops: the frame near expect after which the
// residual is best without it.
std::int64_t FindStop(const std::vector<float>& res, const Template& t, const Match& m,
                      std::int64_t expect, std::int64_t radius) {
    const std::size_t from = t.takes[m.take];
    const auto length = static_cast<std::int64_t>(t.samples.size() - from);
    const std::int64_t lo = expect - radius, hi = expect + radius;
    // err(S) = sum over [lo, hi) of (res - loop * [f < S])^2; from S to S + 1 it changes by
    // (res - loop)^2 - res^2 at frame S.
    double err = 0, bestErr = 0;
    std::int64_t best = lo;
    for (std::int64_t f = lo; f < hi; ++f) {
        const double r = res[static_cast<std::size_t>(f)];
        const double l =
            m.gain * t.samples[from + static_cast<std::size_t>((f - m.frame) % length)];
        err += (r - l) * (r - l) - r * r;
        if (err < bestErr) {
            bestErr = err;
            best = f + 1;
        }
    }
    return best;
}

int Run(int argc, char** argv) {
    std::optional<fs::path> keep;
    bool untimed = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc) keep = argv[++i];
        if (std::strcmp(argv[i], "--untimed") == 0) untimed = true;
    }
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    char dirName[] = "/tmp/tumblor-cues-XXXXXX";
    if (!mkdtemp(dirName)) return 1;
    const fs::path work = dirName;
    const fs::path raw = work / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);  // the monitor below paces it

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    qt::QtClock clock;
    qt::QtWake wake(clock);
    qt::QtFiles files;
    headless::ScriptedRandom random;  // the wheels' step counts scripted
    random.state = 2027;
    SdlSoundDevice device;
    NotingSound sound(device);
    sound.untimed = untimed;
    headless::MemorySettings settings;
    settings.Set("GameCfg", "Speed", "50");
    settings.Set("GameCfg", "Sound", "1");
    settings.Set("Options", "Volume", "100");

    // Each buffer's first frame on the device's frame clock, and each held back until its time.
    std::mutex noted;
    std::vector<std::uint64_t> firsts;
    std::optional<std::chrono::steady_clock::time_point> paced;
    std::uint64_t pacedFrom = 0;
    std::int64_t pacedGameNs = 0;  // the game's clock when the pacing began
    device.SetMonitor([&](const float*, std::size_t frames, int, std::uint64_t first) {
        {
            std::lock_guard<std::mutex> lock(noted);
            firsts.push_back(first);
        }
        if (!paced) {
            paced = std::chrono::steady_clock::now();
            pacedFrom = first;
            pacedGameNs = clock.NowNs();
        }
        const double ns = static_cast<double>(first + frames - pacedFrom) * 1e9 / device.Rate();
        std::this_thread::sleep_until(*paced +
                                      std::chrono::nanoseconds(static_cast<std::int64_t>(ns)));
    });

    qt::MainWindow window;
    qt::QtWindowing windowing(window, [&wake] { wake.Stop(); });
    frmTumblor game(
        Services{clock, wake, *window.Picture(), sound, settings, files, windowing, random},
        folder.string());
    wake.SetTarget([&game] { game.OnWake(); });
    window.SetPost([&game](const Event& e) { game.Post(e); });
    window.show();
    game.Start();

    // The script, one step at a time, each when the game has nothing left to do.
    const Machine& m = game.State();
    std::vector<std::function<void()>> steps;
    const int dropY = 240;
    std::int64_t letGoNs = 0;  // the moment the coin is let go
    steps.push_back([&] { game.Post(Event::Activate()); });
    steps.push_back([&] { game.Post(Event::KeyPress(Key::Coin)); });
    steps.push_back([&] {
        for (int s : JackpotSteps(m))
            random.script.push_back(headless::ScriptedRandom::ForSteps(s));
        game.Post(Event::MouseDown(1, place::kPressLever.x, place::kPressLever.y));
    });
    steps.push_back([&] {
        game.Post(Event::MouseDown(1, place::kPressPile.x, place::kPressPile.y));
        letGoNs = clock.NowNs();
        game.Post(Event::DragEnd(40, dropY, true));
    });
    // The cues as the device holds them, taken before anything closes it.
    std::vector<Template> templates(kCueCount);
    const auto keepCues = [&]() -> bool {
        if (!m.SoundAvailable || !device.Loaded(Pay)) {
            std::fprintf(stderr,
                         "bench-cue-moments: the sound device or the cues in %s/Sfx did not open\n",
                         folder.c_str());
            return false;
        }
        const auto width = static_cast<std::size_t>(device.Channels());
        for (int cue = 0; cue < kCueCount; ++cue) {
            const auto* s = reinterpret_cast<const float*>(device.Samples(cue));
            const std::size_t n = device.SampleBytes(cue) / sizeof(float) / width;
            for (std::size_t i = 0; i < n; ++i)
                templates[static_cast<size_t>(cue)].samples.push_back(s[i * width]);
            templates[static_cast<size_t>(cue)].takes = device.TakeFrames(cue);
        }
        return true;
    };
    bool kept = false;
    std::size_t next = 0;
    std::int64_t idleSince = -1;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (game.Busy()) {
            idleSince = -1;
            return;
        }
        if (idleSince < 0) idleSince = clock.NowNs();
        if (clock.NowNs() - idleSince < 600 * kMs) return;  // the last sounds ring out
        idleSince = -1;
        if (next < steps.size()) {
            steps[next++]();
        } else {
            poll.stop();
            kept = keepCues();
            device.SetMonitor(nullptr);
            app.quit();
        }
    });
    poll.start();
    app.exec();
    window.EndEvents();
    wake.Stop();

    if (!kept) return 1;
    const int rate = device.Rate();
    const auto width = static_cast<std::size_t>(device.Channels());
    device.Close();

    // The recording laid out on the device's frame clock.
    std::vector<float> recorded;
    {
        std::ifstream in(raw, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        recorded.resize(bytes.size() / sizeof(float));
        std::memcpy(recorded.data(), bytes.data(), recorded.size() * sizeof(float));
    }
    const std::size_t buffer = SdlSoundDevice::kBufferFrames * width;
    std::vector<float> mix;
    for (std::size_t b = 0; b < firsts.size() && (b + 1) * buffer <= recorded.size(); ++b) {
        const std::size_t at = static_cast<std::size_t>(firsts[b]);
        if (mix.size() < at) mix.resize(at, 0.0f);
        mix.resize(at);
        for (std::size_t i = 0; i < SdlSoundDevice::kBufferFrames; ++i)
            mix.push_back(recorded[b * buffer + i * width]);
    }
    if (keep) {
        std::ofstream out(*keep, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const auto bytes = static_cast<std::uint32_t>(mix.size() * 4);
        out.write("RIFF", 4);
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(3);
        u16(1);
        u32(static_cast<std::uint32_t>(rate));
        u32(static_cast<std::uint32_t>(rate * 4));
        u16(4);
        u16(32);
        out.write("data", 4);
        u32(bytes);
        out.write(reinterpret_cast<const char*>(mix.data()), bytes);
    }
    fs::remove_all(work);

    // The moments by the rules: after the coin key, the slot; after the press, the lever, the
    // wheels at Speed 50, the jackpot's win show and payout and the count-in of 100 coins; after
    // the drop, the fall of the coin two pixels a step.
    auto handed = [&](int cue, int op, std::size_t nth) -> std::int64_t {
        std::size_t seen = 0;
        for (const auto& c : sound.calls)
            if (c.cue == cue && c.op == op && seen++ == nth) return c.atNs;
        return -1;
    };
    const std::int64_t key = handed(Pick, 0, 0);
    const std::int64_t press = handed(Lever, 0, 0);
    const std::int64_t drop = handed(Pick, 0, 1);
    std::vector<Expected> cues;
    cues.push_back({"Pick (coin key)", Pick, 0, key});
    cues.push_back({"Pay (coin in the slot)", Pay, 0, key + (7 * 60 + 50) * kMs});
    cues.push_back({"Activate", Activate, 0, key + (7 * 60 + 50 + 205) * kMs});
    cues.push_back({"Lever", Lever, 0, press});
    std::int64_t at = press + (6 * 75 + 6 * 70) * kMs;
    cues.push_back({"WhlRun start", WhlRun, 1, at});
    std::vector<int> klonkSteps;
    {
        // From the moments the game handed: the phases' lengths give their step counts.
        std::int64_t from = at;
        for (int p = 0; p < 3; ++p) {
            const std::int64_t t = handed(klonk1 + p, 0, 0);
            const std::int64_t per =
                std::int64_t{30} * (std::int64_t{p} * 100 + 50 * 2000 + 1) * 10;
            klonkSteps.push_back(static_cast<int>((t - from + per / 2) / per));
            from += klonkSteps.back() * per;
        }
    }
    for (int p = 0; p < 3; ++p) {
        at += klonkSteps[static_cast<size_t>(p)] * std::int64_t{30} *
              (std::int64_t{p} * 100 + 50 * 2000 + 1) * 10;
        cues.push_back({"klonk" + std::to_string(p + 1), klonk1 + p, 0, at});
    }
    cues.push_back({"WhlRun stop", WhlRun, 2, at});
    at += 300 * kMs;
    cues.push_back({"Siren8", Siren8, 0, at});
    at += 8 * 8 * 49 * kMs;
    cues.push_back({"WinLow", WinLow, 0, at});
    at += (16 * 80 + 100) * kMs;
    cues.push_back({"WinHigh", WinHigh, 0, at});
    at += (14 * 80 + 150) * kMs;
    for (int coin = 0; coin < 15; ++coin) {
        at += (13 * 10 + 15) * kMs;
        cues.push_back({"Pay " + std::to_string(coin + 1), Pay, 0, at});
    }
    at += 1580 * kMs;
    cues.push_back({"Mania", Mania, 0, at});
    cues.push_back({"Pick (pile)", Pick, 0, drop});
    const std::int64_t falls = (263 - dropY + 1) / 2;
    cues.push_back({"Coin (beside the slot)", Coin, 0, letGoNs + falls * (50 * 1500 + 1) * 10});

    // The moments the game handed, in order per cue.
    {
        std::vector<std::size_t> counts(kCueCount * 3, 0);
        for (Expected& e : cues) {
            std::size_t& n = counts[static_cast<size_t>(e.cue * 3 + e.op)];
            e.handedNs = handed(e.cue, e.op, n++);
        }
    }

    // The onsets, in order, each found near where the first cue's onset and the game's
    // moments put it, the sounds found before it taken out of the residual.
    std::vector<float> residual = mix;
    std::int64_t firstOnset = 0;
    while (firstOnset < static_cast<std::int64_t>(residual.size()) &&
           std::fabs(residual[static_cast<size_t>(firstOnset)]) < 1e-7f)
        ++firstOnset;
    const double framesPerNs = rate / 1e9;
    const auto expectFrame = [&](std::int64_t ns) {
        return firstOnset +
               static_cast<std::int64_t>(std::llround(static_cast<double>(ns - key) * framesPerNs));
    };
    const std::int64_t radius = rate * 30 / 1000;
    // The first 40 ms of a cue are matched, or less when the next cue comes sooner.
    const auto lengthFor = [&](std::size_t i) {
        std::int64_t gap = 40 * kMs;
        for (const Expected& o : cues)
            if (o.handedNs > cues[i].handedNs) gap = std::min(gap, o.handedNs - cues[i].handedNs);
        gap = std::max(gap, 5 * kMs);
        return static_cast<std::size_t>(static_cast<double>(gap) * framesPerNs);
    };
    std::vector<std::size_t> order(cues.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return cues[a].handedNs < cues[b].handedNs;
    });
    Match whlRun;
    bool failed = false;
    for (std::size_t i : order) {
        Expected& e = cues[i];
        const Template& t = templates[static_cast<size_t>(e.cue)];
        if (e.op == 2) {
            e.heardFrame =
                static_cast<double>(FindStop(residual, t, whlRun, expectFrame(e.handedNs), radius));
            Subtract(residual, t, whlRun, static_cast<std::int64_t>(e.heardFrame));
            continue;
        }
        const Match found = FindOnset(residual, t, expectFrame(e.handedNs), radius, lengthFor(i));
        e.heardFrame = static_cast<double>(found.frame);
        if (e.op == 1) {
            whlRun = found;  // taken out at its stop
        } else {
            Subtract(residual, t, found, -1);
        }
        if (found.score < 0.9) {
            std::fprintf(stderr, "bench-cue-moments: %s found only weakly (%.3f)\n", e.name.c_str(),
                         found.score);
        }
    }
    // A frame's moment on the game's clock: when the paced driver takes the buffer it starts.
    const auto frameNs = [&](double frame) {
        return static_cast<double>(pacedGameNs) +
               (frame - static_cast<double>(pacedFrom)) / framesPerNs;
    };
    // One constant latency: the median of heard minus specified.
    std::vector<double> offsets;
    for (const Expected& e : cues)
        offsets.push_back(frameNs(e.heardFrame) - static_cast<double>(e.specifiedNs));
    std::vector<double> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    const double latency = sorted[sorted.size() / 2];

    std::printf("%-24s %14s %14s %14s %9s\n", "cue", "specified ms", "handed ms", "heard ms",
                "off ms");
    double worst = 0;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const Expected& e = cues[i];
        const double specified = static_cast<double>(e.specifiedNs - press) / 1e6;
        const double heard = (frameNs(e.heardFrame) - latency - static_cast<double>(press)) / 1e6;
        const double off = heard - specified;
        worst = std::max(worst, std::fabs(off));
        // The let-go's moment is read just before it goes in, a few microseconds before the game
        // takes it: the coin's fall is held to that within a tenth of a millisecond.
        const std::int64_t handedOff = e.handedNs - e.specifiedNs;
        const std::int64_t allowed = e.cue == Coin ? 100'000 : 0;
        if (std::fabs(off) > 1.0 || handedOff < 0 || handedOff > allowed) failed = true;
        std::printf("%-24s %14.3f %14.3f %14.3f %+9.3f\n", e.name.c_str(), specified,
                    static_cast<double>(e.handedNs - press) / 1e6, heard, off);
    }
    double payWorst = 0;
    const Expected* last = nullptr;
    for (const Expected& e : cues) {
        if (e.cue != Pay || e.specifiedNs < press) continue;
        if (last) {
            const double gap = (e.heardFrame - last->heardFrame) / framesPerNs / 1e6;
            payWorst = std::max(payWorst, std::fabs(gap - 145.0));
        }
        last = &e;
    }
    if (payWorst > 1.0) failed = true;
    std::printf(
        "\nconstant latency %.3f ms (from a cue's moment to the driver taking its first "
        "frame)\n",
        latency / 1e6);
    std::printf("worst cue %.3f ms from its moment; payout coins 145 ms apart within %.3f ms\n",
                worst, payWorst);
    std::printf("%s\n", failed ? "FAILED" : "every cue within 1 ms of its moment");
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    return Run(argc, argv);
}
