// Recipes of the cues. Times are seconds from the start of the cue, pitches Hz or MIDI notes.
//
// The machine is an electromechanical one: steel reels on a motor, stop arms, a lever on a spring
// and a ratchet, coins in steel trays, chime bars struck by solenoids and an electric bell for
// the big wins, all inside a wooden cabinet. Every cue is built from those parts, struck and left
// to ring (AddModal), with a little of the cabinet's room on it.
#include "assets/sound/Cues.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "base/Cues.h"

namespace tumblor::sfx {

namespace {

// --- parts of the machine that several cues use ---------------------------------------------

// A thin metal disc: the inharmonic modes of a coin, as it rings when it strikes something hard.
const std::vector<Partial> kCoinModes = {
    {1.0, 1.0, 0.10}, {1.47, 0.6, 0.08}, {2.09, 0.45, 0.06}, {2.66, 0.3, 0.045}, {3.3, 0.18, 0.03}};

// A coin striking something: the click of the contact and the coin ringing at f.
void CoinHit(Track& t, double at, double f, double ring, double gain, Rng& rng) {
    std::vector<Partial> modes = kCoinModes;
    for (Partial& m : modes) {
        m.decay *= ring;
        m.amp *= rng.Between(0.7, 1.0);  // where it is struck
    }
    AddModal(t, at, f, modes, 0.0004, rng, gain);
    AddNoise(t, at, 0.003, rng, {Biquad::Highpass(3500)}, Perc(0.0001, 0.0006), gain * 0.6);
}

// A small piece of steel striking another (a pawl, a latch, a relay's armature): a sharp contact
// and the part's own short ring at f.
void SteelTick(Track& t, double at, double f, double gain, Rng& rng, double ring = 1.0) {
    AddNoise(t, at, 0.002, rng, {Biquad::Highpass(2500)}, Perc(0.0001, 0.0005), gain * 0.7);
    AddModal(t, at, f,
             {{1, 1.0, 0.007 * ring},
              {1.63, 0.7, 0.005 * ring},
              {2.21, 0.5, 0.004 * ring},
              {3.07, 0.3, 0.003 * ring}},
             0.0004, rng, gain * 0.6);
}

// A heavier part knocking on a frame: the body at f with its harmonics, so it is heard as a knock
// on small speakers as well as a thud on large ones.
void Knock(Track& t, double at, double f, double ring, double gain, Rng& rng) {
    AddModal(t, at, f,
             {{1, 1.0, 0.06 * ring},
              {2.02, 0.75, 0.045 * ring},
              {3.05, 0.55, 0.03 * ring},
              {4.13, 0.4, 0.022 * ring},
              {5.4, 0.3, 0.016 * ring},
              {7.1, 0.2, 0.011 * ring}},
             0.0015, rng, gain);
    AddNoise(t, at, 0.02, rng, {Biquad::Lowpass(7000), Biquad::Highpass(400)}, Perc(0.0002, 0.004),
             gain * 0.6);
}

// The chime unit: a solenoid's plunger knocks a tuned steel bar, which rings on (the overtones of
// a free bar, 2.76 and 5.40 times the note).
void Chime(Track& t, double at, double midi, double ring, double gain, Rng& rng) {
    AddModal(t, at, Note(midi),
             {{1, 1.0, ring},
              {2.756, 0.4, ring * 0.3},
              {5.404, 0.2, ring * 0.12},
              {8.933, 0.08, ring * 0.06}},
             0.0006, rng, gain);
    AddNoise(t, at, 0.006, rng, {Biquad::Bandpass(1800, 0.7)}, Perc(0.0002, 0.0018), gain * 0.4);
}

// A low wooden bar (the chime unit's bass): tuned so its first overtone is two octaves up.
void BassBar(Track& t, double at, double midi, double ring, double gain, Rng& rng) {
    AddModal(t, at, Note(midi), {{1, 1.0, ring}, {3.98, 0.7, ring * 0.35}, {9.3, 0.3, ring * 0.12}},
             0.001, rng, gain);
}

// The electric bell of the big wins: its hammer strikes the gong rate times a second from at for
// length seconds; the gong rings through the strikes and on after them.
void ElectricBell(Track& t, double at, double length, double f0, double rate, double gain,
                  Rng& rng) {
    std::vector<double> strikes;
    for (double x = 0; x < length; x += rng.Between(0.95, 1.05) / rate)
        AddBurst(strikes, x, 0.0005, rng.Between(0.75, 1.0), rng);
    Resonate(t, at, f0,
             {{1, 1.0, 0.45},
              {2.32, 0.6, 0.25},
              {4.25, 0.4, 0.14},
              {6.63, 0.25, 0.08},
              {9.38, 0.12, 0.05}},
             strikes, gain);
    // The hammer's contact chatters as it breaks and makes.
    for (double x = 0; x < length; x += 1.0 / rate)
        AddNoise(t, at + x + 0.002, 0.002, rng, {Biquad::Highpass(4000)}, Perc(0.0001, 0.0006),
                 gain * 0.25);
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
            return 0.5 + 0.45 * std::min(1.0, x / 0.03) - 0.15 * std::min(1.0, x / 0.6);
        },
        gain);
}

// A relay pulling in: its armature clacks onto the pole.
void Relay(Track& t, double at, double gain, Rng& rng) {
    SteelTick(t, at, 2300, gain, rng);
    AddModal(t, at, 520, {{1, 1.0, 0.012}, {2.3, 0.5, 0.007}}, 0.0008, rng, gain * 0.5);
}

// --- the cues --------------------------------------------------------------------------------

// The first credit into an empty machine: a relay pulls in, the slot lamp's transformer hums up
// and two chime bars ring a rising fifth.
Track Activate(int) {
    Track t(0.56);
    Rng rng(SeedFor("Activate"));
    Relay(t, 0, 0.8, rng);
    AddTone(t, 0.005, 0.3, Constant(100),
            {{1, 0.4}, {2, 0.6}, {3, 0.5}, {4, 0.3}, {5, 0.25}, {6, 0.12}, {8, 0.06}},
            Gate(0.06, 0.14, 0.1), 0.05);
    Chime(t, 0.03, 79, 0.3, 0.5, rng);
    Chime(t, 0.15, 86, 0.4, 0.6, rng);
    Rattle(t, rng, 0.15, 1500, 10000, 0.006);
    Cabinet(t, 1.0, 0.25, 0.3);
    return t;
}

// The lamp wheel's blink: its relay strikes a small bell, high when the winning ring lights, low
// when it goes dark.
Track LampBell(double f, const char* name) {
    Track t(0.085);
    Rng rng(SeedFor(name));
    AddNoise(t, 0, 0.0015, rng, {Biquad::Highpass(2500)}, Perc(0.0001, 0.0004), 0.5);
    AddModal(t, 0, f, {{1, 1.0, 0.028}, {2.76, 0.35, 0.012}, {5.4, 0.15, 0.006}, {1.5, 0.2, 0.01}},
             0.0004, rng, 0.8);
    return t;
}
Track CircHigh(int) {
    return LampBell(2093, "CircHigh");
}
Track CircLow(int) {
    return LampBell(1568, "CircLow");
}

// A press on a panel or a hold button: the micro switch snaps, the plastic cap knocks down on its
// frame a moment later.
Track Click(int) {
    Track t(0.05);
    Rng rng(SeedFor("Click"));
    AddNoise(t, 0, 0.001, rng, {Biquad::Highpass(3000)}, Perc(0.0001, 0.0003), 0.8);
    AddModal(t, 0, 4300, {{1, 1.0, 0.004}, {1.43, 0.5, 0.003}}, 0.0003, rng, 0.5);
    AddModal(t, 0, 1150, {{1, 1.0, 0.007}, {1.8, 0.6, 0.005}, {2.9, 0.3, 0.003}}, 0.0005, rng, 0.5);
    AddModal(t, 0.011, 700, {{1, 1.0, 0.006}, {2.4, 0.5, 0.004}, {3.9, 0.3, 0.003}}, 0.0008, rng,
             0.35);
    AddNoise(t, 0.011, 0.002, rng, {Biquad::Lowpass(3000)}, Perc(0.0001, 0.0008), 0.25);
    Rattle(t, rng, 0.5, 1500, 12000, 0.004, 0.1);
    return t;
}

// A coin dropped beside the slot hits the floor, bounces ever quicker and spins to rest on its rim.
Track Coin(int) {
    Track t(1.05);
    Rng rng(SeedFor("Coin"));
    double at = 0, gap = 0.15, amp = 1.0;
    for (int b = 0; b < 9; ++b) {
        CoinHit(t, at, 3150 * rng.Between(0.98, 1.02), 1.6 * std::pow(0.8, b), amp * 0.6, rng);
        AddModal(t, at, 190, {{1, 1.0, 0.012}, {2.2, 0.6, 0.008}, {3.7, 0.4, 0.005}}, 0.001, rng,
                 amp * 0.3);  // the floorboard
        at += gap;
        gap *= 0.68;
        amp *= 0.74;
    }
    // On its rim: it wobbles faster and fainter until it lies flat.
    double rate = 28, a = amp * 1.4;
    for (double x = at; x < at + 0.3; x += 1.0 / rate) {
        CoinHit(t, x, 3300 * rng.Between(0.98, 1.02), 0.25, a * 0.5, rng);
        rate *= 1.1;
        a *= 0.93;
    }
    AddNoise(t, at, 0.3, rng, {Biquad::Bandpass(5000, 1.0)}, Gate(0.01, 0.2, 0.09), amp * 0.03);
    Rattle(t, rng, 0.5, 3000, 14000, 0.006, 0.1);
    return t;
}

// The congratulations panel: a brass fanfare, ta-ta-ta taaa, ta taaaa, with the chime bars
// doubling it and the bell ringing through the last chord.
Track Congrats(int) {
    Track t(1.9);
    Rng rng(SeedFor("Congrats"));
    Horn(t, 0.00, 67, 0.12, 0.8);
    Horn(t, 0.13, 67, 0.12, 0.8);
    Horn(t, 0.26, 67, 0.12, 0.8);
    Horn(t, 0.39, 72, 0.34, 0.9);
    Horn(t, 0.39, 64, 0.34, 0.45);
    Horn(t, 0.76, 67, 0.14, 0.8);
    for (int m : {72, 76, 79}) Horn(t, 0.93, m, 0.76, 0.55);
    Horn(t, 0.93, 60, 0.76, 0.5);
    for (auto [at, m] : std::array<std::pair<double, int>, 6>{
             {{0.0, 79}, {0.13, 79}, {0.26, 79}, {0.39, 84}, {0.76, 79}, {0.93, 88}}})
        Chime(t, at, m, 0.35, 0.3, rng);
    ElectricBell(t, 0.93, 0.6, 1180, 22, 0.08, rng);
    Cabinet(t, 1.2, 0.35, 0.25);
    return t;
}

// The quit button: the cabinet door swings shut on a dry hinge, slams, rattles, and its latch
// snaps.
Track Door(int) {
    Track t(0.85);
    Rng rng(SeedFor("Door"));
    // The hinge: stick and slip, faster as the door gathers speed.
    std::vector<double> creak;
    for (double x = 0, rate = 38; x < 0.19; x += rng.Between(0.85, 1.15) / rate, rate *= 1.06)
        AddBurst(creak, x, 0.0008, rng.Between(0.5, 1.0) * (0.4 + 3.0 * x), rng);
    Resonate(t, 0, 880, {{1, 1.0, 0.012}, {1.62, 0.7, 0.009}, {2.55, 0.5, 0.006}}, creak, 0.5);
    AddNoise(
        t, 0, 0.2, rng, {Biquad::Bandpass(1400, 1.5)},
        [](double x) { return x < 0.19 ? x / 0.19 : 0.0; }, 0.06);
    // The slam: the door's panel booms, the frame answers.
    AddNoise(t, 0.2, 0.06, rng, {Biquad::Lowpass(9000)}, Perc(0.0002, 0.01), 1.0);
    Knock(t, 0.2, 96, 2.4, 1.2, rng);
    AddModal(t, 0.2, 340,
             {{1, 1.0, 0.07}, {1.45, 0.6, 0.05}, {2.31, 0.45, 0.035}, {3.7, 0.3, 0.02}}, 0.001, rng,
             0.45);
    // Loose parts rattle, and the latch snaps home.
    for (int i = 0; i < 7; ++i)
        SteelTick(t, 0.215 + 0.012 * i + rng.Between(0, 0.006), rng.Between(1800, 3200),
                  0.22 * std::pow(0.75, i), rng);
    SteelTick(t, 0.212, 2400, 0.5, rng, 2.0);
    SteelTick(t, 0.245, 2700, 0.35, rng, 1.5);
    Rattle(t, rng, 1.0, 900, 12000, 0.02, 0.1);
    Cabinet(t, 1.6, 0.4, 0.3);
    return t;
}

// The lever: its pawl ratchets over the teeth as it is pulled down, it knocks into its stop and
// the spring twangs, it ratchets back up faster and knocks into its rest (the 870 ms lever
// animation).
Track Lever(int) {
    Track t(0.86);
    Rng rng(SeedFor("Lever"));
    auto tooth = [&](double at, double amp, double pitch) {
        SteelTick(t, at, 2300 * pitch, amp * 0.7, rng);
        AddModal(t, at, 470 * pitch, {{1, 1.0, 0.012}, {2.1, 0.5, 0.008}, {3.4, 0.3, 0.005}},
                 0.0008, rng, amp * 0.35);
    };
    // Down: the spring stretches with a faint singing creak.
    AddSweptNoise(
        t, 0, 0.44, rng, [](double x) { return 1300 + 900 * x / 0.44; }, 6.0,
        Gate(0.02, 0.38, 0.04), 0.05);
    for (int i = 0; i < 10; ++i)
        tooth(0.001 + 0.043 * i, rng.Between(0.8, 1.0), rng.Between(0.98, 1.02));
    // The stop, and the spring: a twang with the chirps of a coil.
    Knock(t, 0.45, 150, 1.5, 0.9, rng);
    AddModal(
        t, 0.45, 240,
        {{1, 1.0, 0.16}, {2.03, 0.6, 0.1}, {3.09, 0.4, 0.07}, {4.2, 0.3, 0.05}, {5.4, 0.2, 0.04}},
        0.002, rng, 0.35);
    for (int k = 0; k < 4; ++k) {
        const double at = 0.452 + 0.031 * k;
        AddTone(
            t, at, 0.025, [](double x) { return 3800 * std::pow(0.12, x / 0.025); },
            {{1, 1.0}, {2, 0.3}}, Perc(0.0005, 0.008), 0.12 * std::pow(0.6, k));
    }
    // Up again, quicker and lighter, into the rest.
    for (int i = 0; i < 10; ++i)
        tooth(0.48 + 0.03 * i, rng.Between(0.55, 0.7), rng.Between(0.93, 0.97));
    Knock(t, 0.785, 125, 1.0, 0.7, rng);
    SteelTick(t, 0.785, 2000, 0.4, rng);
    Rattle(t, rng, 0.35, 1200, 10000, 0.012);
    Cabinet(t, 1.0, 0.3, 0.25);
    return t;
}

// The start of the Mania period: the chime bars climb through three keys over the ringing bell
// to a chord, and the bell rings on.
Track Mania(int) {
    Track t(1.66);
    Rng rng(SeedFor("Mania"));
    constexpr std::array<int, 16> kSteps = {0, 4, 7, 12, 2, 6, 9, 14, 4, 8, 11, 16, 7, 12, 16, 19};
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        const double at = 0.065 * static_cast<double>(i);
        const double g = 0.45 + 0.025 * static_cast<double>(i);
        Chime(t, at, 72 + kSteps[i], 0.18, g * 0.6, rng);
        Chime(t, at, 84 + kSteps[i], 0.1, g * 0.3, rng);
    }
    ElectricBell(t, 0.0, 1.0, 980, 18, 0.05, rng);
    for (int m : {84, 88, 91, 96}) Chime(t, 1.04, m, 0.45, 0.35, rng);
    ElectricBell(t, 1.04, 0.35, 1180, 22, 0.1, rng);
    Cabinet(t, 1.2, 0.35, 0.25);
    return t;
}

// The no-money panel: a muted trombone sinking by semitones, wah, wah, wah, waaah, while the empty
// coin hopper runs down beneath it.
Track NoMoney(int) {
    Track t(2.2);
    Rng rng(SeedFor("NoMoney"));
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
                return 0.3 + 0.6 * open;
            },
            1.0);
    };
    wah(0.00, 55, 0.38, false);
    wah(0.40, 54, 0.38, false);
    wah(0.80, 53, 0.38, false);
    wah(1.20, 52, 0.98, true);
    // The hopper: its disc turns with nothing to push out, slower and slower.
    double x = 1.2, gap = 0.05;
    while (x < 2.05) {
        SteelTick(t, x, 1900 * rng.Between(0.97, 1.03), 0.12, rng);
        x += gap;
        gap *= 1.12;
    }
    AddTone(
        t, 1.2, 0.9, [](double s) { return 150 - 90 * s / 0.9; },
        {{1, 0.3}, {2, 0.5}, {3, 0.4}, {4, 0.3}, {6, 0.15}}, Gate(0.05, 0.6, 0.25), 0.05);
    Cabinet(t, 1.0, 0.3, 0.2);
    return t;
}

// One coin into the slot or out into the tray: it strikes the steel tray, bounces once or twice,
// each time lower and sooner, and chatters on its rim to rest. Every take is another coin: its
// pitch, where it strikes and how it bounces all differ a little.
constexpr int kPayTakes = 6;
Track Pay(int take) {
    Track t(0.24);
    Rng rng(SeedFor("Pay") + static_cast<std::uint64_t>(take) * 0x9E37u);
    const double coin = 3900 * rng.Between(0.95, 1.05), tray = 430 * rng.Between(0.97, 1.03);
    auto hit = [&](double at, double amp) {
        CoinHit(t, at, coin * rng.Between(0.995, 1.005), 0.7, amp * 0.55, rng);
        AddModal(t, at, tray,
                 {{1, rng.Between(0.6, 1.0), 0.07},
                  {2.31, rng.Between(0.4, 0.8), 0.06},
                  {3.98, rng.Between(0.3, 0.6), 0.045},
                  {5.87, rng.Between(0.2, 0.4), 0.03},
                  {8.1, 0.2, 0.02}},
                 0.0006, rng, amp * 0.45);
    };
    hit(0, 1.0);
    double at = 0, gap = rng.Between(0.028, 0.045), amp = rng.Between(0.35, 0.5);
    const int bounces = 1 + static_cast<int>(rng.Uniform() * 2.99);
    for (int b = 0; b < bounces; ++b) {
        at += gap;
        hit(at, amp);
        gap *= rng.Between(0.5, 0.7);
        amp *= 0.5;
    }
    double rate = rng.Between(45, 60), a = amp * 0.8;
    for (double x = at + gap; x < at + gap + 0.06; x += 1.0 / rate) {
        CoinHit(t, x, coin * 1.02, 0.3, a, rng);
        rate *= 1.15;
        a *= 0.8;
    }
    Rattle(t, rng, 0.5, 2000, 14000, 0.01, 0.1);
    return t;
}

// Coins taken from the pile: fingers slide them off each other and they clink.
Track Pick(int) {
    Track t(0.36);
    Rng rng(SeedFor("Pick"));
    AddNoise(
        t, 0, 0.22, rng, {Biquad::Bandpass(4500, 0.8)},
        [](double x) {
            return Gate(0.01, 0.15, 0.05)(x) * (0.6 + 0.4 * std::sin(kTwoPi * 31 * x));
        },
        0.12);
    constexpr std::array<double, 7> kTimes = {0.0, 0.04, 0.07, 0.105, 0.14, 0.175, 0.205};
    for (double at : kTimes) {
        const double jitter = at > 0 ? rng.Between(-0.008, 0.008) : 0.0;
        CoinHit(t, at + jitter, rng.Between(3300, 4600), rng.Between(0.4, 0.7),
                rng.Between(0.4, 1.0), rng);
    }
    Rattle(t, rng, 0.3, 3000, 14000, 0.006);
    return t;
}

// The siren lamp's motor siren: one wail up and down per turn of the lamp (8 frames of 49 ms =
// 392 ms), the rotor chopping the air into a hard tone with a rush of air around it.
Track Siren(int cycles) {
    constexpr double kCycle = 0.392;
    const double len = cycles * kCycle;
    Track t(len);
    Rng rng(SeedFor(cycles == 8 ? "Siren8" : "Siren4"));
    const Curve pitch = [](double x) {
        const double ph = std::fmod(x / kCycle, 1.0);
        return 560.0 + 560.0 * (0.5 - 0.5 * std::cos(kTwoPi * ph));
    };
    const Curve env = [len](double x) {
        return Gate(0.003, len - 0.03, 0.027)(x) * (0.85 + 0.15 * std::sin(kTwoPi * 30 * x));
    };
    AddTone(t, 0, len, pitch, {{1, 1.0}, {2, 0.3}, {3, 0.45}, {4, 0.1}, {5, 0.25}, {7, 0.12}}, env);
    AddSweptNoise(t, 0, len, rng, pitch, 3.0, env, 1.2);
    AddSweptNoise(
        t, 0, len, rng, [&pitch](double x) { return 3.0 * pitch(x); }, 2.0, env, 0.6);
    return t;
}
Track Siren4(int) {
    return Siren(4);
}
Track Siren8(int) {
    return Siren(8);
}

// One step of the Mania lamp wheel: its stepping relay clacks and the wiper snaps onto the next
// contact.
Track Tick(int) {
    Track t(0.045);
    Rng rng(SeedFor("Tick"));
    SteelTick(t, 0, 2900, 0.9, rng);
    AddModal(t, 0, 620, {{1, 1.0, 0.009}, {2.2, 0.5, 0.006}, {3.6, 0.3, 0.004}}, 0.0008, rng, 0.4);
    SteelTick(t, 0.006, 4100, 0.3, rng, 0.6);
    Rattle(t, rng, 0.3, 1500, 12000, 0.004);
    return t;
}

// The reels turning: the motor's mains hum, the whine of its gears, the three reels' index
// detents knocking as the symbols pass, and the rush of the reel bands, inside the cabinet. It
// repeats for as long as a spin lasts, so everything in it is periodic in its length: the tones
// make whole numbers of cycles, the three reels knock 12, 13 and 14 times a turn of the loop (so
// they drift against each other and meet again where it starts), the noise and the room are
// filtered round the loop, and the loop begins at a quiet upward zero crossing.
Track WhlRun(int) {
    constexpr std::size_t kLength = 52920;  // 1.2 s
    Track t(kLength);
    t.SetLoop(true);
    Rng rng(SeedFor("WhlRun"));
    const double len = static_cast<double>(kLength) / kRate;

    AddTone(t, 0, len, Constant(100),
            {{1, 0.5}, {2, 0.7}, {3, 0.55}, {4, 0.4}, {5, 0.3}, {6, 0.2}, {8, 0.12}, {10, 0.07}},
            Constant(1.0), 0.035);
    AddTone(
        t, 0, len, [len](double x) { return 720 + 5 * std::sin(kTwoPi * x / len); },
        {{1, 1.0}, {2, 0.3}}, Constant(1.0), 0.012);

    for (int reel = 0; reel < 3; ++reel) {
        const int knocks = 12 + reel;
        const double offset = rng.Uniform();
        const double f = 1350 * (1 + 0.17 * reel);
        for (int k = 0; k < knocks; ++k) {
            const double at = (k + offset) / knocks * len + rng.Between(-0.002, 0.002);
            const double amp = rng.Between(0.6, 1.0);
            AddModal(t, at, f * rng.Between(0.97, 1.03),
                     {{1, 1.0, 0.011}, {1.71, 0.6, 0.008}, {2.63, 0.4, 0.006}, {0.37, 0.6, 0.02}},
                     0.0006, rng, amp * 0.22);
            AddNoise(t, at, 0.004, rng, {Biquad::Highpass(2000)}, Perc(0.0001, 0.001), amp * 0.2);
        }
    }

    std::vector<double> noise(kLength);
    for (auto& n : noise) n = rng.Bipolar();
    std::array<Biquad, 2> bands = {Biquad::Bandpass(2600, 0.7), Biquad::Bandpass(650, 1.0)};
    for (int pass = 0; pass < 2; ++pass) {  // the first pass only settles the filters
        for (std::size_t i = 0; i < kLength; ++i) {
            const double hi = bands[0].Process(noise[i]), lo = bands[1].Process(noise[i]);
            const double x = static_cast<double>(i) / kLength;
            const double flutter =
                0.7 + 0.15 * std::cos(kTwoPi * 12 * x) + 0.15 * std::cos(kTwoPi * 13 * x + 1.0);
            if (pass == 1) t.Add(i, (0.12 * hi + 0.1 * lo) * flutter);
        }
    }
    Rattle(t, rng, 0.4, 800, 10000, 0.01);
    Cabinet(t, 1.0, 0.25, 0.3);

    // Start at an upward zero crossing where the level runs on most evenly: the 100 ms after it
    // as loud as the 100 ms before, and the samples round it quiet.
    auto& s = t.Samples();
    const std::size_t w = kRate / 10;
    std::vector<double> prefix(2 * kLength + 1, 0.0);
    for (std::size_t i = 0; i < 2 * kLength; ++i)
        prefix[i + 1] = prefix[i] + static_cast<double>(s[i % kLength]) * s[i % kLength];
    std::size_t start = 0;
    double best = 1e9;
    for (std::size_t i = 1; i < kLength; ++i) {
        if (!(s[i - 1] < 0 && s[i] >= 0)) continue;
        const double after = prefix[i + w] - prefix[i];
        const double before = prefix[i + kLength] - prefix[i + kLength - w];
        double around = 0;
        for (std::size_t k = 0; k < 64; ++k)
            around += std::fabs(s[(i + kLength - 32 + k) % kLength]);
        const double score = std::fabs(10.0 * std::log10(after / before)) + 20.0 * around / 64;
        if (score < best) {
            best = score;
            start = i;
        }
    }
    std::rotate(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(start), s.end());
    return t;
}

// The big-win lamp: a fast run up the chime bars to a chord, and the bell ringing with the lamp.
Track WinHigh(int) {
    Track t(1.12);
    Rng rng(SeedFor("WinHigh"));
    constexpr std::array<int, 8> kRun = {79, 81, 83, 84, 86, 88, 89, 91};
    for (std::size_t i = 0; i < kRun.size(); ++i) {
        const double at = 0.05 * static_cast<double>(i);
        Chime(t, at, kRun[i], 0.15, 0.55, rng);
        Chime(t, at, kRun[i] + 12, 0.08, 0.25, rng);
    }
    for (int m : {84, 88, 91, 96}) Chime(t, 0.4, m, 0.4, 0.35, rng);
    ElectricBell(t, 0.4, 0.56, 1180, 22, 0.12, rng);
    Cabinet(t, 1.2, 0.3, 0.25);
    return t;
}

// The Winner banner: a cheerful little tune on the chime bars over a walking bass (16 frames of
// 80 ms).
Track WinLow(int) {
    Track t(1.3);
    Rng rng(SeedFor("WinLow"));
    struct N {
        double at;
        int midi;
        double ring;
    };
    constexpr std::array<N, 7> kTune = {{{0.00, 72, 0.2},
                                         {0.10, 76, 0.2},
                                         {0.20, 79, 0.2},
                                         {0.30, 84, 0.3},
                                         {0.48, 79, 0.2},
                                         {0.58, 84, 0.25},
                                         {0.72, 88, 0.45}}};
    for (const N& n : kTune) Chime(t, n.at, n.midi, n.ring, 0.6, rng);
    for (const N& n : std::array<N, 3>{{{0.0, 48, 0.25}, {0.30, 55, 0.3}, {0.72, 60, 0.4}}})
        BassBar(t, n.at, n.midi, n.ring, 0.45, rng);
    Cabinet(t, 1.2, 0.3, 0.25);
    return t;
}

// A refused action: the machine's buzzer, an armature rattling against its contact.
Track Wrong(int) {
    Track t(0.3);
    Rng rng(SeedFor("Wrong"));
    std::vector<double> rattle;
    const Curve env = Gate(0.004, 0.24, 0.04);
    for (double x = 0; x < 0.29; x += rng.Between(0.97, 1.03) / 110)
        AddBurst(rattle, x, 0.0004, env(x) * rng.Between(0.8, 1.0), rng);
    Resonate(t, 0, 330, {{1, 1.0, 0.012}, {2.7, 0.7, 0.008}, {5.1, 0.5, 0.005}, {7.9, 0.3, 0.003}},
             rattle, 0.5);
    const std::vector<Partial> square = {{1, 1.0}, {3, 0.33}, {5, 0.2}, {7, 0.14}, {9, 0.11}};
    AddTone(t, 0, 0.3, Constant(110), square, env, 0.12);
    AddNoise(
        t, 0, 0.3, rng, {Biquad::Bandpass(3500, 1.0)},
        [&env](double x) { return env(x) * (0.5 + 0.5 * std::sin(kTwoPi * 110 * x)); }, 0.15);
    Rattle(t, rng, 1.0, 1000, 12000, 0.004, 0.1);
    return t;
}

// A wheel coming to a stop: its stop arm drops into the reel's notch with a hard steel knock, the
// steel reel thuds on its axle and the arm bounces once. Wheel 0 sounds lowest and wheel 2
// highest, so the three stops climb.
Track Klonk(double f0, const char* name) {
    Track t(0.26);
    Rng rng(SeedFor(name));
    AddNoise(t, 0, 0.012, rng, {Biquad::Highpass(900)}, Perc(0.0001, 0.0025), 0.9);
    AddModal(t, 0, f0 * 9.1,
             {{1, 1.0, 0.03}, {1.53, 0.7, 0.022}, {2.21, 0.5, 0.015}, {3.07, 0.3, 0.01}}, 0.0006,
             rng, 0.35);
    Knock(t, 0, f0, 0.9, 1.0, rng);
    SteelTick(t, 0.014, f0 * 9.1 * 1.01, 0.3, rng, 1.5);
    Rattle(t, rng, 1.2, 1200, 12000, 0.012, 0.15);
    Cabinet(t, 1.0, 0.25, 0.3);
    Drive(t, 1.2);
    return t;
}
Track Klonk1(int) {
    return Klonk(140, "klonk1");
}
Track Klonk2(int) {
    return Klonk(170, "klonk2");
}
Track Klonk3(int) {
    return Klonk(205, "klonk3");
}

// Big moments at -16, the plain cues at -19 (the reel stops a little above, the reel run that
// sounds under every spin a little below), the small ticks at -22 LUFS.
constexpr std::array<Cue, kCueCount> kCues = {{
    {"Activate.wav", Activate, Weight::Plain, -19.0},
    {"CircHigh.wav", CircHigh, Weight::Tick, -22.0},
    {"CircLow.wav", CircLow, Weight::Tick, -22.0},
    {"Click.wav", Click, Weight::Tick, -22.0},
    {"Coin.wav", Coin, Weight::Plain, -19.0},
    {"Congrats.wav", Congrats, Weight::Big, -16.0},
    {"Door.wav", Door, Weight::Plain, -19.0},
    {"Lever.wav", Lever, Weight::Plain, -19.0},
    {"Mania.wav", Mania, Weight::Big, -16.0},
    {"NoMoney.wav", NoMoney, Weight::Plain, -19.0},
    {"Pay.wav", Pay, Weight::Plain, -19.0, false, kPayTakes},
    {"Pick.wav", Pick, Weight::Plain, -19.5},
    {"Siren4.wav", Siren4, Weight::Big, -16.0},
    {"Siren8.wav", Siren8, Weight::Big, -16.0},
    {"Tick.wav", Tick, Weight::Tick, -22.0},
    {"WhlRun.wav", WhlRun, Weight::Plain, -21.0, true},
    {"WinHigh.wav", WinHigh, Weight::Big, -16.0},
    {"WinLow.wav", WinLow, Weight::Plain, -18.5},
    {"Wrong.wav", Wrong, Weight::Plain, -19.0},
    {"klonk1.wav", Klonk1, Weight::Plain, -18.0},
    {"klonk2.wav", Klonk2, Weight::Plain, -18.0},
    {"klonk3.wav", Klonk3, Weight::Plain, -18.0},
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

const Cue* FindCue(std::string_view file) {
    for (const Cue& c : kCues)
        if (file == c.file) return &c;
    return nullptr;
}

}  // namespace tumblor::sfx
