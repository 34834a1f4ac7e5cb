// Presses on the machine: click areas by screen mode, and what each press does.
#include "screen/ClickDispatch.h"

#include "base/Map.h"

namespace tumblor {

namespace {

struct Area {
    int16 number;
    Rect where;
};

bool Inside(const Area& a, int x, int y) {
    return a.where.Contains(x, y);
}

// The lever goes down in six frames of 75 ms and up in six of 70 ms.
constexpr int kLeverDownMs = 75;
constexpr int kLeverUpMs = 70;

// The areas of the wheel view, numbered 1 .. 5, and the end panels' two buttons.
enum class WheelArea : int16 { None = 0, Hold0 = 1, Hold1 = 2, Hold2 = 3, Lever = 4, Glass = 5 };
enum class PanelButton : int16 { None = 0, Door = 1, Coins = 2 };

constexpr int16 Number(WheelArea a) {
    return static_cast<int16>(a);
}
constexpr int16 Number(PanelButton b) {
    return static_cast<int16>(b);
}

constexpr Area kWheelView[] = {
    {Number(WheelArea::Hold0), place::HoldButtonPress(0)},
    {Number(WheelArea::Hold1), place::HoldButtonPress(1)},
    {Number(WheelArea::Hold2), place::HoldButtonPress(2)},
    {Number(WheelArea::Lever), place::kLeverKnob},  // knob of the lever
    {Number(WheelArea::Glass), place::kGlassPress},
};
constexpr Area kStatsPanel[] = {{1, place::kStatsPress}};
constexpr Area kEndPanel[] = {
    {Number(PanelButton::Door), place::kDoorButton},    // quit
    {Number(PanelButton::Coins), place::kCoinsButton},  // continue
};

template <size_t N>
int16 FirstMatch(const Area (&areas)[N], int x, int y) {
    for (const Area& a : areas)
        if (Inside(a, x, y)) return a.number;
    return 0;
}

}  // namespace

int16 ClickDispatch::HitTest(int x, int y) const {
    switch (glass_.ScreenMode) {
        case Glass::Wheels:
            return FirstMatch(kWheelView, x, y);
        case Glass::HighScores:
            for (int16 k = 1; k <= 10; ++k)
                if (place::HighScoreRow(k).Contains(x, y)) return k;
            return 0;
        case Glass::Stats:
            return FirstMatch(kStatsPanel, x, y);
        case Glass::NoMoney:
        case Glass::Congrats:
            return FirstMatch(kEndPanel, x, y);
        default:
            return 0;
    }
}

Task ClickDispatch::FormMouseDown(int button, int x, int y) {
    const int16 area = HitTest(x, y);
    if (area == 0) co_return;
    canvas_.Repaint();
    const bool left = button == 1;

    switch (glass_.ScreenMode) {
        case Glass::Wheels: {
            const auto pressed = static_cast<WheelArea>(area);
            if (pressed == WheelArea::Hold0 || pressed == WheelArea::Hold1 ||
                pressed == WheelArea::Hold2) {
                if (!left) break;
                if (holds_.HoldAllowed && coins_.Credits > 0)
                    rooms_.holds.ToggleHold(area - Number(WheelArea::Hold0));
                else
                    sound_.PlaySfx(Wrong, CueMode::Once);
            } else if (pressed == WheelArea::Lever) {
                if (!left) break;
                if (coins_.Credits <= 0) {
                    sound_.PlaySfx(Wrong, CueMode::Once);
                    break;
                }
                windowing_.SetPointer(Pointer::Busy);
                rooms_.hint.LeverPulled();
                co_await PullLever();
                co_await rooms_.spin.SpinWheels();
                co_await rooms_.evaluation.EvaluateSpin();
                rooms_.hint.SpinEnded();
                windowing_.SetPointer(Pointer::Default);
                if (win_.CongratsPending) co_await rooms_.coins.ShowCongratsPanel();
            } else if (pressed == WheelArea::Glass) {
                menus_.SetEnabled({Menu::mnuTheme}, false);
                sound_.PlaySfx(Click, CueMode::Once);
                if (left)
                    co_await rooms_.highScores.ShowHighScores();
                else
                    co_await rooms_.stats.ShowStatsPanel(0);
            }
            break;
        }
        case Glass::HighScores:
            sound_.PlaySfx(Click, CueMode::Once);
            if (left)
                co_await rooms_.stats.ShowStatsPanel(area);
            else
                co_await ClosePanel();
            break;
        case Glass::Stats:
            if (!left) break;
            sound_.PlaySfx(Click, CueMode::Once);
            scheduler_.EnableTimer(tmrElapsedTime, false, 1000);
            co_await ClosePanel();
            break;
        case Glass::NoMoney:
        case Glass::Congrats:
            if (!left) break;
            if (area == Number(PanelButton::Door)) co_await rooms_.coins.PanelQuit();
            if (area == Number(PanelButton::Coins)) co_await rooms_.coins.PanelContinue();
            break;
        default:
            break;
    }
    canvas_.SaveScreen();
}

Task ClickDispatch::ClosePanel() {
    co_await rooms_.themes.RestoreWheelWindow();
    if (!mania_.ManiaActive) menus_.SetEnabled({Menu::mnuTheme}, true);
    glass_.ScreenMode = Glass::Wheels;
}

Task ClickDispatch::PullLever() {
    sound_.PlaySfx(Lever, CueMode::Once);
    for (int i = 0; i <= 5; ++i) {
        Draw(canvas_.ScreenDC, place::kLever.At(), canvas_.ItemsDC, sheet::Lever(i));
        co_await scheduler_.Pause(kLeverDownMs);
    }
    for (int i = 5; i >= 0; --i) {
        Draw(canvas_.ScreenDC, place::kLever.At(), canvas_.ItemsDC, sheet::Lever(i));
        co_await scheduler_.Pause(kLeverUpMs);
    }
}

}  // namespace tumblor
