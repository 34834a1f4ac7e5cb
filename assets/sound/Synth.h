// The small synthesiser behind the game's sound cues: a mono track of float samples and the few
// sound sources the cues are built from (tones made of partials, struck bodies, filtered noise).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tumblor::sfx {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// splitmix64: a tiny generator of our own, so every build draws the same numbers on every
// standard library (the distributions of <random> differ between libraries).
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    double Uniform();                                   // [0, 1)
    double Bipolar() { return 2.0 * Uniform() - 1.0; }  // [-1, 1)
    double Between(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

  private:
    std::uint64_t state_;
};

// A seed per cue from its name, so one cue's random draws do not depend on the others.
std::uint64_t SeedFor(const char* name);

// Equal-tempered pitch of a MIDI note number (69 = A 440 Hz).
inline double Note(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

class Track {
  public:
    explicit Track(double seconds)
        : s_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.f) {}
    explicit Track(std::size_t samples) : s_(samples, 0.f) {}

    std::size_t Size() const { return s_.size(); }
    double Seconds() const { return static_cast<double>(s_.size()) / kRate; }
    float& operator[](std::size_t i) { return s_[i]; }
    float operator[](std::size_t i) const { return s_[i]; }
    std::vector<float>& Samples() { return s_; }
    const std::vector<float>& Samples() const { return s_; }
    // Adds v to sample i when i lies inside the track; a loop track wraps i around its length.
    void Add(std::size_t i, double v);
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }

  private:
    std::vector<float> s_;
    bool loop_ = false;
};

using Curve = std::function<double(double)>;  // a value over the time since a sound's start

// Envelopes.
Curve Perc(double attack, double decay);                 // linear rise, exponential fall
Curve Gate(double attack, double hold, double release);  // rise, hold, smooth release to 0
inline Curve Constant(double v) {
    return [v](double) { return v; };
}

// One partial of a tone or a struck body: frequency ratio, amplitude, decay time (0 = none).
struct Partial {
    double ratio;
    double amp;
    double decay = 0.0;
};

// A tone whose partials follow one pitch curve; each partial is a sine whose phase is integrated
// sample by sample, so pitch glides stay smooth. Partials above the band are left out.
void AddTone(Track& t, double start, double length, const Curve& pitch,
             const std::vector<Partial>& partials, const Curve& env, double gain = 1.0);

// A tone whose upper partials open with a brightness curve (0 dull .. 1 full), as a brass
// player's note does; harmonic k gets amp_k * brightness^(k - 1).
void AddBrass(Track& t, double start, double length, const Curve& pitch, const Curve& env,
              const Curve& brightness, double gain = 1.0);

// A struck body: damped sines at f0 * ratio, each with its own decay, starting at once.
void AddStrike(Track& t, double start, double f0, const std::vector<Partial>& modes,
               double gain = 1.0, double length = 1.0);

// A second-order filter (the usual biquad recipes).
class Biquad {
  public:
    static Biquad Lowpass(double f, double q = 0.707);
    static Biquad Highpass(double f, double q = 0.707);
    static Biquad Bandpass(double f, double q);
    double Process(double x);

  private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// White noise through a chain of filters, shaped by an envelope.
void AddNoise(Track& t, double start, double length, Rng& rng, std::vector<Biquad> filters,
              const Curve& env, double gain = 1.0);

// A feedback echo (delay in seconds, feedback 0 .. 1, mix of the echo).
void Echo(Track& t, double delay, double feedback, double mix);

// A body struck and left to ring, as metal, wood and plastic ring: a short burst of noise (length
// seconds, its first sample the hardest) excites one resonator for each mode at f0 * ratio, which
// rings with the mode's amplitude and decays with the mode's time. Unlike AddStrike the modes
// start with the phases the strike gives them, so no two strikes sound quite alike.
void AddModal(Track& t, double start, double f0, const std::vector<Partial>& modes, double strike,
              Rng& rng, double gain = 1.0);

// The same for a body struck again and again (a bell under its hammer): the excitation holds
// every strike, samples from start, and the body rings through all of them as one.
void Resonate(Track& t, double start, double f0, const std::vector<Partial>& modes,
              const std::vector<double>& excitation, double gain = 1.0);
// A strike for Resonate: a burst of noise of that length whose first sample is the hardest,
// added into the excitation at the given time.
void AddBurst(std::vector<double>& excitation, double at, double length, double amp, Rng& rng);

// Noise through a band-pass filter whose centre follows a curve, as air through a turning
// siren rotor does.
void AddSweptNoise(Track& t, double start, double length, Rng& rng, const Curve& centre, double q,
                   const Curve& env, double gain = 1.0);

// Loose parts buzzing as the sound shakes them: noise between lo and hi Hz that follows the
// track's own envelope (it dies away over release seconds after each peak) where that envelope
// stands above gate times the track's peak, amount times as loud: the parts rattle only while
// they are shaken hard. A loop track gets it round its loop.
void Rattle(Track& t, Rng& rng, double amount, double lo, double hi, double release = 0.008,
            double gate = 0.2);

// Gentle saturation that keeps the peak where it was: rounds off the sharpest edges and gives a
// knock more body.
void Drive(Track& t, double drive);

// The sound inside the machine's cabinet: a small dense room (four delay lines fed back through
// a gentle damping), size 1 for the cabinet, decay its reverberation time in seconds, mix the
// share of the room that is added. A loop track is given the room round its loop.
void Cabinet(Track& t, double size, double decay, double mix);

// A soft knee: samples up to knee pass unchanged, louder ones bend smoothly towards ceiling and
// never pass it.
void SoftLimit(std::vector<float>& s, double knee, double ceiling);

}  // namespace tumblor::sfx
