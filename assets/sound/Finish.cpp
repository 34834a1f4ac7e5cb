// Finishing a cue: fades, loudness levelling under a soft peak ceiling, 16-bit samples.
#include "assets/sound/Finish.h"

#include <algorithm>
#include <cmath>

#include "assets/sound/Meter.h"

namespace tumblor::sfx {

namespace {

constexpr double kFadeIn = 0.0005;
constexpr double kFadeOut = 0.008;

void Fade(std::vector<float>& s) {
    const auto in = static_cast<std::size_t>(kFadeIn * kRate);
    const auto out = static_cast<std::size_t>(kFadeOut * kRate);
    for (std::size_t i = 0; i < in && i < s.size(); ++i)
        s[i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < out && i < s.size(); ++i)
        s[s.size() - 1 - i] *=
            static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / out));
}

std::vector<float> Scaled(const std::vector<float>& s, double gain) {
    std::vector<float> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) out[i] = static_cast<float>(s[i] * gain);
    SoftLimit(out, kPeakKnee, kPeakCeiling);
    return out;
}

}  // namespace

std::vector<float> Level(std::vector<float> s, double lufs, bool loop) {
    if (!loop) Fade(s);
    const double first = meter::Loudness(s, kRate, loop);
    if (!std::isfinite(first)) return s;
    // The knee takes a little off the loudest moments; the gain makes up for it, a few rounds
    // from the unbent sound so it is bent only once.
    double gain = std::pow(10.0, (lufs - first) / 20.0);
    std::vector<float> out = Scaled(s, gain);
    for (int round = 0; round < 4; ++round) {
        const double now = meter::Loudness(out, kRate, loop);
        if (std::fabs(now - lufs) < 0.01) break;
        gain *= std::pow(10.0, (lufs - now) / 20.0);
        out = Scaled(s, gain);
    }
    return out;
}

Finished FinishCue(const Cue& cue) {
    Finished f;
    for (int take = 0; take < cue.takes; ++take) {
        Track track = cue.make(take);
        const std::vector<float> s = Level(track.Samples(), cue.lufs, cue.loop);
        if (take > 0) f.takeStarts.push_back(f.pcm.size());
        for (float v : s) {
            const long q = std::lround(static_cast<double>(v) * 32767.0);
            f.pcm.push_back(static_cast<std::int16_t>(std::clamp(q, -32767L, 32767L)));
        }
    }
    return f;
}

}  // namespace tumblor::sfx
