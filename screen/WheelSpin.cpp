// The wheel spin: its logic, and the animation that shows it.
//
// The logic is the draws and the arithmetic of the stops; the animation rolls the same stops one
// symbol step at a time on the window. Both leave the machine in the same state for the same draws.
#include <algorithm>

#include "base/Map.h"
#include "core/Game.h"
#include "core/Limits.h"

namespace tumblor {

namespace {

// Which wheels turn in this spin: all three in a free spin, the wheels not held otherwise.
std::array<bool, 3> MovingWheels(const Machine& m, const SpinPlan& plan) {
    std::array<bool, 3> moving{};
    for (size_t w = 0; w < 3; ++w) moving[w] = plan.freeSpin || m.Held[w] == 0;
    return moving;
}

// The symbol numbers of the middle row, "9-10-12".
void WritePayLine(Machine& m) {
    // Symbols are 0 .. 14: one or two digits each, no sign, no leading zero.
    m.LineText.clear();
    for (int j = 0; j < 3; ++j) {
        const int s = m.Strip[(m.Stop[static_cast<size_t>(j)] + 18) % 20][j];
        if (j > 0) m.LineText += '-';
        if (s >= 10) m.LineText += static_cast<char>('0' + s / 10);
        m.LineText += static_cast<char>('0' + s % 10);
    }
}

// What a spin leaves behind once the wheels stand: no holds, the pay line, one more spin played.
void FinishSpin(Machine& m, const SpinPlan& plan) {
    if (!plan.freeSpin) {
        m.Held = {0, 0, 0};
        m.HeldCount = 0;
    }
    WritePayLine(m);
    CountOne(m.Player[0].Played);
}

}  // namespace

SpinPlan frmTumblor::PlanSpin() {
    sv.random.Reseed(sv.clock.SecondsSinceMidnight());
    SpinPlan plan;
    plan.freeSpin = m.HeldCount == 0;
    for (size_t w = 0; w < 3; ++w) {
        if (m.Held[w] != 0) continue;
        const int steps = static_cast<int>(sv.random.Next() * 19 + 7);
        plan.StepCount[w] = static_cast<int16>(std::clamp(steps, 7, 25));
    }
    return plan;
}

void frmTumblor::ApplySpin(const SpinPlan& plan) {
    m.HoldAllowed = plan.freeSpin;
    const std::array<bool, 3> moving = MovingWheels(m, plan);
    // Wheel j moves through the phases of every moving wheel up to and including its own.
    int advance = 0;
    for (size_t j = 0; j < 3; ++j) {
        if (!moving[j]) continue;
        advance += plan.StepCount[j] + 1;
        m.Stop[j] = static_cast<int16>((m.Stop[j] + advance) % 20);
    }
    FinishSpin(m, plan);
}

Task frmTumblor::SpinWheels() {
    if (!drawSpins) {
        ApplySpin(PlanSpin());
        co_return;
    }

    // The coins of the last win leave the payout tray.
    if (m.WinAmount > 0) {
        Draw(ScreenDC, place::PayoutTray(0).At(), ItemsDC, sheet::kPayoutEmpty);
        Draw(ScreenDC, place::PayoutTray(1).At(), ItemsDC, sheet::kPayoutEmpty);
    }
    const SpinPlan plan = PlanSpin();
    PlaySfx(WhlRun, CueMode::Loop);
    m.HoldAllowed = plan.freeSpin;

    std::array<bool, 3> moving = MovingWheels(m, plan);
    int standing = plan.freeSpin ? 0 : m.HeldCount;  // wheels standing still during a frame
    const std::int64_t speedSteps = std::int64_t{m.Speed} * 2000 + 1;

    for (int p = 0; p < 3; ++p) {
        if (!moving[static_cast<size_t>(p)]) continue;
        const int symbolSteps = plan.StepCount[static_cast<size_t>(p)] + 1;
        for (int step = 0; step < symbolSteps; ++step) {
            // The entering symbol shows its bottom row first and slides down, one row a frame.
            for (int y = theme::kSymbolHeight - 1; y >= 0; --y) {
                if (plan.freeSpin) {
                    // One copy moves wheels p .. 2 and the gaps between them.
                    const int x = m.WheelCoords[p][0];
                    const Rect column{x, place::kWheelTop, m.WheelCoords[p][1],
                                      place::kWheelScrollHeight};
                    Draw(ScreenDC, {x, place::kWheelTop + 1}, ScreenDC, column);
                    for (int j = p; j < 3; ++j) {
                        const int s = m.Strip[m.Stop[static_cast<size_t>(j)]][j];
                        Draw(ScreenDC, {m.WheelCoords[j][0], place::kWheelTop}, ThemeDC,
                             Rect{m.SymbolLeft[static_cast<size_t>(s)], y, place::kWheelWidth, 1});
                    }
                } else {
                    for (int j = 0; j < 3; ++j) {
                        if (!moving[static_cast<size_t>(j)]) continue;
                        const int x = m.WheelCoords[j][0];
                        const Rect column{x, place::kWheelTop, place::kWheelWidth,
                                          place::kWheelScrollHeight};
                        Draw(ScreenDC, {x, place::kWheelTop + 1}, ScreenDC, column);
                        const int s = m.Strip[m.Stop[static_cast<size_t>(j)]][j];
                        Draw(ScreenDC, {x, place::kWheelTop}, ThemeDC,
                             Rect{m.SymbolLeft[static_cast<size_t>(s)], y, place::kWheelWidth, 1});
                    }
                }
                co_await DelaySteps(std::int64_t{standing} * 100 + speedSteps);
            }
            for (size_t j = 0; j < 3; ++j)
                if (moving[j]) m.Stop[j] = static_cast<int16>((m.Stop[j] + 1) % 20);
        }
        PlaySfx(klonk1 + p, CueMode::Once);
        moving[static_cast<size_t>(p)] = false;
        if (!plan.freeSpin) m.Held[static_cast<size_t>(p)] = 1;
        ++standing;
    }

    PlaySfx(WhlRun, CueMode::StopLoop);
    FinishSpin(m, plan);
    co_await Pause(300);
}

}  // namespace tumblor
