// The game's sound cues: file name, recipe and how each one is finished and levelled.
#pragma once

#include <span>
#include <string_view>

#include "assets/sound/Synth.h"

namespace tumblor::sfx {

// Where a cue stands among the others: the big moments of the game above everything, the small
// ticks of the lamp wheel and the buttons below everything.
enum class Weight { Tick, Plain, Big };

// Every cue's loudness (BS.1770, over its sounding part) lies in this range, 8 dB wide.
inline constexpr double kLoudestLufs = -15.0;
inline constexpr double kQuietestLufs = -23.0;

struct Cue {
    const char* file;    // the name the game loads from its Sfx folder
    Track (*make)(int);  // the recipe for take 0, 1, ...
    Weight weight;       // its place in the loudness range
    double lufs;         // the loudness it is levelled to
    bool loop = false;   // played repeating: no fades, its end runs on into its start
    int takes = 1;       // several takes one after the other, marked by cue points; the sound
                         // device plays them in changing order
};

std::span<const Cue> AllCues();
// The cue written to this file name, or nullptr.
const Cue* FindCue(std::string_view file);

}  // namespace tumblor::sfx
