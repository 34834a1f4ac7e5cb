// The wheel spin: its logic, and the animation that shows it.
#pragma once

#include <array>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "spine/Canvas.h"
#include "spine/Machine.h"
#include "spine/Scheduler.h"
#include "spine/Sound.h"
#include "spine/Spine.h"
#include "spine/Task.h"

namespace tumblor {

// The result of a spin's logic, before any drawing.
struct SpinPlan {
    std::array<int16, kWheels> StepCount{};  // 7 .. 25 for each wheel that moves
    bool freeSpin = true;
};

// Changes: the stops and the pay line, the holds (a spin uses them up), the spins played.
// Reads: the game tables, the last win (its coins leave the tray), the speed setting.
class WheelSpin {
  public:
    // The parts of the machine the spin changes and reads.
    struct Parts {
        WheelsPart& wheels;
        HoldsPart& holds;
        RecordsPart& records;
        const TablesPart& tables;
        const WinPart& win;
        const PreferencesPart& preferences;
        Parts(Machine& m) : wheels(m), holds(m), records(m), tables(m), win(m), preferences(m) {}
    };
    WheelSpin(const Parts& parts, const Spine& spine, Random& random, Clock& clock)
        : wheels_(parts.wheels),
          holds_(parts.holds),
          records_(parts.records),
          tables_(parts.tables),
          win_(parts.win),
          preferences_(parts.preferences),
          canvas_(spine.canvas),
          sound_(spine.sound),
          scheduler_(spine.scheduler),
          random_(random),
          clock_(clock) {}

    SpinPlan PlanSpin();  // the random draws
    // The spin: drawn on the window frame by frame, or, when nobody watches, the same steps and
    // waits with nothing drawn.
    Task SpinWheels();

  private:
    std::array<bool, kWheels> MovingWheels(const SpinPlan& plan) const;
    void WritePayLine();
    void FinishSpin(const SpinPlan& plan);
    void DrawRow(const SpinPlan& plan, const std::array<bool, kWheels>& moving, int p, int y);

    WheelsPart& wheels_;
    HoldsPart& holds_;
    RecordsPart& records_;
    const TablesPart& tables_;
    const WinPart& win_;
    const PreferencesPart& preferences_;
    Canvas& canvas_;
    Sound& sound_;
    Scheduler& scheduler_;
    Random& random_;
    Clock& clock_;
};

}  // namespace tumblor
