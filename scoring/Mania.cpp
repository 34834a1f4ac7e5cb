// The Mania period: the thermometer, the lamp wheel, the menus and the topmost window.
#include "scoring/Mania.h"

#include "base/Map.h"

namespace tumblor {

// The lamp wheel at the top right: images 0 .. 3 light the ring worth 20, 30, 40, 50;
// kLampsAll lights every ring (a period runs), kLampsDark none (idle).
void ManiaPeriod::DrawLampWheel(int image) {
    Draw(canvas_.ScreenDC, place::kLampWheel.At(), canvas_.ItemsDC, sheet::LampWheel(image));
}

void ManiaPeriod::DrawEmptyThermometer() {
    Draw(canvas_.ScreenDC, place::kThermometer.At(), canvas_.ItemsDC, sheet::kThermometer);
}

void ManiaPeriod::EnableTopMenus(bool enabled) {
    menus_.SetEnabled({Menu::mnuGame}, enabled);
    // A theme wipes the glass back to the wheels: over a list or a panel the menu stays off until
    // the panel closes.
    menus_.SetEnabled({Menu::mnuTheme}, enabled && glass_.ScreenMode == Glass::Wheels);
    menus_.SetEnabled({Menu::mnuHelp}, enabled);
}

void ManiaPeriod::StartMania() {
    DrawLampWheel(sheet::kLampsAll);
    DrawEmptyThermometer();
    sound_.PlaySfx(Mania, CueMode::Once);
    mania_.ManiaActive = true;
    // A jackpot during a running period gives the whole 140 seconds again: the timer starts
    // its ten seconds afresh together with the emptied thermometer.
    scheduler_.EnableTimer(tmrMultiCheck, false, kManiaTickMs);
    scheduler_.EnableTimer(tmrMultiCheck, true, kManiaTickMs);
    mania_.ManiaTicks = 0;
    EnableTopMenus(false);
    windowing_.SetTopmost(true);  // where the window system cannot, the period runs all the same
}

void ManiaPeriod::MultiCheckTick() {
    if (!mania_.ManiaActive) return;
    const Point cell = place::ThermometerCell(mania_.ManiaTicks).At();
    ++mania_.ManiaTicks;
    if (mania_.ManiaTicks < 8)
        Draw(canvas_.ScreenDC, cell, canvas_.ItemsDC, sheet::ThermometerCell(0));  // green
    else if (mania_.ManiaTicks < 12)
        Draw(canvas_.ScreenDC, cell, canvas_.ItemsDC, sheet::ThermometerCell(1));  // yellow
    else if (mania_.ManiaTicks < kManiaTicks)
        Draw(canvas_.ScreenDC, cell, canvas_.ItemsDC, sheet::ThermometerCell(2));  // red

    if (mania_.ManiaTicks >= kManiaTicks) {
        mania_.ManiaActive = false;
        scheduler_.EnableTimer(tmrMultiCheck, false, kManiaTickMs);
        mania_.ManiaTicks = 0;
        DrawLampWheel(sheet::kLampsDark);
        DrawEmptyThermometer();
        EnableTopMenus(true);
        windowing_.SetTopmost(false);
    }
    canvas_.SaveScreen();
}

int ManiaPeriod::ChooseRing() {
    if (random_.Reseeds()) random_.Reseed(clock_.SecondsSinceMidnight());
    int r = static_cast<int>(random_.Next() * kManiaRings);
    if (r < 0) r = 0;
    if (r > 3) r = 3;
    return r;
}

Task ManiaPeriod::ManiaWheel() {
    const int r = ChooseRing();

    if (options_.ReduceFlashing) {
        // Every ring stays lit while the lamp would circle and the relay ticks on; then the
        // chosen ring alone, lit through its blinking, and every ring again at the end.
        for (int step = 0; step < 4 * 4 + r + 1; ++step) {
            sound_.PlaySfx(Tick, CueMode::Once);
            co_await scheduler_.Pause(120);
        }
        DrawLampWheel(r);
        for (int i = 0; i < 8; ++i) {
            sound_.PlaySfx(CircLow, CueMode::Once);
            co_await scheduler_.Pause(100);
            sound_.PlaySfx(CircHigh, CueMode::Once);
            co_await scheduler_.Pause(100);
        }
        co_await scheduler_.Pause(400);
        DrawLampWheel(sheet::kLampsAll);
        win_.WinAmount = static_cast<int16>(win_.WinAmount + (r + 2) * 10);
        co_return;
    }

    // Four full passes of the lamp, then round again to ring r.
    for (int pass = 1;; ++pass) {
        bool stop = false;
        for (int k = 0; k < 4; ++k) {
            DrawLampWheel(k);
            sound_.PlaySfx(Tick, CueMode::Once);
            co_await scheduler_.Pause(120);
            if (pass == 5 && k == r) {
                stop = true;
                break;
            }
        }
        if (stop) break;
    }
    for (int i = 0; i < 8; ++i) {
        DrawLampWheel(sheet::kLampsDark);
        sound_.PlaySfx(CircLow, CueMode::Once);
        co_await scheduler_.Pause(100);
        DrawLampWheel(r);
        sound_.PlaySfx(CircHigh, CueMode::Once);
        co_await scheduler_.Pause(100);
    }
    co_await scheduler_.Pause(400);
    DrawLampWheel(sheet::kLampsAll);
    win_.WinAmount = static_cast<int16>(win_.WinAmount + ManiaPrize(r));
}

}  // namespace tumblor
