// The real sound device on SDL2_mixer, mixing on SDL's dummy audio driver: overlapping copies,
// a repeating cue and its stop, cues that cannot load, and a device that cannot open.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/SdlSoundDevice.h"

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

// A 16-bit mono PCM WAV file of a square wave lasting ms milliseconds.
void WriteWav(const fs::path& path, int ms, int rate = 22050) {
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
    tag("RIFF");
    u32(36 + frames * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) u16((i / 25) % 2 ? 0x2000 : 0xE000);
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

}  // namespace
}  // namespace tumblor
