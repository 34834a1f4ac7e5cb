// bench_sound_latency: how long a cue takes from Play() to its first samples leaving the mixer.
//
//   bench_sound_latency [plays] [plays from rest] [plays from a long rest]
//
// Runs the game's own sound device on SDL's dummy driver (or on the driver named by
// SDL_AUDIODRIVER), plays a short cue many times from silence, watches the finished mix (after
// the volume and the limiter, whose look-ahead delays every sound a little) for the first sample
// that is not silent, and prints the median and the spread of the time from Play() to that
// sample: the moment its buffer is mixed plus its place in the buffer. On a real sound card the
// card's own buffer comes on top of this. The plays from rest come after the device has gone
// quiet for good (nothing sounded for a while, so it mixes nothing until the next cue), at once
// (within a buffer of the rest's start, while the mixer may still be finishing its last silent
// buffer), and from a long rest (a tenth of a second and more into it, as most cues come).
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/SdlSoundDevice.h"

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

std::atomic<bool> armed{false};
std::atomic<std::int64_t> firstSoundNs{0};
std::atomic<std::int64_t> mixes{0};

std::atomic<int> rate{44100};

void Watch(const float* samples, std::size_t frames, int channels, std::uint64_t) {
    mixes.fetch_add(1);
    if (!armed.load()) return;
    const std::size_t n = frames * static_cast<std::size_t>(channels);
    for (std::size_t i = 0; i < n; ++i) {
        if (samples[i] != 0.0f) {
            const auto frame = static_cast<std::int64_t>(i / static_cast<std::size_t>(channels));
            firstSoundNs.store(NowNs() + frame * 1'000'000'000 / rate.load());
            armed.store(false);
            return;
        }
    }
}

// 30 ms of a square wave, loud from the first sample.
void WriteCue(const std::filesystem::path& path) {
    const int rate = 22050, frames = rate * 30 / 1000;
    std::vector<char> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v));
        out.push_back(static_cast<char>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    u32(36 + frames * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(frames * 2);
    for (int i = 0; i < frames; ++i) u16((i / 25) % 2 ? 0x3000 : 0xD000);
    std::ofstream(path, std::ios::binary)
        .write(out.data(), static_cast<std::streamsize>(out.size()));
}

bool WaitFor(auto done) {
    const auto giveUp = Clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (Clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

double Ms(std::int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const int plays = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int restPlays = argc > 2 ? std::max(0, std::atoi(argv[2])) : 20;
    const int longRestPlays = argc > 3 ? std::max(0, std::atoi(argv[3])) : 20;
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // keeps a driver the caller asked for

    char name[] = "/tmp/tumblor-latency-XXXXXX";
    if (!mkdtemp(name)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path folder(name), wav = folder / "Pay.wav";
    WriteCue(wav);

    tumblor::SdlSoundDevice device;
    if (const int code = device.Open(); code > 0) {
        std::fprintf(stderr, "the sound device did not open (code %d): %s\n", code, SDL_GetError());
        std::filesystem::remove_all(folder);
        return 1;
    }
    constexpr int cue = 10;
    device.Load(cue, wav.string());
    if (!device.Loaded(cue)) {
        std::fprintf(stderr, "the cue did not load: %s\n", Mix_GetError());
        return 1;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    const std::string driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?";
    rate.store(std::max(freq, 1));
    device.SetMonitor(Watch);

    std::vector<std::int64_t> delays, fromRest, fromLongRest;
    int lost = 0;
    for (int i = 0; i < plays + restPlays + longRestPlays; ++i) {
        // Start from silence: the last copy has ended and a silent buffer has gone out since.
        WaitFor([&] { return device.CopiesSounding(cue) == 0; });
        const std::int64_t after = mixes.load() + 2;
        WaitFor([&] { return mixes.load() >= after; });
        if (i >= plays) WaitFor([&] { return device.Resting(); });
        if (i >= plays + restPlays) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Start at a random point of the mixing period, as a press would.
        std::this_thread::sleep_for(std::chrono::microseconds(std::rand() % 12000));

        firstSoundNs.store(0);
        armed.store(true);
        const std::int64_t pressed = NowNs();
        device.Play(cue);
        if (!WaitFor([&] { return firstSoundNs.load() != 0; })) {
            armed.store(false);
            ++lost;
            continue;
        }
        (i < plays               ? delays
         : i < plays + restPlays ? fromRest
                                 : fromLongRest)
            .push_back(firstSoundNs.load() - pressed);
    }
    device.SetMonitor(nullptr);
    device.Close();
    std::filesystem::remove_all(folder);

    if (delays.empty()) {
        std::fprintf(stderr, "no play reached the mixer\n");
        return 1;
    }
    std::sort(delays.begin(), delays.end());
    auto at = [&](double q) {
        return delays[static_cast<size_t>(q * static_cast<double>(delays.size() - 1))];
    };
    std::printf(
        "driver %s, %d Hz, %d channels, buffer %d frames (%.1f ms), limiter look-ahead %.1f ms\n",
        driver.c_str(), freq, channels, tumblor::SdlSoundDevice::kBufferFrames,
        1000.0 * tumblor::SdlSoundDevice::kBufferFrames / std::max(freq, 1),
        1000.0 * tumblor::MixBus::kLookAheadSeconds);
    std::printf(
        "Play() to first mixed samples over %zu plays: median %.2f ms, 90%% %.2f ms, "
        "min %.2f ms, max %.2f ms%s\n",
        delays.size(), Ms(at(0.5)), Ms(at(0.9)), Ms(delays.front()), Ms(delays.back()),
        lost ? " (some plays never sounded)" : "");
    auto report = [](const char* what, std::vector<std::int64_t>& d) {
        if (d.empty()) return;
        std::sort(d.begin(), d.end());
        std::printf("%s over %zu plays: median %.2f ms, min %.2f ms, max %.2f ms\n", what, d.size(),
                    Ms(d[d.size() / 2]), Ms(d.front()), Ms(d.back()));
    };
    report("from rest", fromRest);
    report("from a long rest", fromLongRest);
    return 0;
}
