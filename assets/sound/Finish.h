// How a cue's recipe becomes the samples of its file: fades, loudness, peak and 16 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/sound/Cues.h"

namespace tumblor::sfx {

// No cue goes above the ceiling; below the knee it is left as it was.
inline constexpr double kPeakKnee = 0.4;     // -8 dBFS
inline constexpr double kPeakCeiling = 0.5;  // -6 dBFS

// A take's samples, levelled to the loudness given and kept under the ceiling.
std::vector<float> Level(std::vector<float> s, double lufs, bool loop);

struct Finished {
    std::vector<std::int16_t> pcm;        // every take, one after the other
    std::vector<std::size_t> takeStarts;  // the first sample of each take after the first
};
Finished FinishCue(const Cue& cue);

}  // namespace tumblor::sfx
