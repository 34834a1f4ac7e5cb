// What every room that draws, sounds and takes time works with: the canvas with its surfaces, the
// cues, and the scheduler's clock.
#pragma once

#include "spine/Canvas.h"
#include "spine/Scheduler.h"
#include "spine/Sound.h"

namespace tumblor {

struct Spine {
    Canvas& canvas;
    Sound& sound;
    Scheduler& scheduler;
};

}  // namespace tumblor
