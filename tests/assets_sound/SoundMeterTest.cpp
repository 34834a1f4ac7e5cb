// sound-meter as the test suite uses it: it passes what is within bounds and fails, saying why,
// on a sample at full scale in a recorded mix and on a cue whose loudness leaves the game's range.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A 16-bit mono WAV file at 44.1 kHz.
void WriteWav(const fs::path& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto u32 = [&](std::uint32_t v) {
        // WAV numbers are stored low byte first, so 44100 (0xAC44) goes out as 44 AC 00 00
        // whatever the byte order of the machine.
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v));
        out.put(static_cast<char>(v >> 8));
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of the fmt chunk and 8
    // of the data header make 36. One second of sound has 88200 data bytes, so 88236 is written.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    // Bytes per second must agree with the fields around it: 44100 samples of 2 bytes each.
    u32(88200);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
}

// A second of a 1 kHz tone of the peak given.
std::vector<std::int16_t> Tone(double peak) {
    std::vector<std::int16_t> s(44100);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::int16_t>(
            std::lround(peak * 32767 * std::sin(2 * 3.14159265358979 * 1000 * i / 44100.0)));
    return s;
}

struct Outcome {
    int status;
    std::string output;
};

// Runs the tool through the shell and collects its output, with the error stream merged in so that
// failure messages can be searched too. The status is the tool's exit code, or -1 if the pipe
// could not be opened or the process did not exit normally.
Outcome Meter(const std::string& args) {
    const std::string command = std::string("\"") + TUMBLOR_SOUND_METER + "\" " + args + " 2>&1";
    FILE* p = popen(command.c_str(), "r");
    Outcome r{-1, {}};
    if (!p) return r;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), p)) r.output += buffer.data();
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

class SoundMeter : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folders.
        // Ids get reused, so leftovers are removed first.
        dir = fs::path(testing::TempDir()) /
              ("tumblor-meter-" + std::to_string(static_cast<long>(::getpid())));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(SoundMeter, AMixWithASampleAtFullScaleFailsAndOneBelowPasses) {
    std::vector<std::int16_t> clean = Tone(0.5);
    std::vector<std::int16_t> clipped = clean;
    // The tone peaks at about 16384, half of full scale, so these two samples, one at each end of
    // the 16-bit range, are the only ones the meter can count.
    clipped[20000] = 32767;
    clipped[30000] = -32768;
    WriteWav(dir / "clean.wav", clean);
    WriteWav(dir / "clipped.wav", clipped);

    const Outcome good = Meter("--mix --check \"" + (dir / "clean.wav").string() + "\"");
    EXPECT_EQ(good.status, 0) << good.output;
    EXPECT_NE(good.output.find("clean.wav"), std::string::npos) << good.output;

    const Outcome bad = Meter("--mix --check \"" + (dir / "clipped.wav").string() + "\"");
    EXPECT_EQ(bad.status, 1) << bad.output;
    EXPECT_NE(bad.output.find("FAIL: clipped.wav: 2 samples at full scale"), std::string::npos)
        << bad.output;
}

TEST_F(SoundMeter, TheGamesCuesPassAndACueOutOfTheLoudnessRangeFails) {
    const fs::path cues = dir / "Sfx";
    // Works on a copy because Door.wav is overwritten below, and the game's own cues must stay as
    // they are.
    fs::copy(TUMBLOR_SFX_DIR, cues);
    const Outcome good = Meter("--check \"" + cues.string() + "\"");
    // The untouched set has to pass first, so that the later failure can be put down to the
    // replaced cue.
    EXPECT_EQ(good.status, 0) << good.output;

    // A door that slams 20 dB too softly.
    WriteWav(cues / "Door.wav", Tone(0.02));
    const Outcome bad = Meter("--check \"" + cues.string() + "\"");
    EXPECT_EQ(bad.status, 1) << bad.output;
    EXPECT_NE(bad.output.find("FAIL: Door.wav: loudness"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("outside the range"), std::string::npos) << bad.output;
}

}  // namespace
