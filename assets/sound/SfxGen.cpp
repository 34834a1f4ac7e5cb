// tumblor-sfxgen: synthesises the game's 22 sound cues into the Sfx folder given on the command
// line. Every cue is levelled to the same loudness, kept below full scale, faded at its end
// (except the repeating wheel run) and written as 16-bit mono PCM. The numbers come from fixed
// seeds, so every build writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/sound/Cues.h"
#include "assets/sound/Wav.h"

namespace tumblor::sfx {
namespace {

constexpr double kPeakCeiling = 0.891;  // -1 dBFS
constexpr double kLoudness = 0.32;      // about -10 dBFS: RMS of a cue's loudest 100 ms
constexpr double kFadeIn = 0.0005;
constexpr double kFadeOut = 0.008;

double Peak(const std::vector<float>& s) {
    double p = 0;
    for (float v : s) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

// RMS of the loudest 100 ms window: roughly how loud a cue sounds at its strongest moment (the
// ear sums a sound over about that long, so a cue shorter than the window counts as quieter).
double LoudestRms(const std::vector<float>& s) {
    const std::size_t w = kRate / 10;
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= w) sum -= static_cast<double>(s[i - w]) * s[i - w];
        best = std::max(best, sum);
    }
    return std::sqrt(std::max(0.0, best) / static_cast<double>(w));
}

std::vector<std::int16_t> Finish(const Cue& cue, Track track) {
    auto& s = track.Samples();
    double peak = Peak(s);
    if (peak <= 0) return std::vector<std::int16_t>(s.size(), 0);
    if (cue.drive > 0) {  // gentle saturation: rounds off the sharpest peaks of short clicks
        const double norm = std::tanh(cue.drive);
        for (float& v : s) v = static_cast<float>(std::tanh(cue.drive * v / peak) / norm);
    }
    if (!cue.loop) {
        const auto in = static_cast<std::size_t>(kFadeIn * kRate);
        const auto out = static_cast<std::size_t>(kFadeOut * kRate);
        for (std::size_t i = 0; i < in && i < s.size(); ++i)
            s[i] *= static_cast<float>(static_cast<double>(i) / in);
        for (std::size_t i = 0; i < out && i < s.size(); ++i)
            s[s.size() - 1 - i] *=
                static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / out));
    }
    const double loudness = kLoudness * std::pow(10.0, cue.trimDb / 20.0);
    const double gain = std::min(kPeakCeiling / Peak(s), loudness / LoudestRms(s));
    std::vector<std::int16_t> pcm(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        long v = std::lround(s[i] * gain * 32767.0);
        pcm[i] = static_cast<std::int16_t>(std::clamp(v, -32767L, 32767L));
    }
    return pcm;
}

}  // namespace
}  // namespace tumblor::sfx

int main(int argc, char** argv) {
    using namespace tumblor::sfx;
    if (argc != 2) {
        std::fprintf(stderr, "usage: tumblor-sfxgen SFX-FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int failures = 0;
    for (const Cue& cue : AllCues()) {
        const auto path = (folder / cue.file).string();
        if (!WriteFile(path, EncodeWav(Finish(cue, cue.make()), kRate))) {
            std::fprintf(stderr, "tumblor-sfxgen: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
