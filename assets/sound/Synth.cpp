// The synthesiser's sound sources, filters and envelopes.
#include "assets/sound/Synth.h"

#include <algorithm>
#include <array>

namespace tumblor::sfx {

// Builds sounds by mixing into a Track. The tone, noise and resonator sources turn a start time
// into a sample index, cut their length at the track's end unless it loops, and add through
// Track::Add, which wraps a loop round. Echo, Rattle, Drive, Cabinet and SoftLimit instead rework
// samples already present, so they affect only what was added before them. Curves are asked for
// pitch, level or brightness at a time in seconds from the sound's own start. Random draws advance
// the caller's Rng, so the same sound needs the same seed and the same order of calls.
std::uint64_t Rng::Next() {
    // SplitMix64: the state only steps by an odd constant, which visits every 64-bit value before
    // repeating, and the mixing works on a copy.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::Uniform() {
    // The top 53 bits fill a double's precision exactly; divided by 2^53 they give a value from 0
    // up to but not including 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t SeedFor(const char* name) {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the seed between platforms.
    for (const char* c = name; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 0x100000001B3ull;
    return h ^ 0x5475'6D62'6C6F'7221ull;
}

// In a loop of 100 samples index 130 lands on 30; a track that doesn't loop drops it. The check
// for an empty track avoids a remainder by zero.
void Track::Add(std::size_t i, double v) {
    if (i < s_.size()) {
        s_[i] += static_cast<float>(v);
    } else if (loop_ && !s_.empty()) {
        s_[i % s_.size()] += static_cast<float>(v);
    }
}

namespace {

std::size_t StartIndex(double start) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, start) * kRate));
}

// How many samples a source may write. With 1000 samples in the track, a start at 900 and a length
// of 300, a one-shot gets 100; a loop gets all 300, and Add carries the last 200 round to its
// start. A start past the end gives 0 rather than a wrapped subtraction.
std::size_t Span(const Track& t, std::size_t first, double length) {
    auto n = static_cast<std::size_t>(std::lround(length * kRate));
    if (!t.Loop()) n = first >= t.Size() ? 0 : std::min(n, t.Size() - first);
    return n;
}

}  // namespace

// A straight rise, then a fall to 1/e in each decay time. It doesn't reach zero by itself, so the
// length given to the source ends it. An attack of 0 starts at full level without dividing by it.
Curve Perc(double attack, double decay) {
    return [attack, decay](double x) {
        if (x < 0) return 0.0;
        if (x < attack) return x / attack;
        return std::exp(-(x - attack) / decay);
    };
}

// The release is half a cosine, flat at both ends, so it leaves the hold and reaches zero without
// a corner; halfway through it stands at 0.5.
Curve Gate(double attack, double hold, double release) {
    return [attack, hold, release](double x) {
        if (x < 0) return 0.0;
        if (x < attack) return x / attack;
        if (x < attack + hold) return 1.0;
        double r = (x - attack - hold) / release;
        if (r >= 1.0) return 0.0;
        return 0.5 * (1.0 + std::cos(kPi * r));
    };
}

void AddTone(Track& t, double start, double length, const Curve& pitch,
             const std::vector<Partial>& partials, const Curve& env, double gain) {
    std::size_t first = StartIndex(start);
    std::size_t n = Span(t, first, length);
    const std::vector<Partial>& ps = partials;
    std::vector<double> phase(ps.size(), 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        double x = static_cast<double>(i) / kRate;
        double f = pitch(x);
        double e = env(x) * gain;
        double v = 0.0;
        for (std::size_t k = 0; k < ps.size(); ++k) {
            double fk = f * ps[k].ratio;
            // Partials near half the sample rate would fold back as false tones, so they stay
            // silent. This is tested at each sample because the pitch may move.
            if (fk < 0.45 * kRate) {
                double a = ps[k].amp;
                // A partial with no decay of its own follows the envelope alone.
                if (ps[k].decay > 0) a *= std::exp(-x / ps[k].decay);
                v += a * std::sin(phase[k]);
            }
            // Adding up the phase step by step keeps the wave continuous while the pitch glides;
            // the sine of frequency times time would jump. It also advances while the partial is
            // silent.
            phase[k] = std::fmod(phase[k] + kTwoPi * fk / kRate, kTwoPi);
        }
        t.Add(first + i, v * e);
    }
}

void AddBrass(Track& t, double start, double length, const Curve& pitch, const Curve& env,
              const Curve& brightness, double gain) {
    static constexpr double kAmps[] = {1.0,  0.85, 0.7,  0.55, 0.42, 0.32,
                                       0.24, 0.17, 0.12, 0.08, 0.05, 0.03};
    constexpr std::size_t kCount = std::size(kAmps);
    std::size_t first = StartIndex(start);
    std::size_t n = Span(t, first, length);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        double x = static_cast<double>(i) / kRate;
        double f = pitch(x);
        double b = std::clamp(brightness(x), 0.0, 1.0);
        double v = 0.0, bk = 1.0;
        // Harmonic k is scaled by b to the power k, so a falling brightness takes the high ones
        // first: at 0.5 the first three weigh 1, 0.425 and 0.175.
        for (std::size_t k = 0; k < kCount; ++k) {
            // One phase serves all harmonics, because a wrap by a full turn is still a whole
            // number of turns after multiplying by k + 1. AddTone needs a phase for each partial
            // since its ratios need not be whole.
            if (f * (k + 1) < 0.45 * kRate) v += kAmps[k] * bk * std::sin((k + 1) * phase);
            bk *= b;
        }
        phase = std::fmod(phase + kTwoPi * f / kRate, kTwoPi);
        t.Add(first + i, v * env(x) * gain * 0.5);
    }
}

// The envelope's huge decay holds it practically at 1 after the rise, so each mode's own decay
// shapes the ringing. A mode without one sounds for the whole length.
void AddStrike(Track& t, double start, double f0, const std::vector<Partial>& modes, double gain,
               double length) {
    // A body rings at once: a fast 0.3 ms rise keeps the onset from clicking.
    AddTone(t, start, length, Constant(f0), modes, Perc(0.0003, 1e9), gain);
}

// The usual bilinear-transform design, with all coefficients divided by a0 so that Process
// needn't. The gain at 0 Hz is 1, and q sets how much it peaks around f.
Biquad Biquad::Lowpass(double f, double q) {
    double w = kTwoPi * f / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
    Biquad b;
    double a0 = 1 + a;
    b.b0_ = (1 - c) / 2 / a0;
    b.b1_ = (1 - c) / a0;
    b.b2_ = (1 - c) / 2 / a0;
    b.a1_ = -2 * c / a0;
    b.a2_ = (1 - a) / a0;
    return b;
}

// The b coefficients add up to zero, so a constant offset is removed; the gain is 1 at half the
// sample rate.
Biquad Biquad::Highpass(double f, double q) {
    double w = kTwoPi * f / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
    Biquad b;
    double a0 = 1 + a;
    b.b0_ = (1 + c) / 2 / a0;
    b.b1_ = -(1 + c) / a0;
    b.b2_ = (1 + c) / 2 / a0;
    b.a1_ = -2 * c / a0;
    b.a2_ = (1 - a) / a0;
    return b;
}

// The gain at f is 1 whatever q is; a higher q only narrows the band.
Biquad Biquad::Bandpass(double f, double q) {
    double w = kTwoPi * f / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
    Biquad b;
    double a0 = 1 + a;
    b.b0_ = a / a0;
    b.b1_ = 0;
    b.b2_ = -a / a0;
    b.a1_ = -2 * c / a0;
    b.a2_ = (1 - a) / a0;
    return b;
}

// Each call depends on the two before it, so one filter must see one signal, in order. The older
// values are moved before the newer ones replace them.
double Biquad::Process(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

// The filters run in series and are taken by value, so the caller's keep their memory unchanged.
// The Rng is shared and moves on by one draw for each sample.
void AddNoise(Track& t, double start, double length, Rng& rng, std::vector<Biquad> filters,
              const Curve& env, double gain) {
    std::size_t first = StartIndex(start);
    std::size_t n = Span(t, first, length);
    for (std::size_t i = 0; i < n; ++i) {
        double v = rng.Bipolar();
        for (auto& f : filters) v = f.Process(v);
        t.Add(first + i, v * env(static_cast<double>(i) / kRate) * gain);
    }
}

void Echo(Track& t, double delay, double feedback, double mix) {
    auto d = static_cast<std::size_t>(std::lround(delay * kRate));
    auto& s = t.Samples();
    std::vector<float> wet(s.size(), 0.f);
    // A single 1 comes back as 1 after one delay, then as feedback, then feedback squared. The dry
    // samples are changed only after this loop, or the echoes would be echoed twice.
    for (std::size_t i = d; i < s.size(); ++i)
        wet[i] = static_cast<float>(s[i - d] + feedback * wet[i - d]);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += static_cast<float>(mix * wet[i]);
}

void AddBurst(std::vector<double>& excitation, double at, double length, double amp, Rng& rng) {
    const std::size_t first = StartIndex(at);
    // A burst shorter than one sample still gives one: a bare click of height amp that draws
    // nothing from the Rng.
    const auto n = std::max<std::size_t>(1, static_cast<std::size_t>(length * kRate));
    if (excitation.size() < first + n) excitation.resize(first + n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double fall = std::exp(-4.0 * static_cast<double>(i) / static_cast<double>(n));
        // A full first sample followed by noise at half strength, falling towards e^-4, about 2%.
        // It adds to what is there, so several bursts can share one excitation.
        excitation[first + i] += amp * (i == 0 ? 1.0 : 0.5 * rng.Bipolar()) * fall;
    }
}

void Resonate(Track& t, double start, double f0, const std::vector<Partial>& modes,
              const std::vector<double>& excitation, double gain) {
    const std::size_t first = StartIndex(start);
    const double drive = static_cast<double>(excitation.size()) / kRate;
    for (const Partial& m : modes) {
        const double f = f0 * m.ratio;
        // Here a mode without decay is skipped, unlike in AddTone: the next lines divide by the
        // decay.
        if (f >= 0.45 * kRate || m.decay <= 0) continue;
        // A two-pole resonator whose answer to a single 1 is m.amp * r^n * sin((n + 1) w).
        const double w = kTwoPi * f / kRate;
        // The radius that lets the ringing fall to 1/e after m.decay seconds.
        const double r = std::exp(-1.0 / (m.decay * kRate));
        const double c1 = 2.0 * r * std::cos(w), c2 = -r * r;
        // The recursion by itself answers with a factor 1 / sin(w); multiplying by sin(w) cancels
        // it, so low modes don't come out louder than high ones.
        const double b = std::sin(w) * m.amp * gain;
        // Seven decay times after the excitation ends the mode is about 61 dB down. A decay of 0.2
        // s with 0.01 s of excitation runs 1.41 s, but at most one track length.
        const std::size_t n = Span(t, first, std::min(t.Seconds(), drive + 7.0 * m.decay));
        double y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double x = i < excitation.size() ? excitation[i] : 0.0;
            const double y = b * x + c1 * y1 + c2 * y2;
            y2 = y1;
            y1 = y;
            t.Add(first + i, y);
        }
    }
}

void AddModal(Track& t, double start, double f0, const std::vector<Partial>& modes, double strike,
              Rng& rng, double gain) {
    std::vector<double> excitation;
    AddBurst(excitation, 0, strike, 1.0, rng);
    Resonate(t, start, f0, modes, excitation, gain);
}

void AddSweptNoise(Track& t, double start, double length, Rng& rng, const Curve& centre, double q,
                   const Curve& env, double gain) {
    const std::size_t first = StartIndex(start);
    const std::size_t n = Span(t, first, length);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / kRate;
        // The band-pass of Biquad::Bandpass, worked out anew for each sample because its centre
        // moves. Only past inputs and outputs are kept, so the coefficients can change without a
        // restart.
        const double w = kTwoPi * centre(x) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
        const double a0 = 1 + a;
        const double in = rng.Bipolar();
        const double y = (a * in - a * x2 + 2 * c * y1 - (1 - a) * y2) / a0;
        x2 = x1;
        x1 = in;
        y2 = y1;
        y1 = y;
        t.Add(first + i, y * env(x) * gain);
    }
}

void Rattle(Track& t, Rng& rng, double amount, double lo, double hi, double release, double gate) {
    auto& s = t.Samples();
    const std::size_t n = s.size();
    if (n == 0) return;
    double peak = 0;
    for (float v : s) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    const double floor = gate * peak;
    const double fall = std::exp(-1.0 / (release * kRate));
    const int turns = t.Loop() ? 2 : 1;  // round a loop twice, so its start knows its end
    std::vector<double> env(n, 0.0);
    double e = 0;
    for (int turn = 0; turn < turns; ++turn)
        for (std::size_t i = 0; i < n; ++i) {
            // The follower jumps up to a louder sample at once and otherwise falls exponentially,
            // bridging the gaps between wave peaks.
            e = std::max(static_cast<double>(std::fabs(s[i])), e * fall);
            // Only the level above the floor counts, so noise fades in rather than switching on.
            // With a peak of 0.8 and a gate of 0.25 the floor is 0.2, and a level of 0.5 gives
            // 0.3.
            env[i] = std::max(0.0, e - floor);
        }
    std::array<Biquad, 2> band = {Biquad::Highpass(lo), Biquad::Lowpass(hi)};
    std::vector<double> raw(n), noise(n);
    // Drawn once beforehand, so both turns filter the same noise and the second starts with the
    // filters as the loop's end left them.
    for (double& v : raw) v = rng.Bipolar();
    for (int turn = 0; turn < turns; ++turn)  // the same noise round the loop again
        for (std::size_t i = 0; i < n; ++i) {
            double v = raw[i];
            for (auto& b : band) v = b.Process(v);
            noise[i] = v;
        }
    for (std::size_t i = 0; i < n; ++i) s[i] += static_cast<float>(amount * env[i] * noise[i]);
}

void Drive(Track& t, double drive) {
    auto& s = t.Samples();
    double peak = 0;
    for (float v : s) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    // Both values are divided by below, so silence or no drive leaves the track as it is.
    if (peak <= 0 || drive <= 0) return;
    const double norm = std::tanh(drive);
    // The peak maps to itself while quieter samples rise: with a drive of 2, half the peak becomes
    // 0.79 of it.
    for (float& v : s) v = static_cast<float>(peak * std::tanh(drive * v / peak) / norm);
}

void Cabinet(Track& t, double size, double decay, double mix) {
    constexpr std::array<double, 4> kMs = {4.7, 6.3, 8.9, 11.3};  // prime-ish, in milliseconds
    std::array<std::vector<double>, 4> lines;
    std::array<std::size_t, 4> at{};
    std::array<double, 4> feedback{}, damp{};
    for (std::size_t k = 0; k < 4; ++k) {
        const auto len =
            std::max<std::size_t>(8, static_cast<std::size_t>(kMs[k] * size * kRate / 1000));
        lines[k].assign(len, 0.0);
        // Sets each line's gain for one pass so that all fall 60 dB in decay seconds, whatever
        // their length. A 10 ms line with a decay of 0.3 s makes 30 passes of -2 dB, a gain of
        // 0.794.
        feedback[k] = std::pow(10.0, -3.0 * static_cast<double>(len) / (decay * kRate));
    }
    auto& s = t.Samples();
    const std::size_t n = s.size();
    // The first two turns of a loop fill the lines with its own tail; only the third is recorded,
    // so the start already carries the ringing of the end.
    const int turns = t.Loop() ? 3 : 1;
    std::vector<float> wet(n, 0.f);
    for (int turn = 0; turn < turns; ++turn) {
        for (std::size_t i = 0; i < n; ++i) {
            std::array<double, 4> out{};
            // All four outputs are read before any line is written, so the mixing uses values of
            // one moment.
            for (std::size_t k = 0; k < 4; ++k) out[k] = lines[k][at[k]];
            // Householder mixing: every line feeds every other, energy kept.
            const double sum = 0.5 * (out[0] + out[1] + out[2] + out[3]);
            // Taking the half sum from each output keeps the energy: 1, 0, 0, 0 becomes 0.5, -0.5,
            // -0.5, -0.5, whose squares again add up to 1.
            for (std::size_t k = 0; k < 4; ++k) {
                damp[k] += 0.6 * ((out[k] - sum) - damp[k]);  // a little darker each time round
                lines[k][at[k]] = s[i] * 0.5 + damp[k] * feedback[k];
                at[k] = (at[k] + 1) % lines[k].size();
            }
            if (turn == turns - 1) wet[i] = static_cast<float>(out[0] - out[1] + out[2] - out[3]);
        }
    }
    for (std::size_t i = 0; i < n; ++i) s[i] += static_cast<float>(mix * wet[i]);
}

void SoftLimit(std::vector<float>& s, double knee, double ceiling) {
    const double room = ceiling - knee;
    for (float& v : s) {
        const double a = std::fabs(v);
        if (a <= knee) continue;
        // The bend starts with slope 1 at the knee, so there is no corner, and flattens towards
        // the ceiling. With a knee of 0.4 and a ceiling of 0.5, 0.6 becomes 0.496.
        const double bent = knee + room * std::tanh((a - knee) / room);
        v = static_cast<float>(v < 0 ? -bent : bent);
    }
}

}  // namespace tumblor::sfx
