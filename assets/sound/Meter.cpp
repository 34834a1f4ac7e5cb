// The measurements of Meter.h: BS.1770 through libebur128, the spectrum through FFTW.
#include "assets/sound/Meter.h"

#include <ebur128.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tumblor::sfx::meter {

namespace {

// Measures sounds without changing them. The loudness, share and flatness measures first cut a
// sound to its sounding part, whose threshold comes from the peak; repeating sounds are measured
// whole, since their pauses belong to them. Each measurement makes its own libebur128 state or
// FFTW plan and releases it before returning, so calls share no running state here. Silence gives
// minus infinity where the result is a level in dB or LUFS, and 0 where it is a ratio.
constexpr double kTwoPiD = 6.283185307179586;
constexpr double kMinusInf = -std::numeric_limits<double>::infinity();

// Owns one libebur128 state, so that an early return releases it too. Copying is deleted because
// two owners would destroy the same state.
struct State {
    explicit State(unsigned channels, int rate, int mode)
        : st(ebur128_init(channels, static_cast<unsigned long>(rate), mode)) {}
    ~State() { ebur128_destroy(&st); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ebur128_state* st;
};

// IEC 61672 A-weighting as a linear gain (0 dB at 1 kHz).
double AWeight(double f) {
    // The result is a gain on amplitude, so a caller that weights power has to square it. At 0 Hz
    // it is 0.
    const double f2 = f * f;
    const double ra = 12194.0 * 12194.0 * f2 * f2 /
                      ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) *
                       (f2 + 12194.0 * 12194.0));
    return ra * 1.2589254117941673;  // +2.0 dB
}

}  // namespace

Span SoundingPart(const std::vector<float>& mono) {
    // With a peak of 0.5 the floor is 0.005: the samples 0, 0.001, 0.1, 0.5, 0.002 give the span
    // [2, 4). Quiet stretches between the two ends stay in.
    const double floor = Peak(mono) / 100.0;
    Span s;
    // For silence the floor is 0 and no magnitude lies below it, so without this return the whole
    // silent buffer would count as sounding.
    if (floor <= 0) return s;
    while (s.first < mono.size() && std::fabs(mono[s.first]) < floor) ++s.first;
    s.end = mono.size();
    while (s.end > s.first && std::fabs(mono[s.end - 1]) < floor) --s.end;
    return s;
}

double Loudness(const std::vector<float>& mono, int rate, bool loop) {
    std::vector<float> part;
    if (loop) {
        // Laying the turns end to end puts the seam inside the measured blocks and gives short
        // loops enough length for gating: a loop of 150 ms is measured as 600 ms.
        for (int turn = 0; turn < 4; ++turn) part.insert(part.end(), mono.begin(), mono.end());
    } else {
        const Span span = SoundingPart(mono);
        part.assign(mono.begin() + static_cast<std::ptrdiff_t>(span.first),
                    mono.begin() + static_cast<std::ptrdiff_t>(span.end));
    }
    if (part.empty()) return kMinusInf;
    const std::size_t blockFrames = static_cast<std::size_t>(rate) * 4 / 10;
    if (part.size() >= blockFrames) {
        // Gating drops blocks that are too quiet, so even a part that isn't empty can come out as
        // minus infinity. Level relies on that not being finite to leave such a sound as it is.
        State s(1, rate, EBUR128_MODE_I);
        ebur128_add_frames_float(s.st, part.data(), part.size());
        double out = kMinusInf;
        if (ebur128_loudness_global(s.st, &out) != EBUR128_SUCCESS) return kMinusInf;
        return out;
    }
    // Shorter than one block: one block as long as the sound. The window is given in whole
    // milliseconds, so the part is padded with silence in front to the next whole one.
    const std::size_t ms =
        (part.size() * 1000 + static_cast<std::size_t>(rate) - 1) / static_cast<std::size_t>(rate);
    // At 44100 Hz a part of 1000 samples lasts 22.7 ms, so ms is 23 and frames is 1014. The 14
    // zeros in front dilute the mean square, and the last term of the return adds the missing 0.06
    // dB.
    const std::size_t frames = ms * static_cast<std::size_t>(rate) / 1000;
    std::vector<float> padded(frames > part.size() ? frames - part.size() : 0, 0.f);
    padded.insert(padded.end(), part.begin(), part.end());
    State s(1, rate, EBUR128_MODE_M);  // its window holds 400 ms, more than the part
    ebur128_add_frames_float(s.st, padded.data(), padded.size());
    double out = kMinusInf;
    if (ebur128_loudness_window(s.st, static_cast<unsigned long>(ms), &out) != EBUR128_SUCCESS)
        return kMinusInf;
    // The padding is silence: put the mean square back over the sound's own length.
    return out +
           10.0 * std::log10(static_cast<double>(padded.size()) / static_cast<double>(part.size()));
}

ProgramLoudness Program(const std::vector<float>& interleaved, int channels, int rate) {
    ProgramLoudness p{kMinusInf, kMinusInf};
    if (channels <= 0) return p;
    // Whole frames only: samples left over at the end that don't fill every channel are not read.
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    State s(static_cast<unsigned>(channels), rate, EBUR128_MODE_I);
    const std::size_t hop = static_cast<std::size_t>(rate) / 10;  // 100 ms
    // Feeding 100 ms at a time allows a momentary reading after each hop, so the 400 ms windows
    // overlap by 300 ms. The last hop may be shorter.
    for (std::size_t at = 0; at < frames; at += hop) {
        const std::size_t n = std::min(hop, frames - at);
        ebur128_add_frames_float(s.st, interleaved.data() + at * static_cast<std::size_t>(channels),
                                 n);
        double m = kMinusInf;
        // Before 400 ms have gone in, the window is still partly empty and would read too low. At
        // 48000 Hz the first reading comes after the fourth hop, at 19200 frames; a shorter
        // recording keeps minus infinity as its maximum.
        if (at + n >= static_cast<std::size_t>(rate) * 4 / 10 &&
            ebur128_loudness_momentary(s.st, &m) == EBUR128_SUCCESS)
            p.maxMomentary = std::max(p.maxMomentary, m);
    }
    ebur128_loudness_global(s.st, &p.integrated);
    return p;
}

double Peak(const std::vector<float>& s) {
    double p = 0;
    for (float v : s) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

double Db(double amplitude) {
    // An amplitude of 0.5 gives -6.02 dB. Zero is caught before the logarithm.
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : kMinusInf;
}

std::size_t ClippedSamples(const std::vector<float>& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](float v) { return std::fabs(v) >= kFullScale; }));
}

double ShareAbove(const std::vector<float>& mono, int rate, double hz) {
    const Span span = SoundingPart(mono);
    if (span.Size() == 0) return 0.0;
    // The length goes up to the next power of two, which suits the FFT, and the rest stays zero:
    // 3000 samples become 4096.
    std::size_t n = 1;
    while (n < span.Size()) n *= 2;
    std::vector<double> in(n, 0.0);
    for (std::size_t i = 0; i < span.Size(); ++i) in[i] = mono[span.first + i];
    std::vector<fftw_complex> out(n / 2 + 1);
    // FFTW_ESTIMATE plans without writing to the arrays, so the input may be filled beforehand.
    // Other planning modes may overwrite it.
    fftw_plan plan =
        fftw_plan_dft_r2c_1d(static_cast<int>(n), in.data(), out.data(), FFTW_ESTIMATE);
    fftw_execute(plan);
    fftw_destroy_plan(plan);
    double above = 0, all = 0;
    // Bin 0 is the constant offset, which nobody hears, so it is left out. The bins are rate / n
    // apart, 11.7 Hz for 4096 points at 48000 Hz.
    for (std::size_t k = 1; k < out.size(); ++k) {
        const double f = static_cast<double>(k) * rate / static_cast<double>(n);
        const double w = AWeight(f);
        // Power is amplitude squared, so the weight goes in squared as well.
        const double e = (out[k][0] * out[k][0] + out[k][1] * out[k][1]) * w * w;
        all += e;
        if (f > hz) above += e;
    }
    return all > 0 ? above / all : 0.0;
}

double Flatness(const std::vector<float>& mono) {
    const Span span = SoundingPart(mono);
    if (span.Size() == 0) return 0.0;
    constexpr std::size_t kFrame = 2048, kHop = 1024;
    // Whole frames inside the sounding part; a part shorter than a frame is one frame of its own
    // length, padded after its window.
    const std::size_t length = std::min(kFrame, span.Size());
    std::vector<double> in(kFrame, 0.0);
    std::vector<fftw_complex> out(kFrame / 2 + 1);
    fftw_plan plan =
        fftw_plan_dft_r2c_1d(static_cast<int>(kFrame), in.data(), out.data(), FFTW_ESTIMATE);
    double sum = 0;
    int frames = 0;
    // A part of 5000 samples gives frames at 0, 1024 and 2048; one at 3072 would run past the end.
    // With a short part, length equals its size, so exactly one frame fits and the rest of the
    // buffer keeps its zeros.
    for (std::size_t at = span.first; at + length <= span.end; at += kHop) {
        for (std::size_t i = 0; i < length; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(kTwoPiD * static_cast<double>(i) /
                                                     static_cast<double>(length));
            in[i] = mono[at + i] * hann;
        }
        fftw_execute(plan);
        double logSum = 0, linSum = 0;
        for (std::size_t k = 1; k < out.size(); ++k) {
            // The tiny addend keeps the logarithm finite for a bin without energy.
            const double p = out[k][0] * out[k][0] + out[k][1] * out[k][1] + 1e-30;
            logSum += std::log(p);
            linSum += p;
        }
        const double n = static_cast<double>(out.size() - 1);
        // The exponential of the mean logarithm is the geometric mean. Two bins of power 1 and 4
        // would give 2 / 2.5 = 0.8; equal bins give 1.
        sum += std::exp(logSum / n) / (linSum / n);
        ++frames;
    }
    fftw_destroy_plan(plan);
    return frames ? sum / frames : 0.0;
}

Seam LoopSeam(const std::vector<float>& mono, int rate) {
    Seam seam{0, 0, 0};
    const std::size_t n = mono.size();
    if (n < 2) return seam;
    double sum = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const double d = static_cast<double>(mono[i]) - mono[i - 1];
        sum += d * d;
    }
    // n samples have n - 1 steps inside the loop. The step across the seam is left out, so it is
    // judged against the others only.
    const double step = std::sqrt(sum / static_cast<double>(n - 1));
    seam.jumpInSteps =
        step > 0 ? std::fabs(static_cast<double>(mono.front()) - mono.back()) / step : 0.0;
    // Energy of the window of w samples starting at p, round the loop.
    const std::size_t w =
        std::max<std::size_t>(1, std::min(n / 2, static_cast<std::size_t>(rate) / 10));
    // Running sums over two turns give the energy of a window from one subtraction. A window
    // starts before n and is at most n / 2 long, so it stays within the table even when it crosses
    // the seam.
    std::vector<double> prefix(2 * n + 1, 0.0);
    for (std::size_t i = 0; i < 2 * n; ++i)
        prefix[i + 1] = prefix[i] + static_cast<double>(mono[i % n]) * mono[i % n];
    auto energy = [&](std::size_t p) { return prefix[p + w] - prefix[p]; };
    auto change = [&](std::size_t at) {  // after against before the sample at
        // n is added before w is taken away because the indices are unsigned. With n = 10, w = 5
        // and at = 0, after covers samples 0 to 4 and before covers 5 to 9.
        const double after = energy(at % n), before = energy((at + n - w) % n);
        return after > 0 && before > 0 ? 10.0 * std::log10(after / before) : 0.0;
    };
    seam.levelDb = change(0);
    std::vector<double> others;
    // Starting 10 ms in keeps the seam itself out of the places it is compared with.
    for (std::size_t at = static_cast<std::size_t>(rate) / 100; at < n;
         at += std::max<std::size_t>(1, static_cast<std::size_t>(rate) / 100))
        others.push_back(std::fabs(change(at)));
    if (!others.empty()) {
        std::sort(others.begin(), others.end());
        // A one-second loop at 48000 Hz has 99 other places, so this takes index 89 of the sorted
        // list. These are magnitudes, while levelDb keeps its sign.
        seam.usualLevelDb = others[others.size() * 9 / 10];
    }
    return seam;
}

}  // namespace tumblor::sfx::meter
