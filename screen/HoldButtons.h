// The hold buttons under the wheels: up to two wheels held for the next spin.
#pragma once

#include "spine/Canvas.h"
#include "spine/Machine.h"
#include "spine/Sound.h"

namespace tumblor {

// A hold button that takes presses, or one locked against them.
enum class Lock : int16 { Free = 0, Locked = 1 };

// Changes: the holds and the buttons' locks. Reads: whether the last win was a marked one.
class HoldButtons {
  public:
    HoldButtons(HoldsPart& holds, const WinPart& win, Canvas& canvas, Sound& sound)
        : holds_(holds), win_(win), canvas_(canvas), sound_(sound) {}

    void ToggleHold(int wheel);
    void SetHoldLock(int wheel, Lock state);

  private:
    HoldsPart& holds_;
    const WinPart& win_;
    Canvas& canvas_;
    Sound& sound_;
};

}  // namespace tumblor
