// Presses on the machine and its keys: the click areas by what the glass shows, the command a press
// or a key comes to there, and the lever's pull.
#pragma once

#include <optional>

#include "base/Command.h"
#include "base/Event.h"
#include "spine/Canvas.h"
#include "spine/Machine.h"
#include "spine/Scheduler.h"
#include "spine/Sound.h"
#include "spine/Spine.h"
#include "spine/Task.h"

namespace tumblor {

// Reads: what the glass shows. Draws: the lever.
class ClickDispatch {
  public:
    ClickDispatch(const GlassPart& glass, const Spine& spine)
        : glass_(glass), canvas_(spine.canvas), sound_(spine.sound), scheduler_(spine.scheduler) {}

    // The click area under (x, y) for the current screen mode; 0 for none.
    int16 HitTest(int x, int y) const;

    // What a press comes to: the command it asks, if any, and whether it fell on a click area
    // of the glass (the window is then repainted from the backing store before the command and
    // saved into it after, as after every press there, also one that asks nothing).
    struct Press {
        std::optional<Command> command;
        bool onArea = false;
    };
    // A press with this mouse button (1 left, 2 right, 4 middle) at (x, y) of the machine.
    Press PressAt(int button, int x, int y) const;
    // The command a key stands for on what the glass shows now; none where it stands for nothing.
    std::optional<Command> CommandOfKey(Key key, int digit) const;
    // Whether what the glass shows now takes the command: the wheels take the lever, the holds and
    // the glass's two panels, the list its rows and closing, a statistics panel closing, the end
    // panels their door and coins. Coins, the sound switch and the menus are for their own
    // rooms to judge.
    bool Takes(const Command& command) const;

    Task PullLever();

  private:
    std::optional<Command> IfTaken(const Command& command) const {
        return Takes(command) ? std::optional<Command>(command) : std::nullopt;
    }

    const GlassPart& glass_;
    Canvas& canvas_;
    Sound& sound_;
    Scheduler& scheduler_;
};

}  // namespace tumblor
