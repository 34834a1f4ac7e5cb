// The game's 22 sound cues: file name, recipe and how each one is finished.
#pragma once

#include <span>

#include "assets/sound/Synth.h"

namespace tumblor::sfx {

struct Cue {
    const char* file;     // the name the game loads from its Sfx folder
    Track (*make)();      // the recipe
    double drive;         // soft saturation before levelling (0 = none): lifts short clicks
    bool loop;            // played repeating: no fades, its end runs on into its start
    double trimDb = 0.0;  // loudness against the other cues
};

std::span<const Cue> AllCues();

}  // namespace tumblor::sfx
