// The Mania period: the thermometer, the lamp wheel, the menus and the topmost window.
#pragma once

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Windowing.h"
#include "spine/Canvas.h"
#include "spine/Machine.h"
#include "spine/Menus.h"
#include "spine/Scheduler.h"
#include "spine/Sound.h"
#include "spine/Spine.h"
#include "spine/Task.h"

namespace tumblor {

// The lamp wheel's rings and what each pays on top of the win: 20, 30, 40 or the centre 50.
inline constexpr int kManiaRings = 4;
constexpr int ManiaPrize(int ring) {
    return (ring + 2) * 10;
}
// A Mania period lasts this many ticks of its timer, one every kManiaTickMs.
inline constexpr int kManiaTicks = 14;
inline constexpr int kManiaTickMs = 10000;

// Changes: the period and its ticks, the win (the lamp wheel's prize), the top menus, the
// topmost window, the tmrMultiCheck timer. Reads: what the glass shows (the Theme menu comes back
// at the end of a period only over the wheels).
class ManiaPeriod {
  public:
    // The parts of the machine the period changes and reads.
    struct Parts {
        ManiaPart& mania;
        WinPart& win;
        const GlassPart& glass;
        const OptionsPart& options;
        Parts(Machine& m) : mania(m), win(m), glass(m), options(m) {}
    };
    ManiaPeriod(const Parts& parts, const Spine& spine, Menus& menus, Windowing& windowing,
                Random& random, Clock& clock)
        : mania_(parts.mania),
          win_(parts.win),
          glass_(parts.glass),
          canvas_(spine.canvas),
          sound_(spine.sound),
          menus_(menus),
          scheduler_(spine.scheduler),
          windowing_(windowing),
          random_(random),
          clock_(clock),
          options_(parts.options) {}

    void StartMania();
    // The tmrMultiCheck tick: the thermometer rises, and after 140 seconds the period ends.
    void MultiCheckTick();
    // The lamp wheel chooses the prize added to the win.
    Task ManiaWheel();

  private:
    int ChooseRing();  // the draw of the lamp wheel's ring, 0 .. 3
    void DrawLampWheel(int image);
    void DrawEmptyThermometer();
    void EnableTopMenus(bool enabled);

    ManiaPart& mania_;
    WinPart& win_;
    const GlassPart& glass_;
    Canvas& canvas_;
    Sound& sound_;
    Menus& menus_;
    Scheduler& scheduler_;
    Windowing& windowing_;
    Random& random_;
    Clock& clock_;
    const OptionsPart& options_;  // Reduce Flashing: the chosen ring lit steadily
};

}  // namespace tumblor
