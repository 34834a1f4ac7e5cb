// The Mania period: the thermometer, the lamp wheel, the menus and the topmost window.
#include "base/Map.h"
#include "core/Game.h"

namespace tumblor {

namespace {

// The lamp wheel at the top right: images 0 .. 3 light the ring worth 20, 30, 40, 50;
// 4 lights every ring (a period runs), 5 none (idle).
void DrawLampWheel(frmTumblor& g, int image) {
    Draw(g.ScreenDC, place::kLampWheel.At(), g.ItemsDC, sheet::LampWheel(image));
}

void DrawEmptyThermometer(frmTumblor& g) {
    Draw(g.ScreenDC, place::kThermometer.At(), g.ItemsDC, sheet::kThermometer);
}

void EnableTopMenus(frmTumblor& g, bool enabled) {
    g.SetMenuEnabled({Menu::mnuGame}, enabled);
    g.SetMenuEnabled({Menu::mnuTheme}, enabled);
    g.SetMenuEnabled({Menu::mnuHelp}, enabled);
}

}  // namespace

void frmTumblor::StartMania() {
    DrawLampWheel(*this, sheet::kLampsAll);
    DrawEmptyThermometer(*this);
    PlaySfx(Mania, CueMode::Once);
    m.ManiaActive = true;
    // A jackpot during a running period gives the whole 140 seconds again: the timer starts
    // its ten seconds afresh together with the emptied thermometer.
    scheduler.EnableTimer(tmrMultiCheck, false, 10000);
    scheduler.EnableTimer(tmrMultiCheck, true, 10000);
    m.ManiaTicks = 0;
    EnableTopMenus(*this, false);
    sv.windowing.SetTopmost(true);  // where the window system cannot, the period runs all the same
}

void frmTumblor::MultiCheckTick() {
    if (!m.ManiaActive) return;
    const Point cell = place::ThermometerCell(m.ManiaTicks).At();
    ++m.ManiaTicks;
    if (m.ManiaTicks < 8)
        Draw(ScreenDC, cell, ItemsDC, sheet::ThermometerCell(0));  // green
    else if (m.ManiaTicks < 12)
        Draw(ScreenDC, cell, ItemsDC, sheet::ThermometerCell(1));  // yellow
    else if (m.ManiaTicks < 14)
        Draw(ScreenDC, cell, ItemsDC, sheet::ThermometerCell(2));  // red

    if (m.ManiaTicks >= 14) {
        m.ManiaActive = false;
        scheduler.EnableTimer(tmrMultiCheck, false, 10000);
        m.ManiaTicks = 0;
        DrawLampWheel(*this, sheet::kLampsDark);
        DrawEmptyThermometer(*this);
        EnableTopMenus(*this, true);
        sv.windowing.SetTopmost(false);
    }
    SaveScreen();
}

Task frmTumblor::ManiaWheel() {
    sv.random.Reseed(sv.clock.SecondsSinceMidnight());
    int r = static_cast<int>(sv.random.Next() * 4);
    if (r < 0) r = 0;
    if (r > 3) r = 3;

    // Four full passes of the lamp, then round again to ring r.
    for (int pass = 1;; ++pass) {
        bool stop = false;
        for (int k = 0; k < 4; ++k) {
            DrawLampWheel(*this, k);
            PlaySfx(Tick, CueMode::Once);
            co_await Pause(120);
            if (pass == 5 && k == r) {
                stop = true;
                break;
            }
        }
        if (stop) break;
    }
    for (int i = 0; i < 8; ++i) {
        DrawLampWheel(*this, sheet::kLampsDark);
        PlaySfx(CircLow, CueMode::Once);
        co_await Pause(100);
        DrawLampWheel(*this, r);
        PlaySfx(CircHigh, CueMode::Once);
        co_await Pause(100);
    }
    co_await Pause(400);
    DrawLampWheel(*this, sheet::kLampsAll);
    m.WinAmount = static_cast<int16>(m.WinAmount + (r + 2) * 10);
}

}  // namespace tumblor
