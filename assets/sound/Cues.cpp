// Recipes of the cues. Times are seconds from the start of the cue, pitches Hz or MIDI notes.
#include "assets/sound/Cues.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/Cues.h"

namespace tumblor::sfx {

namespace {

// --- building blocks shared by several cues -----------------------------------------------

// A small coin ringing: the inharmonic modes of a thin metal disc.
void CoinRing(Track& t, double at, double f, double ring, double gain, Rng& rng) {
    AddStrike(t, at, f,
              {{1.0, 1.0, ring},
               {1.41, 0.55 + 0.3 * rng.Uniform(), ring * 0.8},
               {1.93, 0.35 + 0.3 * rng.Uniform(), ring * 0.65},
               {2.44, 0.3, ring * 0.5},
               {2.97, 0.18, ring * 0.4}},
              gain, std::min(1.0, ring * 7));
    AddNoise(t, at, 0.006, rng, {Biquad::Highpass(3000)}, Perc(0.0002, 0.0012), gain * 0.5);
}

// A struck bar: the warm, short note of the jingles.
void Bell(Track& t, double at, double midi, double len, double gain) {
    AddTone(t, at, len, Constant(Note(midi)),
            {{1, 1.0, 0.35}, {2, 0.3, 0.12}, {3, 0.22, 0.08}, {4.1, 0.12, 0.03}, {6.3, 0.05, 0.02}},
            Gate(0.002, std::max(0.0, len - 0.03), 0.028), gain);
}

// A reedy lead note (odd harmonics, a chip-organ square).
void Lead(Track& t, double at, double midi, double len, double gain) {
    AddTone(t, at, len, Constant(Note(midi)), {{1, 1.0}, {3, 0.3}, {5, 0.15}, {7, 0.07}},
            Gate(0.003, std::max(0.0, len - 0.025), 0.022), gain);
}

// A brass note with a little vibrato once it is held.
void Horn(Track& t, double at, double midi, double len, double gain) {
    double f = Note(midi);
    AddBrass(
        t, at, len,
        [f](double x) {
            double depth = std::clamp((x - 0.12) / 0.2, 0.0, 1.0) * 0.006;
            return f * (1.0 + depth * std::sin(kTwoPi * 5.5 * x));
        },
        Gate(0.012, std::max(0.0, len - 0.05), 0.038),
        [](double x) {
            return 0.4 + 0.45 * std::min(1.0, x / 0.03) - 0.15 * std::min(1.0, x / 0.6);
        },
        gain);
}

// --- the cues --------------------------------------------------------------------------------

// The first credit into an empty machine: a rising power-up sweep and a bright blip at the top.
Track Activate() {
    Track t(0.32);
    AddTone(
        t, 0, 0.17, [](double x) { return 330.0 * std::pow(4.0, x / 0.17); },
        {{1, 1.0}, {2, 0.2}, {3, 0.3}, {5, 0.12}}, Gate(0.002, 0.14, 0.028), 0.6);
    Lead(t, 0.165, 88, 0.07, 0.5);
    Lead(t, 0.225, 93, 0.095, 0.55);
    Bell(t, 0.225, 93, 0.095, 0.3);
    return t;
}

Track Beep(double midi) {
    Track t(0.07);
    AddTone(t, 0, 0.07, Constant(Note(midi)), {{1, 1.0}, {2, 0.25}, {3, 0.2}, {5, 0.08}},
            Gate(0.0015, 0.045, 0.02));
    return t;
}
// The lamp wheel's blink: high when the winning ring lights, low when it goes dark.
Track CircHigh() {
    return Beep(91);
}
Track CircLow() {
    return Beep(84);
}

// A press on a panel or a hold button: a short plastic click and its softer release.
Track Click() {
    Track t(0.04);
    Rng rng(SeedFor("Click"));
    AddStrike(t, 0, 3100, {{1, 1.0, 0.004}, {1.62, 0.6, 0.003}, {0.55, 0.5, 0.006}}, 1.0, 0.04);
    AddNoise(t, 0, 0.01, rng, {Biquad::Highpass(2000)}, Perc(0.0002, 0.002), 0.8);
    AddStrike(t, 0.018, 2600, {{1, 1.0, 0.003}, {1.7, 0.5, 0.002}, {0.6, 0.4, 0.005}}, 0.45, 0.022);
    return t;
}

// A coin dropped beside the slot hits the floor, bounces ever quicker and spins to rest.
Track Coin() {
    Track t(1.05);
    Rng rng(SeedFor("Coin"));
    double at = 0, gap = 0.15, amp = 1.0;
    for (int b = 0; b < 9; ++b) {
        double ring = 0.2 * std::pow(0.75, b);
        CoinRing(t, at, 3150 * rng.Between(0.97, 1.03), ring, amp * 0.6, rng);
        AddStrike(t, at, 160, {{1, 1.0, 0.012}, {2.3, 0.4, 0.008}}, amp * 0.45, 0.08);  // the floor
        at += gap;
        gap *= 0.68;
        amp *= 0.74;
    }
    // Spinning down on its rim: clicks that come faster and fainter until it lies flat.
    double end = at + 0.3, rate = 28, a = amp * 1.6;
    for (double x = at; x < end; x += 1.0 / rate) {
        CoinRing(t, x, 3300 * rng.Between(0.98, 1.02), 0.03, a * 0.6, rng);
        rate *= 1.1;
        a *= 0.93;
    }
    return t;
}

// The congratulations panel: a short brass fanfare, ta-ta-ta taaa, ta taaaa, on a full chord.
Track Congrats() {
    Track t(1.72);
    Horn(t, 0.00, 67, 0.12, 0.8);
    Horn(t, 0.13, 67, 0.12, 0.8);
    Horn(t, 0.26, 67, 0.12, 0.8);
    Horn(t, 0.39, 72, 0.34, 0.9);
    Horn(t, 0.39, 64, 0.34, 0.45);
    Horn(t, 0.76, 67, 0.14, 0.8);
    for (int m : {72, 76, 79}) Horn(t, 0.93, m, 0.76, 0.55);
    Horn(t, 0.93, 60, 0.76, 0.5);
    Bell(t, 0.93, 84, 0.5, 0.25);
    return t;
}

// The quit button: the door swings shut, slams, and its latch snaps.
Track Door() {
    Track t(0.85);
    Rng rng(SeedFor("Door"));
    AddNoise(
        t, 0, 0.21, rng, {Biquad::Lowpass(450), Biquad::Lowpass(700)},
        [](double x) {
            return x < 0.19 ? 0.3 + 0.7 * x / 0.19 : std::max(0.0, 1 - (x - 0.19) / 0.02);
        },
        1.6);
    AddStrike(t, 0.2, 68, {{1, 1.0, 0.14}, {1.6, 0.6, 0.09}, {2.7, 0.4, 0.05}, {4.1, 0.25, 0.03}},
              1.0, 0.65);
    AddStrike(t, 0.2, 240, {{1, 1.0, 0.06}, {1.45, 0.5, 0.04}}, 0.35, 0.3);  // the frame
    AddNoise(t, 0.2, 0.15, rng, {Biquad::Lowpass(1800)}, Perc(0.0005, 0.018), 1.0);
    AddStrike(t, 0.212, 2400, {{1, 1.0, 0.012}, {1.7, 0.7, 0.009}, {2.9, 0.4, 0.006}}, 0.3, 0.08);
    AddStrike(t, 0.245, 2700, {{1, 1.0, 0.01}, {1.66, 0.6, 0.007}, {2.8, 0.3, 0.005}}, 0.18, 0.07);
    return t;
}

// The lever: its pawl ratchets over the teeth as it is pulled down, the spring twangs at the
// bottom, it ratchets back up faster and knocks into its rest (the 870 ms lever animation).
Track Lever() {
    Track t(0.86);
    Rng rng(SeedFor("Lever"));
    auto tooth = [&](double at, double amp, double pitch) {
        AddStrike(t, at, 2300 * pitch, {{1, 1.0, 0.006}, {1.63, 0.7, 0.004}, {2.21, 0.5, 0.003}},
                  amp * 0.5, 0.04);
        AddStrike(t, at, 420 * pitch, {{1, 1.0, 0.012}, {2.1, 0.4, 0.008}}, amp * 0.5, 0.06);
        AddNoise(t, at, 0.006, rng, {Biquad::Highpass(1200)}, Perc(0.0002, 0.0012), amp * 0.35);
    };
    AddNoise(t, 0, 0.44, rng, {Biquad::Bandpass(900, 1.2)}, Gate(0.002, 0.40, 0.03), 0.12);
    for (int i = 0; i < 10; ++i)
        tooth(0.001 + 0.043 * i, rng.Between(0.8, 1.0), rng.Between(0.98, 1.02));
    AddStrike(t, 0.45, 110, {{1, 1.0, 0.05}, {2.4, 0.5, 0.03}, {3.9, 0.3, 0.02}}, 1.0, 0.3);
    AddTone(
        t, 0.45, 0.25, [](double x) { return 310 - 40 * x; }, {{1, 1.0}, {2.01, 0.3}, {3.03, 0.15}},
        [](double x) { return Perc(0.002, 0.07)(x) * (1 + 0.35 * std::sin(kTwoPi * 22 * x)); },
        0.3);
    AddNoise(t, 0.47, 0.3, rng, {Biquad::Bandpass(1000, 1.2)}, Gate(0.002, 0.27, 0.03), 0.08);
    for (int i = 0; i < 10; ++i)
        tooth(0.48 + 0.03 * i, rng.Between(0.55, 0.7), rng.Between(0.93, 0.97));
    AddStrike(t, 0.785, 95, {{1, 1.0, 0.04}, {2.2, 0.5, 0.025}, {3.7, 0.3, 0.015}}, 0.9, 0.075);
    AddNoise(t, 0.785, 0.02, rng, {Biquad::Lowpass(2000)}, Perc(0.0003, 0.006), 0.5);
    return t;
}

// The start of the Mania period: an arpeggio climbing through three keys to a ringing chord.
Track Mania() {
    Track t(1.66);
    constexpr std::array<int, 16> kSteps = {0, 4, 7, 12, 2, 6, 9, 14, 4, 8, 11, 16, 7, 12, 16, 19};
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        double at = 0.065 * static_cast<double>(i);
        double g = 0.45 + 0.025 * static_cast<double>(i);
        Lead(t, at, 72 + kSteps[i], 0.07, g * 0.5);
        Bell(t, at, 84 + kSteps[i], 0.12, g * 0.4);
    }
    for (int m : {84, 88, 91, 96}) {
        AddTone(
            t, 1.04, 0.56, Constant(Note(m)), {{1, 1.0}, {2, 0.3, 0.2}, {3, 0.2, 0.1}},
            [](double x) {
                return Gate(0.003, 0.45, 0.1)(x) * (0.75 + 0.25 * std::cos(kTwoPi * 8 * x));
            },
            0.3);
    }
    Echo(t, 0.13, 0.3, 0.25);
    return t;
}

// The no-money panel: a muted trombone sinking by semitones, wah, wah, wah, waaah.
Track NoMoney() {
    Track t(2.2);
    auto wah = [&](double at, int midi, double len, bool last) {
        double f = Note(midi);
        AddBrass(
            t, at, len,
            [f, len, last](double x) {
                if (!last) return f;
                double depth = std::min(1.0, x / 0.5) * 0.018;
                double sag = 1.0 - 0.03 * std::clamp((x - (len - 0.35)) / 0.35, 0.0, 1.0);
                return f * sag * (1.0 + depth * std::sin(kTwoPi * 5 * x));
            },
            Gate(0.015, len - 0.07, 0.055),
            [len, last](double x) {
                double open = std::sin(kPi * std::clamp(x / std::min(len, 0.4), 0.0, 1.0));
                if (last) open = x < 0.2 ? x / 0.2 : 0.75 + 0.25 * std::cos(kTwoPi * 5 * (x - 0.2));
                return 0.12 + 0.6 * open;
            },
            1.0);
    };
    wah(0.00, 55, 0.38, false);
    wah(0.40, 54, 0.38, false);
    wah(0.80, 53, 0.38, false);
    wah(1.20, 52, 0.98, true);
    return t;
}

// A coin into the slot and every coin of a payout falling into the tray: one short clink.
Track Pay() {
    Track t(0.16);
    Rng rng(SeedFor("Pay"));
    CoinRing(t, 0, 3400, 0.07, 0.7, rng);
    CoinRing(t, 0.022, 3950, 0.05, 0.3, rng);
    return t;
}

// Coins taken from the pile: a handful clinking against each other.
Track Pick() {
    Track t(0.36);
    Rng rng(SeedFor("Pick"));
    AddNoise(t, 0, 0.2, rng, {Biquad::Bandpass(5000, 1.0)}, Gate(0.003, 0.15, 0.04), 0.05);
    constexpr std::array<double, 6> kTimes = {0.0, 0.045, 0.075, 0.12, 0.165, 0.2};
    for (double at : kTimes) {
        double jitter = at > 0 ? rng.Between(-0.008, 0.008) : 0.0;
        CoinRing(t, at + jitter, rng.Between(2900, 3900), rng.Between(0.05, 0.09),
                 rng.Between(0.5, 1.0), rng);
    }
    return t;
}

// The siren lamp: one wail up and down per turn of the lamp (8 frames of 49 ms = 392 ms).
Track Siren(int cycles) {
    constexpr double kCycle = 0.392;
    double len = cycles * kCycle;
    Track t(len);
    AddTone(
        t, 0, len,
        [](double x) {
            double ph = std::fmod(x / kCycle, 1.0);
            return 560.0 + 560.0 * (0.5 - 0.5 * std::cos(kTwoPi * ph));
        },
        {{1, 1.0}, {2, 0.3}, {3, 0.4}, {4, 0.1}, {5, 0.2}, {7, 0.08}},
        [len](double x) {
            return Gate(0.003, len - 0.03, 0.027)(x) * (0.85 + 0.15 * std::sin(kTwoPi * 30 * x));
        });
    return t;
}
Track Siren4() {
    return Siren(4);
}
Track Siren8() {
    return Siren(8);
}

// One step of the Mania lamp wheel: a dry tick like a roulette pointer.
Track Tick() {
    Track t(0.04);
    Rng rng(SeedFor("Tick"));
    AddStrike(t, 0, 2600, {{1, 1.0, 0.005}, {1.5, 0.5, 0.004}, {0.47, 0.6, 0.008}}, 1.0, 0.04);
    AddNoise(t, 0, 0.006, rng, {Biquad::Highpass(1500)}, Perc(0.0002, 0.0012), 0.5);
    return t;
}

// The wheels turning: motor hum, the whirr of the reels and the ticking of the reel index.
// It repeats for as long as a spin lasts, so everything in it is periodic in its length: the hum
// is made of whole harmonics of the loop, the noise is filtered round the loop, the ticks' tails
// wrap round to the start, and the loop begins at a quiet zero crossing between two ticks.
Track WhlRun() {
    constexpr std::size_t kTicks = 12, kGap = 2756, kLength = kTicks * kGap;  // 0.75 s, 16 ticks/s
    Track t(kLength);
    t.SetLoop(true);
    Rng rng(SeedFor("WhlRun"));
    const double loopHz = static_cast<double>(kRate) / kLength;
    const double len = static_cast<double>(kLength) / kRate;

    AddTone(t, 0, len, Constant(60 * loopHz),  // about 80 Hz
            {{1, 1.0}, {2, 0.55}, {3, 0.35}, {4, 0.2}, {5, 0.12}, {6, 0.06}}, Constant(1.0), 0.16);

    std::vector<double> noise(kLength);
    for (auto& n : noise) n = rng.Bipolar();
    std::array<Biquad, 2> bands = {Biquad::Bandpass(1200, 0.9), Biquad::Bandpass(320, 1.4)};
    for (int pass = 0; pass < 2; ++pass) {  // the first pass only settles the filters
        for (std::size_t i = 0; i < kLength; ++i) {
            double hi = bands[0].Process(noise[i]), lo = bands[1].Process(noise[i]);
            double flutter =
                0.65 + 0.35 * std::cos(kTwoPi * static_cast<double>(kTicks * i) / kLength);
            if (pass == 1) t.Add(i, (0.22 * hi + 0.3 * lo) * flutter);
        }
    }

    for (std::size_t j = 0; j < kTicks; ++j) {
        double at = static_cast<double>(j * kGap) / kRate;
        double pitch = (j % 2 == 0) ? 1.0 : 0.93;
        double amp = rng.Between(0.85, 1.0);
        AddStrike(t, at, 1900 * pitch, {{1, 1.0, 0.006}, {1.57, 0.6, 0.004}, {0.31, 0.8, 0.012}},
                  amp * 0.6, 0.055);
    }

    // Start half-way between the first two ticks, at the nearest upward zero crossing.
    auto& s = t.Samples();
    std::size_t start = kGap / 2;
    for (std::size_t i = kGap / 2; i < kGap / 2 + 400; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            start = i;
            break;
        }
    }
    std::rotate(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(start), s.end());
    return t;
}

// The big-win lamp: a fast bright run up to a ringing chord that flashes with the lamp.
Track WinHigh() {
    Track t(1.12);
    constexpr std::array<int, 8> kRun = {79, 81, 83, 84, 86, 88, 89, 91};
    for (std::size_t i = 0; i < kRun.size(); ++i) {
        double at = 0.05 * static_cast<double>(i);
        Lead(t, at, kRun[i], 0.055, 0.4);
        Bell(t, at, kRun[i] + 12, 0.09, 0.3);
    }
    for (int m : {84, 88, 91, 96}) {
        AddTone(
            t, 0.40, 0.70, Constant(Note(m)),
            {{1, 1.0}, {2, 0.35, 0.3}, {3, 0.3, 0.15}, {5, 0.1, 0.08}},
            [](double x) {
                return Gate(0.003, 0.56, 0.14)(x) * (0.7 + 0.3 * std::cos(kTwoPi * 6.25 * x));
            },
            0.28);
    }
    Rng rng(SeedFor("WinHigh"));
    for (double at = 0.45; at < 0.95; at += 0.08)
        Bell(t, at, rng.Uniform() < 0.5 ? 100 : 103, 0.08, 0.15);
    Echo(t, 0.08, 0.25, 0.2);
    return t;
}

// The Winner banner: a cheerful little win tune over a walking bass (16 frames of 80 ms).
Track WinLow() {
    Track t(1.3);
    struct N {
        double at;
        int midi;
        double len;
    };
    constexpr std::array<N, 7> kTune = {{{0.00, 72, 0.1},
                                         {0.10, 76, 0.1},
                                         {0.20, 79, 0.1},
                                         {0.30, 84, 0.16},
                                         {0.48, 79, 0.1},
                                         {0.58, 84, 0.12},
                                         {0.72, 88, 0.55}}};
    for (const N& n : kTune) {
        Bell(t, n.at, n.midi, n.len, 0.55);
        Lead(t, n.at, n.midi, n.len, 0.3);
    }
    for (const N& n : std::array<N, 3>{{{0.0, 48, 0.28}, {0.30, 55, 0.4}, {0.72, 60, 0.55}}})
        AddTone(t, n.at, n.len, Constant(Note(n.midi)), {{1, 1.0}, {2, 0.4}, {3, 0.15}},
                Gate(0.004, n.len - 0.04, 0.035), 0.45);
    return t;
}

// A refused action: a short, rough buzz.
Track Wrong() {
    Track t(0.3);
    const std::vector<Partial> saw = {{1, 1.0},  {2, 0.5},  {3, 0.33}, {4, 0.25}, {5, 0.2},
                                      {6, 0.16}, {7, 0.14}, {9, 0.1},  {11, 0.08}};
    AddTone(t, 0, 0.3, Constant(110), saw, Gate(0.004, 0.25, 0.045), 0.5);
    AddTone(t, 0, 0.3, Constant(116.5), saw, Gate(0.004, 0.25, 0.045), 0.4);
    return t;
}

// A wheel coming to a stop: a wooden clunk with the click of the stop pawl. Wheel 0 sounds
// lowest and wheel 2 highest, so the three stops climb.
Track Klonk(double f0, const char* name) {
    Track t(0.3);
    Rng rng(SeedFor(name));
    AddStrike(t, 0, f0,
              {{1, 1.0, 0.07}, {2.31, 0.55, 0.04}, {3.87, 0.35, 0.025}, {5.6, 0.2, 0.015}}, 1.0,
              0.3);
    AddStrike(t, 0, f0 * 8.7, {{1, 1.0, 0.012}, {1.43, 0.6, 0.008}}, 0.35, 0.06);
    AddNoise(t, 0, 0.02, rng, {Biquad::Lowpass(3500)}, Perc(0.0003, 0.004), 0.7);
    return t;
}
Track Klonk1() {
    return Klonk(140, "klonk1");
}
Track Klonk2() {
    return Klonk(175, "klonk2");
}
Track Klonk3() {
    return Klonk(220, "klonk3");
}

constexpr std::array<Cue, kCueCount> kCues = {{
    {"Activate.wav", Activate, 0.0, false},
    {"CircHigh.wav", CircHigh, 0.0, false},
    {"CircLow.wav", CircLow, 0.0, false},
    {"Click.wav", Click, 4.0, false},
    {"Coin.wav", Coin, 2.0, false},
    {"Congrats.wav", Congrats, 0.0, false},
    {"Door.wav", Door, 2.0, false},
    {"Lever.wav", Lever, 2.0, false},
    {"Mania.wav", Mania, 0.0, false},
    {"NoMoney.wav", NoMoney, 0.0, false},
    {"Pay.wav", Pay, 2.0, false},
    {"Pick.wav", Pick, 2.0, false},
    {"Siren4.wav", Siren4, 0.0, false},
    {"Siren8.wav", Siren8, 0.0, false},
    {"Tick.wav", Tick, 4.0, false},
    {"WhlRun.wav", WhlRun, 1.5, true, -3.0},  // sounds under the whole spin: a little quieter
    {"WinHigh.wav", WinHigh, 0.0, false},
    {"WinLow.wav", WinLow, 0.0, false},
    {"Wrong.wav", Wrong, 0.0, false},
    {"klonk1.wav", Klonk1, 2.0, false},
    {"klonk2.wav", Klonk2, 2.0, false},
    {"klonk3.wav", Klonk3, 2.0, false},
}};

// The recipes follow the machine's cue list, name for name.
constexpr bool FollowsTheCueList() {
    for (std::size_t i = 0; i < kCues.size(); ++i) {
        const std::string_view file = kCues[i].file;
        const std::string_view name = kCueNames[i];
        if (file.size() != name.size() + 4 || file.substr(0, name.size()) != name ||
            file.substr(name.size()) != ".wav")
            return false;
    }
    return true;
}
static_assert(FollowsTheCueList(), "a recipe for every cue of base/Cues.h, in its order");

}  // namespace

std::span<const Cue> AllCues() {
    return kCues;
}

}  // namespace tumblor::sfx
