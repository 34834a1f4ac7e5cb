// Measuring a sound as a listener would: its loudness (ITU-R BS.1770), its peak, how much of it
// reaches small speakers, how smoothly a repeating sound joins its end to its start. The cue
// generator levels every cue with these numbers and sound-meter prints them, so the two always
// agree.
#pragma once

#include <cstddef>
#include <vector>

namespace tumblor::sfx::meter {

// Where a sound sounds: from its first to its last sample that reaches 1/100 of its peak
// (40 dB below it); [first, end).
struct Span {
    std::size_t first = 0, end = 0;
    std::size_t Size() const { return end - first; }
};
Span SoundingPart(const std::vector<float>& mono);

// Loudness in LUFS of the sounding part of a mono sound: the gated integrated loudness of
// BS.1770-4 (400 ms blocks) when the part lasts 400 ms or more, else the K-weighted mean square
// over the whole part, as one block. A repeating sound is measured over four turns of it. -inf
// for silence.
double Loudness(const std::vector<float>& mono, int rate, bool loop = false);

// The gated integrated loudness of a whole (interleaved) recording, and its loudest 400 ms.
struct ProgramLoudness {
    double integrated, maxMomentary;
};
ProgramLoudness Program(const std::vector<float>& interleaved, int channels, int rate);

// The largest magnitude, as a fraction of full scale and in dBFS.
double Peak(const std::vector<float>& s);
double Db(double amplitude);

// Samples at full scale: a magnitude of 32767/32768 or more, where a 16-bit output stops.
std::size_t ClippedSamples(const std::vector<float>& s);
inline constexpr float kFullScale = 32767.0f / 32768.0f;

// The share (0 .. 1) of the A-weighted energy of the sounding part that lies above hz: what is
// left of a sound on speakers that give nothing below it.
double ShareAbove(const std::vector<float>& mono, int rate, double hz);

// Spectral flatness (0 .. 1): the geometric over the arithmetic mean of the power spectrum, over
// frames of 2048 samples of the sounding part, averaged. A pure tone is near 0, white noise near
// 1; the rattle and rush of a mechanism lie between.
double Flatness(const std::vector<float>& mono);

// How the last sample of a repeating sound runs on into its first: the jump there in units of
// the typical step between neighbouring samples (RMS of the differences); the change of level
// across the seam (the 100 ms after it against the 100 ms before, in dB), and the same change as
// it is at the loop's other places (its 90th percentile over every 10 ms), so a seam that changes
// level no more than the loop does elsewhere is heard as none.
struct Seam {
    double jumpInSteps, levelDb, usualLevelDb;
};
Seam LoopSeam(const std::vector<float>& mono, int rate);

}  // namespace tumblor::sfx::meter
