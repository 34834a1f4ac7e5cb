// The wheel spin: its logic, and the animation that shows it.
//
// The logic is the draws and the arithmetic of the stops; the animation rolls the same stops one
// symbol step at a time on the window, or, when nobody watches, passes the same steps' time.
#include <algorithm>

#include "screen/WheelSpin.h"

#include "base/Map.h"
#include "spine/Limits.h"

namespace tumblor {

// Which wheels turn in this spin: all three in a free spin, the wheels not held otherwise.
std::array<bool, kWheels> WheelSpin::MovingWheels(const SpinPlan& plan) const {
    std::array<bool, kWheels> moving{};
    for (size_t w = 0; w < kWheels; ++w) moving[w] = plan.freeSpin || holds_.Held[w] == 0;
    return moving;
}

// The symbol numbers of the middle row, "9-10-12".
void WheelSpin::WritePayLine() {
    // Symbols are 0 .. 14: one or two digits each, no sign, no leading zero. The line is made in
    // place and set at once.
    char text[9];
    int n = 0;
    for (int j = 0; j < kWheels; ++j) {
        const int s = tables_.PayLineSymbol(j, wheels_.Stop[static_cast<size_t>(j)]);
        if (j > 0) text[n++] = '-';
        // The tens digit is written either way and kept only when there is one.
        text[n] = static_cast<char>('0' + s / 10);
        n += s >= 10 ? 1 : 0;
        text[n++] = static_cast<char>('0' + s % 10);
    }
    wheels_.LineText.clear();
    wheels_.LineText.append(text, static_cast<size_t>(n));
}

// What a spin leaves behind once the wheels stand: no holds, the pay line, one more spin played.
void WheelSpin::FinishSpin(const SpinPlan& plan) {
    if (!plan.freeSpin) {
        holds_.Held = {0, 0, 0};
        holds_.HeldCount = 0;
    }
    WritePayLine();
    CountOne(records_.Player[0].Played);
}

SpinPlan WheelSpin::PlanSpin() {
    SpinPlan plan;
    if (random_.Reseeds()) random_.Reseed(clock_.SecondsSinceMidnight());
    plan.freeSpin = holds_.HeldCount == 0;
    for (size_t w = 0; w < kWheels; ++w) {
        if (holds_.Held[w] != 0) continue;
        const int steps = static_cast<int>(random_.Next() * 19 + 7);
        plan.StepCount[w] = static_cast<int16>(std::clamp(steps, 7, 25));
    }
    return plan;
}

Task WheelSpin::SpinWheels() {
    // The coins of the last win leave the payout tray.
    if (win_.WinAmount > 0) {
        Draw(canvas_.ScreenDC, place::PayoutTray(0).At(), canvas_.ItemsDC, sheet::kPayoutEmpty);
        Draw(canvas_.ScreenDC, place::PayoutTray(1).At(), canvas_.ItemsDC, sheet::kPayoutEmpty);
    }
    const SpinPlan plan = PlanSpin();
    sound_.PlaySfx(WhlRun, CueMode::Loop);
    holds_.HoldAllowed = plan.freeSpin;

    std::array<bool, kWheels> moving = MovingWheels(plan);
    int standing = plan.freeSpin ? 0 : holds_.HeldCount;  // wheels standing still during a frame
    const std::int64_t speedSteps = std::int64_t{preferences_.Speed} * 2000 + 1;
    // Nobody watches (no window surface, time that does not wait): no row is drawn, and the
    // frames of a symbol step pass as one wait of the same length.
    const bool unseen = canvas_.Unseen();

    for (int p = 0; p < kWheels; ++p) {
        if (!moving[static_cast<size_t>(p)]) continue;
        const int symbolSteps = plan.StepCount[static_cast<size_t>(p)] + 1;
        const std::int64_t frameSteps = std::int64_t{standing} * 100 + speedSteps;
        const std::int64_t stepSteps = std::int64_t{theme::kSymbolHeight} * frameSteps;
        int step = 0;
        if (unseen && stepSteps * kDelayStep >= scheduler_.FrameIntervalNs()) {
            // Every step of this phase lasts a frame or more, so each is shown on its way and
            // none waits for a frame: the whole phase is one wait.
            co_await scheduler_.DelaySteps(std::int64_t{symbolSteps} * stepSteps);
            for (size_t j = 0; j < kWheels; ++j)
                if (moving[j])
                    wheels_.Stop[j] =
                        static_cast<int16>((wheels_.Stop[j] + symbolSteps) % kStripLength);
            step = symbolSteps;
        }
        for (; step < symbolSteps; ++step) {
            const std::uint64_t shownBefore = scheduler_.FramesShown();
            if (unseen) {
                co_await scheduler_.DelaySteps(stepSteps);
            } else {
                // The entering symbol shows its bottom row first and slides down, one row a
                // frame.
                for (int y = theme::kSymbolHeight - 1; y >= 0; --y) {
                    DrawRow(plan, moving, p, y);
                    co_await scheduler_.DelaySteps(frameSteps);
                }
            }
            for (size_t j = 0; j < kWheels; ++j)
                if (moving[j])
                    wheels_.Stop[j] = static_cast<int16>((wheels_.Stop[j] + 1) % kStripLength);
            // Every symbol step reaches the screen: a step quicker than a frame of the display
            // waits for the frame that shows it, so even the fastest spin is seen to roll.
            if (scheduler_.FramesShown() == shownBefore) co_await scheduler_.NextShownFrame();
        }
        sound_.PlaySfx(klonk1 + p, CueMode::Once);
        moving[static_cast<size_t>(p)] = false;
        if (!plan.freeSpin) holds_.Held[static_cast<size_t>(p)] = 1;
        ++standing;
    }

    sound_.PlaySfx(WhlRun, CueMode::StopLoop);
    FinishSpin(plan);
    co_await scheduler_.Pause(300);
}

// One frame of a symbol step: row y of each entering symbol comes in at the top of its wheel.
void WheelSpin::DrawRow(const SpinPlan& plan, const std::array<bool, kWheels>& moving, int p,
                        int y) {
    if (plan.freeSpin) {
        // One copy moves wheels p .. 2 and the gaps between them.
        const int x = tables_.WheelCoords[p][0];
        const Rect column{x, place::kWheelTop, tables_.WheelCoords[p][1],
                          place::kWheelScrollHeight};
        Draw(canvas_.ScreenDC, {x, place::kWheelTop + 1}, canvas_.ScreenDC, column);
        for (int j = p; j < kWheels; ++j) {
            const int s = tables_.Strip[wheels_.Stop[static_cast<size_t>(j)]][j];
            Draw(canvas_.ScreenDC, {tables_.WheelCoords[j][0], place::kWheelTop}, canvas_.ThemeDC,
                 Rect{tables_.SymbolLeft[static_cast<size_t>(s)], y, place::kWheelWidth, 1});
        }
        return;
    }
    for (int j = 0; j < kWheels; ++j) {
        if (!moving[static_cast<size_t>(j)]) continue;
        const int x = tables_.WheelCoords[j][0];
        const Rect column{x, place::kWheelTop, place::kWheelWidth, place::kWheelScrollHeight};
        Draw(canvas_.ScreenDC, {x, place::kWheelTop + 1}, canvas_.ScreenDC, column);
        const int s = tables_.Strip[wheels_.Stop[static_cast<size_t>(j)]][j];
        Draw(canvas_.ScreenDC, {x, place::kWheelTop}, canvas_.ThemeDC,
             Rect{tables_.SymbolLeft[static_cast<size_t>(s)], y, place::kWheelWidth, 1});
    }
}

}  // namespace tumblor
