// What every room that draws, sounds and takes time works with: the canvas with its surfaces, the
// cues, and the scheduler's clock.
#pragma once

#include "core/Scheduler.h"
#include "core/Sound.h"
#include "screen/Canvas.h"

namespace tumblor {

struct Spine {
    Canvas& canvas;
    Sound& sound;
    Scheduler& scheduler;
};

}  // namespace tumblor
