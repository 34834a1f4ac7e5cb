// The last stage of the mix: the player's volume and the limiter that keeps every sample under
// -1 dBFS, and leaves a mix that stays under it exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/MixBus.h"

namespace tumblor {
namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// A mix of the kind the game makes: decaying knocks and a tone, scaled to the peak given.
std::vector<float> Knocks(std::size_t frames, double peak, std::uint32_t seed = 1) {
    std::vector<float> s(frames, 0.f);
    std::uint32_t r = seed;
    auto next = [&r] {
        r = r * 1664525u + 1013904223u;
        return static_cast<double>(r >> 8) / 16777216.0;
    };
    for (std::size_t at = 0; at < frames; at += 1500 + static_cast<std::size_t>(next() * 3000)) {
        const double f = 200 + 3000 * next();
        for (std::size_t i = 0; at + i < frames && i < 4000; ++i)
            s[at + i] += static_cast<float>(std::exp(-static_cast<double>(i) / 600.0) *
                                            std::sin(2 * kPi * f * static_cast<double>(i) / kRate));
    }
    for (std::size_t i = 0; i < frames; ++i)
        s[i] += static_cast<float>(0.3 * std::sin(2 * kPi * 330 * static_cast<double>(i) / kRate));
    double p = 0;
    for (float v : s) p = std::max(p, static_cast<double>(std::fabs(v)));
    for (float& v : s) v = static_cast<float>(v * peak / p);
    return s;
}

// The bus's output for a whole signal, fed in buffers of 512 frames as the mixer does.
std::vector<float> Through(MixBus& bus, std::vector<float> s, std::size_t channels = 1) {
    const std::size_t frames = s.size() / channels;
    for (std::size_t at = 0; at < frames; at += 512)
        bus.Process(s.data() + at * channels, std::min<std::size_t>(512, frames - at));
    return s;
}

double Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    double p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i)
        p = std::max(p, static_cast<double>(std::fabs(s[i])));
    return p;
}

TEST(MixBus, AMixUnderTheCeilingComesOutExactlyAsItWentInAMomentLater) {
    for (const int channels : {1, 2}) {
        MixBus bus(kRate, channels);
        const std::size_t delay = bus.LatencyFrames();
        EXPECT_EQ(delay, 66u) << "1.5 ms at 44.1 kHz";
        std::vector<float> in = Knocks(kRate * static_cast<std::size_t>(channels), 0.89);
        const std::vector<float> out = Through(bus, in, static_cast<std::size_t>(channels));
        const std::size_t lag = delay * static_cast<std::size_t>(channels);
        for (std::size_t i = 0; i < lag; ++i) ASSERT_EQ(out[i], 0.f) << i;
        for (std::size_t i = lag; i < in.size(); ++i) ASSERT_EQ(out[i], in[i - lag]) << i;
        EXPECT_FALSE(bus.Limiting());
    }
}

TEST(MixBus, NoSampleOfALoudMixGoesAboveMinusOneDbfs) {
    struct Case {
        const char* what;
        std::vector<float> in;
    };
    std::vector<float> square(kRate / 2);
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 ? 2.5f : -2.5f;
    std::vector<float> click(kRate / 4, 0.f);
    click[5000] = 8.f;  // one sample alone, far over
    click[5001] = -6.f;
    const Case cases[] = {
        {"knocks up to +10 dBFS", Knocks(kRate * 2, 3.2)},
        {"a square wave at +8 dBFS", square},
        {"a single sample at +18 dBFS", click},
    };
    for (const Case& c : cases) {
        MixBus bus(kRate, 1);
        const std::vector<float> out = Through(bus, c.in);
        EXPECT_LE(Peak(out), MixBus::kCeiling + 1e-6) << c.what;
        EXPECT_GT(Peak(out), MixBus::kCeiling * 0.98) << c.what << ": held down, not silenced";
    }
}

// The limiter touches only the moments that need it: after a loud burst the gain comes back,
// and what follows under the ceiling comes out untouched again.
TEST(MixBus, AfterALoudBurstTheMixPassesUntouchedAgain) {
    MixBus bus(kRate, 1);
    std::vector<float> in = Knocks(kRate * 2, 0.5, 7);
    for (std::size_t i = 0; i < 2000; ++i) in[1000 + i] *= 5.f;  // 45 ms far over the ceiling
    const std::vector<float> out = Through(bus, in);
    const std::size_t lag = bus.LatencyFrames();
    EXPECT_LE(Peak(out), MixBus::kCeiling + 1e-6);
    // Half a second on (six release times), every sample is its input again.
    for (std::size_t i = 3000 + kRate / 2; i < in.size(); ++i) ASSERT_EQ(out[i], in[i - lag]) << i;
}

TEST(MixBus, TheVolumeScalesTheWholeMixAndGlidesToANewValue) {
    struct Case {
        int volume;
        double gain;
    };
    const Case cases[] = {{100, 1.0}, {80, 0.64}, {50, 0.25}, {0, 0.0}, {-20, 0.0}, {130, 1.0}};
    for (const Case& c : cases) {
        MixBus bus(kRate, 1);
        bus.SetVolume(c.volume);
        EXPECT_EQ(bus.Volume(), std::clamp(c.volume, 0, 100));
        std::vector<float> in(kRate / 2, 0.5f);
        const std::vector<float> out = Through(bus, in);
        // 50 ms in (ten glide times), the gain is reached.
        EXPECT_NEAR(out.back(), 0.5 * c.gain, 1e-5) << c.volume;
    }

    // Turned down while the sound plays: it follows within milliseconds, with no step on the way.
    MixBus bus(kRate, 1);
    std::vector<float> in(kRate / 2);
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<float>(0.8 * std::sin(2 * kPi * 440 * static_cast<double>(i) / kRate));
    std::vector<float> first(in.begin(), in.begin() + kRate / 4);
    std::vector<float> second(in.begin() + kRate / 4, in.end());
    first = Through(bus, first);
    bus.SetVolume(50);
    second = Through(bus, second);
    EXPECT_NEAR(Peak(first, kRate / 8), 0.8, 1e-3);
    EXPECT_NEAR(Peak(second, kRate / 8), 0.2, 1e-3);
    double largestStep = 0;
    std::vector<float> all = first;
    all.insert(all.end(), second.begin(), second.end());
    for (std::size_t i = 1; i < all.size(); ++i)
        largestStep = std::max(largestStep, static_cast<double>(std::fabs(all[i] - all[i - 1])));
    EXPECT_LE(largestStep, 0.8 * 2 * kPi * 440 / kRate * 1.01) << "no faster than the tone itself";
}

}  // namespace
}  // namespace tumblor
