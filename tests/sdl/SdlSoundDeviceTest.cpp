// The real sound device on SDL2_mixer, mixing on SDL's dummy audio driver: overlapping copies,
// a repeating cue and its stop, cues that cannot load, and a device that cannot open; each cue
// held once in the mix's format, with takes; a device at rest, whose audio thread does not run,
// woken by every call and closed while it rests; and on SDL's disk driver, which records the real
// output: a mix that never reaches full scale, and the volume turned while a cue plays.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/NullSound.h"
#include "platform/sdl/SdlSoundDevice.h"
#include "tests/fakes/RecordingSound.h"

namespace tumblor {
namespace {

namespace fs = std::filesystem;

// Some of the game's cue numbers.
enum : int {
    Click = 3,
    Coin = 4,
    Door = 6,
    Lever = 7,
    Mania = 8,
    Pay = 10,
    Pick = 11,
    Tick = 14,
    WhlRun = 15,
    Wrong = 18
};

// A 16-bit mono PCM WAV file of a square wave lasting ms milliseconds, of the height given (full
// scale 0x8000), with a cue point at each of the takes' first frames.
void WriteWav(const fs::path& path, int ms, int rate = 22050, std::uint16_t height = 0x2000,
              const std::vector<std::uint32_t>& takes = {}) {
    const std::uint32_t frames =
        static_cast<std::uint32_t>(rate) * static_cast<std::uint32_t>(ms) / 1000;
    std::vector<char> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v));
        out.push_back(static_cast<char>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    const auto cueBytes = takes.empty() ? 0u : static_cast<std::uint32_t>(12 + 24 * takes.size());
    tag("RIFF");
    u32(36 + cueBytes + frames * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    if (!takes.empty()) {
        tag("cue ");
        u32(cueBytes - 8);
        u32(static_cast<std::uint32_t>(takes.size()));
        for (std::size_t k = 0; k < takes.size(); ++k) {
            u32(static_cast<std::uint32_t>(k + 1));
            u32(takes[k]);
            tag("data");
            u32(0);
            u32(0);
            u32(takes[k]);
        }
    }
    tag("data");
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        u16((i / 25) % 2 ? height : static_cast<std::uint16_t>(0x10000 - height));
    std::ofstream(path, std::ios::binary)
        .write(out.data(), static_cast<std::streamsize>(out.size()));
}

// Wait (on real time, generously) until the mixer has got somewhere.
bool WaitUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class SdlSound : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/tumblor-sound-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(device.Open(), 0) << SDL_GetError();
    }
    void TearDown() override {
        device.Close();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    std::string Wav(const std::string& name, int ms) {
        const fs::path p = dir / name;
        WriteWav(p, ms);
        return p.string();
    }

    fs::path dir;
    SdlSoundDevice device;
};

TEST_F(SdlSound, CuePlayedAgainWhileSoundingOverlapsTheFirstCopy) {
    device.Load(Pay, Wav("Pay.wav", 4000));
    ASSERT_TRUE(device.Loaded(Pay));
    device.Play(Pay);
    device.Play(Pay);
    EXPECT_EQ(device.CopiesSounding(Pay), 2);
    EXPECT_TRUE(Mix_Playing(SdlSoundDevice::FirstChannel(Pay)));
    EXPECT_TRUE(Mix_Playing(SdlSoundDevice::FirstChannel(Pay) + 1));
    // Past 25 copies the oldest restarts: still 25 sounding, and no other cue's channel taken.
    for (int i = 0; i < 30; ++i) device.Play(Pay);
    EXPECT_EQ(device.CopiesSounding(Pay), SdlSoundDevice::kCopies);
    EXPECT_EQ(device.CopiesSounding(Pay + 1), 0);
    EXPECT_EQ(device.CopiesSounding(Pay - 1), 0);
}

TEST_F(SdlSound, RepeatingCueOutlastsACopyPlayedOnceAndStopsWhenTold) {
    device.Load(WhlRun, Wav("WhlRun.wav", 40));
    device.Play(WhlRun);
    device.PlayLoop(WhlRun);
    const int loop = device.LoopChannel(WhlRun);
    ASSERT_GE(loop, SdlSoundDevice::FirstChannel(WhlRun));
    EXPECT_EQ(device.CopiesSounding(WhlRun), 2);
    // The copy played once comes to its end; the repeating one goes on.
    ASSERT_TRUE(WaitUntil([&] { return device.CopiesSounding(WhlRun) == 1; }));
    EXPECT_TRUE(Mix_Playing(loop));
    // Plays of the same cue leave the repeating copy alone.
    for (int i = 0; i < 30; ++i) device.Play(WhlRun);
    EXPECT_TRUE(Mix_Playing(loop));
    EXPECT_EQ(device.LoopChannel(WhlRun), loop);
    device.StopLoop(WhlRun);
    ASSERT_TRUE(WaitUntil([&] { return device.CopiesSounding(WhlRun) == 0; }));
    EXPECT_EQ(device.LoopChannel(WhlRun), -1);
}

TEST_F(SdlSound, SecondStartOfARepeatingCueLeavesOnlyOneCopyToStop) {
    device.Load(WhlRun, Wav("WhlRun.wav", 40));
    device.PlayLoop(WhlRun);
    device.PlayLoop(WhlRun);
    EXPECT_EQ(device.CopiesSounding(WhlRun), 1);
    device.StopLoop(WhlRun);
    EXPECT_EQ(device.CopiesSounding(WhlRun), 0);
}

TEST_F(SdlSound, CueThatCannotLoadStaysSilentAndTheOthersPlay) {
    // A missing file, a file that is not a WAV, and a good WAV padded past the size limit.
    device.Load(Coin, (dir / "Coin.wav").string());
    const fs::path junk = dir / "Door.wav";
    std::ofstream(junk) << "this is not a sound";
    device.Load(Door, junk.string());
    const std::string big = Wav("Mania.wav", 50);
    fs::resize_file(big, SdlSoundDevice::kMaxFileBytes + 1);
    device.Load(Mania, big);
    device.Load(Click, dir.string());  // a folder
    device.Load(Tick, Wav("Tick.wav", 2000));

    for (const int cue : {Coin, Door, Mania, Click}) {
        SCOPED_TRACE(cue);
        EXPECT_FALSE(device.Loaded(cue));
        device.Play(cue);
        device.PlayLoop(cue);
        EXPECT_EQ(device.CopiesSounding(cue), 0);
        device.StopLoop(cue);
    }
    // Numbers outside the table are ignored.
    for (const int cue : {-1, SdlSoundDevice::kCues, 1000}) {
        device.Load(cue, Wav("x.wav", 10));
        device.Play(cue);
        device.PlayLoop(cue);
        device.StopLoop(cue);
    }
    device.Play(Tick);
    EXPECT_EQ(device.CopiesSounding(Tick), 1);
}

TEST_F(SdlSound, LoadingAgainReplacesTheCue) {
    const std::string good = Wav("Pick.wav", 2000);
    device.Load(Pick, good);
    ASSERT_TRUE(device.Loaded(Pick));
    device.Load(Pick, (dir / "gone.wav").string());
    EXPECT_FALSE(device.Loaded(Pick));
    device.Play(Pick);
    EXPECT_EQ(device.CopiesSounding(Pick), 0);
}

TEST(SdlSoundOpen, DeviceThatCannotOpenReportsAFailureCodeAndStaysSilent) {
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    SdlSoundDevice device;
    EXPECT_GT(device.Open(), 0);
    EXPECT_FALSE(device.IsOpen());
    device.Load(Wrong, "/nowhere/Wrong.wav");
    device.Play(Wrong);
    device.PlayLoop(WhlRun);
    device.StopLoop(WhlRun);
    device.Close();
    EXPECT_FALSE(device.Loaded(Wrong));

    // A failure leaves nothing behind: with a driver that works the device opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSoundDevice second;
    EXPECT_EQ(second.Open(), 0) << SDL_GetError();
    second.Close();
}

TEST(SdlSoundOpen, DeviceOpensAgainAfterClosingWithItsCuesEmpty) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char name[] = "/tmp/tumblor-sound-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const fs::path wav = fs::path(name) / "Lever.wav";
    WriteWav(wav, 100);
    SdlSoundDevice device;
    ASSERT_EQ(device.Open(), 0);
    device.Load(Lever, wav.string());
    EXPECT_TRUE(device.Loaded(Lever));
    device.Close();
    EXPECT_FALSE(device.Loaded(Lever));
    ASSERT_EQ(device.Open(), 0);
    EXPECT_FALSE(device.Loaded(Lever));
    device.Load(Lever, wav.string());
    device.Play(Lever);
    EXPECT_EQ(device.CopiesSounding(Lever), 1);
    device.Close();
    fs::remove_all(name);
}

TEST_F(SdlSound, MixesInFloatAndHoldsEachCueOnceWhateverItsCopies) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    EXPECT_EQ(format, AUDIO_F32SYS);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(device.Rate(), rate);
    // One second at 22050 Hz is held once, as one second of the mix's own samples.
    device.Load(Pay, Wav("Pay.wav", 1000));
    ASSERT_TRUE(device.Loaded(Pay));
    EXPECT_EQ(device.SampleBytes(Pay), static_cast<std::size_t>(rate) * sizeof(float));
    EXPECT_EQ(device.Takes(Pay), 1);
    const std::uint8_t* held = device.Samples(Pay);
    for (int i = 0; i < SdlSoundDevice::kCopies; ++i) device.Play(Pay);
    EXPECT_EQ(device.CopiesSounding(Pay), SdlSoundDevice::kCopies);
    for (int i = 0; i < SdlSoundDevice::kCopies; ++i)
        EXPECT_EQ(device.PlayingFrom(SdlSoundDevice::FirstChannel(Pay) + i), held) << i;
    EXPECT_EQ(device.Samples(Pay), held);
    EXPECT_EQ(device.SampleBytes(Pay), static_cast<std::size_t>(rate) * sizeof(float));
}

TEST_F(SdlSound, CopiesOfACueWithTakesPlayThemInChangingOrderNeverTheSameTwiceRunning) {
    const fs::path path = dir / "Pay.wav";
    WriteWav(path, 400, 22050, 0x2000, {0, 2205, 4410, 6615});  // four takes of 100 ms
    device.Load(Pay, path.string());
    ASSERT_EQ(device.Takes(Pay), 4);
    const std::uint8_t* held = device.Samples(Pay);
    const std::size_t bytes = device.SampleBytes(Pay);
    std::vector<const std::uint8_t*> starts;
    for (int i = 0; i < 24; ++i) {
        device.Play(Pay);
        starts.push_back(device.PlayingFrom(SdlSoundDevice::FirstChannel(Pay) + i));
    }
    std::vector<const std::uint8_t*> seen;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        ASSERT_NE(starts[i], nullptr) << i;
        EXPECT_GE(starts[i], held) << "every take plays from the cue's one block";
        EXPECT_LT(starts[i], held + bytes);
        EXPECT_EQ((starts[i] - held) % static_cast<std::ptrdiff_t>(device.Rate() / 10 * 4), 0);
        if (i > 0) {
            EXPECT_NE(starts[i], starts[i - 1]) << i;
        }
        if (std::find(seen.begin(), seen.end(), starts[i]) == seen.end()) seen.push_back(starts[i]);
    }
    EXPECT_EQ(seen.size(), 4u) << "all four takes are heard";
}

// Every device takes the volume; the fake keeps what the game asked and when.
TEST(SoundVolume, EveryDeviceTakesTheWholeMixVolume) {
    NullSound none;
    testing::RecordingSound recording;
    std::int64_t now = 0;
    recording.now = [&now] { return now; };
    SdlSoundDevice closed;  // keeps the value until it opens
    for (const int v : {80, -5, 140, 0}) {
        ++now;
        none.SetVolume(v);
        recording.SetVolume(v);
        closed.SetVolume(v);
    }
    EXPECT_GT(none.Open(), 0);
    using V = testing::RecordingSound::VolumeCall;
    EXPECT_EQ(recording.volumes, (std::vector<V>{{1, 80}, {2, -5}, {3, 140}, {4, 0}}));
    EXPECT_EQ(recording.volume, 0);
    closed.SetVolume(-5);
    EXPECT_EQ(closed.Volume(), 0);
    closed.SetVolume(140);
    EXPECT_EQ(closed.Volume(), 100);
}

// The real output, recorded by SDL's disk driver into a file of float samples.
class SdlSoundRecorded : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/tumblor-sound-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        out = dir / "mix.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    }
    void TearDown() override {
        device.Close();
        unsetenv("SDL_DISKAUDIOFILE");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    std::size_t RecordedFrames() {
        std::error_code ec;
        const auto bytes = fs::file_size(out, ec);
        return ec ? 0 : static_cast<std::size_t>(bytes) / sizeof(float);
    }
    // Waits until the driver has written this much more (it writes in real time).
    bool RecordFor(int ms) {
        const std::size_t until = RecordedFrames() + static_cast<std::size_t>(device.Rate()) *
                                                         static_cast<std::size_t>(ms) / 1000;
        return WaitUntil([&] { return RecordedFrames() >= until; });
    }
    std::vector<float> Recording() {
        std::ifstream in(out, std::ios::binary);
        std::vector<float> s(RecordedFrames());
        in.read(reinterpret_cast<char*>(s.data()),
                static_cast<std::streamsize>(s.size() * sizeof(float)));
        return s;
    }
    static double Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
        double p = 0;
        for (std::size_t i = from; i < std::min(to, s.size()); ++i)
            p = std::max(p, static_cast<double>(std::fabs(s[i])));
        return p;
    }

    fs::path dir, out;
    SdlSoundDevice device;
};

TEST_F(SdlSoundRecorded, TwentyFiveLoudCopiesAtOnceNeverReachFullScale) {
    ASSERT_EQ(device.Open(), 0) << SDL_GetError();
    const fs::path wav = dir / "Pay.wav";
    WriteWav(wav, 300, 22050, 0x6000);  // a square wave at -2.5 dBFS
    device.Load(Pay, wav.string());
    ASSERT_TRUE(RecordFor(50));
    for (int i = 0; i < SdlSoundDevice::kCopies; ++i) device.Play(Pay);  // +25 dBFS mixed
    ASSERT_TRUE(RecordFor(400));
    device.Close();
    const std::vector<float> s = Recording();
    ASSERT_GT(s.size(), static_cast<std::size_t>(device.Rate()) * 4 / 10);
    EXPECT_LE(Peak(s, 0, s.size()), MixBus::kCeiling + 1e-6);
    EXPECT_GT(Peak(s, 0, s.size()), MixBus::kCeiling * 0.98) << "held down, not silenced";
}

TEST_F(SdlSoundRecorded, TheVolumeTurnsTheCueDownWhileItPlays) {
    device.SetVolume(100);
    ASSERT_EQ(device.Open(), 0) << SDL_GetError();
    const fs::path wav = dir / "Lever.wav";
    WriteWav(wav, 8000, 44100);  // at the mix's own rate, so its samples come out as they are
    device.Load(Lever, wav.string());
    device.Play(Lever);
    ASSERT_TRUE(RecordFor(300));
    const std::size_t turned = RecordedFrames();
    device.SetVolume(50);
    ASSERT_TRUE(RecordFor(300));
    device.Close();
    const std::vector<float> s = Recording();
    const double full = 0x2000 / 32768.0;
    const std::size_t tenth = static_cast<std::size_t>(device.Rate()) / 10;
    // Before the turn the cue is as loud as it was made; from a little after it, a quarter.
    EXPECT_NEAR(Peak(s, turned - 2 * tenth, turned - tenth), full, 1e-3);
    EXPECT_NEAR(Peak(s, s.size() - tenth, s.size()), full / 4, 1e-3);
}

TEST_F(SdlSoundRecorded, ADeviceAtRestWakesWithTheNextCueAndPlaysItWhole) {
    ASSERT_EQ(device.Open(), 0) << SDL_GetError();
    const fs::path wav = dir / "Pay.wav";
    WriteWav(wav, 200, 44100);  // at the mix's own rate, so its samples come out as they are
    device.Load(Pay, wav.string());
    device.Play(Pay);
    EXPECT_FALSE(device.Resting());
    // Once nothing has sounded for a while the device mixes nothing more.
    ASSERT_TRUE(WaitUntil([&] { return device.Resting(); }));
    const std::size_t rested = RecordedFrames();
    device.Play(Pay);
    EXPECT_FALSE(device.Resting());
    ASSERT_TRUE(RecordFor(400));
    device.Close();
    const std::vector<float> s = Recording();
    std::size_t first = s.size(), last = 0;
    for (std::size_t i = rested; i < s.size(); ++i)
        if (s[i] != 0.0f) {
            first = std::min(first, i);
            last = i;
        }
    ASSERT_LT(first, s.size()) << "the cue after the rest never sounded";
    // All of it, as loud as it was made, in one piece.
    const std::size_t ms = (last - first + 1) * 1000 / static_cast<std::size_t>(device.Rate());
    EXPECT_NEAR(static_cast<double>(ms), 200.0, 2.0);
    EXPECT_NEAR(Peak(s, first, last + 1), 0x2000 / 32768.0, 1e-3);
}

// The processor time SDL's audio threads have had, in nanoseconds, as the kernel counts it;
// nothing when there is no such thread.
std::optional<std::uint64_t> AudioThreadTimeNs() {
    std::optional<std::uint64_t> total;
    std::error_code ec;
    for (const auto& task : fs::directory_iterator("/proc/self/task", ec)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.rfind("SDLAudio", 0) != 0) continue;
        std::uint64_t ns = 0;
        if (std::ifstream(task.path() / "schedstat") >> ns) total = total.value_or(0) + ns;
    }
    return total;
}

// Runs what may never come back (a lock held forever) on a thread of its own: whether it came
// back, within a generous wait. One that hangs ends the tests here rather than hold them up.
bool ComesBack(const std::function<void()>& call) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([call, done] {
        call();
        done->store(true);
    }).detach();
    if (WaitUntil([&] { return done->load(); })) return true;
    std::fprintf(stderr, "the call never came back: the sound device hangs\n");
    std::fflush(stderr);
    std::_Exit(1);
}

// The dummy driver's mix, watched: buffers mixed and whether one held sound.
class SdlSoundAtRest : public SdlSound {
  protected:
    void SetUp() override {
        SdlSound::SetUp();
        device.Load(Pay, Wav("Pay.wav", 60));
        device.SetMonitor(
            [this](const float* samples, std::size_t frames, int channels, std::uint64_t) {
                buffers.fetch_add(1);
                for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels); ++i)
                    if (samples[i] != 0.0f) heard.store(true);
            });
    }
    void TearDown() override {
        device.SetMonitor(nullptr);
        SdlSound::TearDown();
    }
    // Plays the cue, hears it and waits until the device has come to rest.
    void PlayAndRest() {
        heard.store(false);
        device.Play(Pay);
        ASSERT_TRUE(WaitUntil([&] { return heard.load(); })) << "the cue never sounded";
        ASSERT_TRUE(WaitUntil([&] { return device.Resting(); })) << "the device never rested";
    }
    std::atomic<int> buffers{0};
    std::atomic<bool> heard{false};
};

TEST_F(SdlSoundAtRest, ADeviceAtRestRunsNoThreadAndMixesNothing) {
    ASSERT_NO_FATAL_FAILURE(PlayAndRest());
    // The thread has mixed the cue, so it has its name by now.
    ASSERT_TRUE(AudioThreadTimeNs().has_value()) << "SDL's audio thread was not found";
    // Once the audio thread has finished the buffer it was on, it has no more time at all.
    std::uint64_t before = 0;
    ASSERT_TRUE(WaitUntil([&] {
        before = *AudioThreadTimeNs();
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        return *AudioThreadTimeNs() == before;
    })) << "SDL's audio thread never stopped running";
    const int mixed = buffers.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(*AudioThreadTimeNs(), before);
    EXPECT_EQ(buffers.load(), mixed);
    EXPECT_TRUE(device.Resting());
    EXPECT_EQ(device.CopiesSounding(Pay), 0);
}

// Every way into a resting device comes back and is done, and the device rests again after.
TEST_F(SdlSoundAtRest, EveryCallIntoARestingDeviceIsDoneAndTheDeviceRestsAgain) {
    const std::string lever = Wav("Lever.wav", 40);
    struct Case {
        const char* what;
        std::function<void()> call;
        bool wakes;   // the device mixes again
        bool sounds;  // and makes a sound of it
    };
    const std::vector<Case> cases = {
        {"a cue", [&] { device.Play(Pay); }, true, true},
        {"a repeating cue and its stop",
         [&] {
             device.PlayLoop(Pay);
             device.StopLoop(Pay);
         },
         true, false},
        {"the volume, which glides to its new value", [&] { device.SetVolume(40); }, true, false},
        {"a cue loaded again", [&] { device.Load(Pay, lever); }, false, false},
        {"a cue from another thread", [&] { std::thread([&] { device.Play(Pay); }).join(); }, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(PlayAndRest());
        const int mixed = buffers.load();
        heard.store(false);
        ASSERT_TRUE(ComesBack(c.call));
        if (c.wakes) {
            EXPECT_FALSE(device.Resting());
            EXPECT_TRUE(WaitUntil([&] { return buffers.load() > mixed; })) << "it never woke";
        }
        if (c.sounds) {
            EXPECT_TRUE(WaitUntil([&] { return heard.load(); })) << "never sounded";
        }
        EXPECT_TRUE(WaitUntil([&] { return device.Resting(); })) << "it never rested again";
    }
    EXPECT_EQ(device.Volume(), 40);
    EXPECT_EQ(device.Takes(Pay), 1);
    ASSERT_NO_FATAL_FAILURE(PlayAndRest());  // the cue loaded again sounds
}

TEST_F(SdlSoundAtRest, QuittingWhileAtRestEndsAndTheDeviceOpensAgain) {
    ASSERT_NO_FATAL_FAILURE(PlayAndRest());
    ASSERT_TRUE(ComesBack([&] { device.Close(); }));
    EXPECT_FALSE(device.IsOpen());
    EXPECT_FALSE(device.Resting());
    ASSERT_EQ(device.Open(), 0) << SDL_GetError();
    device.Load(Pay, Wav("Pay.wav", 60));
    ASSERT_NO_FATAL_FAILURE(PlayAndRest());
}

// Through ALSA a rest lets the card run dry, and ALSA would say so at every cue after it.
TEST(SdlSoundAlsa, AlsaReportsItsErrorsAsEverButNotTheCardRunningDryAfterARest) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "null", 1);  // ALSA's own device that plays to nowhere
    SdlSoundDevice device;
    const int opened = device.Open();
    unsetenv("AUDIODEV");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (opened != 0) GTEST_SKIP() << "no ALSA here";
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(alsa, nullptr);
    using Report = void (*)(const char*, int, const char*, int, const char*, ...);
    auto* report = static_cast<Report*>(dlsym(alsa, "snd_lib_error"));
    ASSERT_NE(report, nullptr);
    const Report whileOpen = *report;
    ::testing::internal::CaptureStderr();
    whileOpen("pcm.c", 1, "snd_pcm_recover", 0, "%s occurred", "underrun");
    whileOpen("pcm.c", 2, "snd_pcm_open_noupdate", 2, "Unknown PCM %s", "nowhere");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ALSA lib pcm.c:2:(snd_pcm_open_noupdate) Unknown PCM nowhere: No such file or "
              "directory\n");
    device.Close();
    EXPECT_NE(*report, whileOpen) << "ALSA's own report is not back";
    dlclose(alsa);
}

}  // namespace
}  // namespace tumblor

namespace tumblor {
namespace {

// The game's clock for timed calls: the steady clock, in nanoseconds from the device's start.
class SteadyClock : public Clock {
  public:
    std::int64_t NowNs() override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now() - start_)
            .count();
    }
    double SecondsSinceMidnight() override { return 0; }
    std::uint32_t Ticks() override { return 0; }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The dummy driver's mix kept to the steady clock as a sound card keeps it (the driver itself
// takes its buffers a little sooner or later), watched frame by frame on the device's own frame
// clock.
class SdlSoundTimed : public SdlSound {
  protected:
    void SetUp() override {
        SdlSound::SetUp();
        device.SetClock(clock);
        device.SetMonitor(
            [this](const float* samples, std::size_t frames, int channels, std::uint64_t first) {
                {
                    std::lock_guard<std::mutex> lock(heard);
                    if (mixed.size() < first) mixed.resize(first, 0.0f);  // a rest: silence
                    mixed.resize(first);
                    mixed.insert(mixed.end(), samples,
                                 samples + frames * static_cast<std::size_t>(channels));
                }
                if (!paced) paced = std::chrono::steady_clock::now();
                std::this_thread::sleep_until(
                    *paced + std::chrono::nanoseconds(static_cast<std::int64_t>(
                                 static_cast<double>(mixed.size()) * 1e9 / device.Rate())));
            });
    }
    void TearDown() override {
        device.SetMonitor(nullptr);
        SdlSound::TearDown();
    }
    // The first frame at or after from where the mix is not silent.
    std::size_t Onset(std::size_t from) {
        std::lock_guard<std::mutex> lock(heard);
        for (std::size_t i = from; i < mixed.size(); ++i)
            if (mixed[i] != 0.0f) return i;
        return mixed.size();
    }
    std::size_t Silence(std::size_t from) {
        std::lock_guard<std::mutex> lock(heard);
        for (std::size_t i = from; i < mixed.size(); ++i)
            if (mixed[i] == 0.0f && (i + 1 == mixed.size() || mixed[i + 1] == 0.0f)) return i;
        return mixed.size();
    }
    std::size_t Mixed() {
        std::lock_guard<std::mutex> lock(heard);
        return mixed.size();
    }
    std::size_t Frames(std::int64_t ns) const {
        return static_cast<std::size_t>(
            std::llround(static_cast<double>(ns) * device.Rate() / 1e9));
    }

    SteadyClock clock;
    std::mutex heard;
    std::vector<float> mixed;
    std::optional<std::chrono::steady_clock::time_point> paced;
};

TEST_F(SdlSoundTimed, TimedCallsStartAndStopTheirSoundsAtTheirMomentsToTheFrame) {
    constexpr std::int64_t kMs = 1'000'000;
    // 40 ms of a square wave that never rests on zero (so its start and end show to the frame).
    const fs::path wav = dir / "Pay.wav";
    WriteWav(wav, 40, 44100);
    device.Load(Pay, wav.string());
    device.Load(WhlRun, wav.string());
    ASSERT_TRUE(WaitUntil([&] { return Mixed() > 0; }));
    // Handed all at once, ahead of their moments, as a frame of the game hands its cues.
    const std::int64_t now = clock.NowNs();
    device.Play(Pay, now + 20 * kMs);
    device.Play(Pay, now + 165 * kMs);
    device.PlayLoop(WhlRun, now + 300 * kMs);
    device.StopLoop(WhlRun, now + 437 * kMs);
    ASSERT_TRUE(WaitUntil([&] { return device.CopiesSounding(WhlRun) == 0 && Mixed() > 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(60));

    const std::size_t first = Onset(0);
    const std::size_t firstEnd = Silence(first);
    const std::size_t second = Onset(firstEnd);
    const std::size_t secondEnd = Silence(second);
    const std::size_t loop = Onset(secondEnd);
    const std::size_t loopEnd = Silence(loop);
    ASSERT_LT(loopEnd, Mixed()) << "every sound was mixed";
    EXPECT_EQ(firstEnd - first, Frames(40 * kMs));
    EXPECT_NEAR(static_cast<double>(second - first), static_cast<double>(Frames(145 * kMs)), 1.0);
    EXPECT_NEAR(static_cast<double>(loop - first), static_cast<double>(Frames(280 * kMs)), 1.0);
    // The repeating copy ran from its start to its stop, 137 ms, over three and a bit passes.
    EXPECT_NEAR(static_cast<double>(loopEnd - loop), static_cast<double>(Frames(137 * kMs)), 1.0);
}

TEST_F(SdlSoundTimed, AMomentLongPastPlaysAtOnceAndUntimedCallsKeepTheirChannels) {
    device.Load(Pay, Wav("Pay.wav", 60));
    ASSERT_TRUE(WaitUntil([&] { return Mixed() > 0; }));
    device.Play(Pay, clock.NowNs() - 5'000'000'000);
    EXPECT_EQ(device.CopiesSounding(Pay), 1);
    const std::size_t from = Mixed();
    ASSERT_TRUE(WaitUntil([&] { return Onset(from) < Mixed(); })) << "it never sounded";
    ASSERT_TRUE(WaitUntil([&] { return device.CopiesSounding(Pay) == 0; }));
    device.Play(Pay);
    EXPECT_TRUE(Mix_Playing(SdlSoundDevice::FirstChannel(Pay) + 1));
}

}  // namespace
}  // namespace tumblor
