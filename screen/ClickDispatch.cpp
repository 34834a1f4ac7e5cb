// Presses on the machine: click areas by screen mode, and what each press does.
#include "base/Map.h"
#include "core/Game.h"

namespace tumblor {

namespace {

struct Area {
    int16 number;
    Rect where;
};

bool Inside(const Area& a, int x, int y) {
    return a.where.Contains(x, y);
}

constexpr Area kWheelView[] = {
    {1, place::HoldButtonPress(0)},  // hold button of wheel 0
    {2, place::HoldButtonPress(1)},  // hold button of wheel 1
    {3, place::HoldButtonPress(2)},  // hold button of wheel 2
    {4, place::kLeverKnob},          // knob of the lever
    {5, place::kGlassPress},         // the glass
};
constexpr Area kStatsPanel[] = {{1, place::kStatsPress}};
constexpr Area kEndPanel[] = {
    {1, place::kDoorButton},   // door: quit
    {2, place::kCoinsButton},  // coins: continue
};

template <size_t N>
int16 FirstMatch(const Area (&areas)[N], int x, int y) {
    for (const Area& a : areas)
        if (Inside(a, x, y)) return a.number;
    return 0;
}

}  // namespace

int16 frmTumblor::HitTest(int x, int y) const {
    switch (m.ScreenMode) {
        case kModeWheels:
            return FirstMatch(kWheelView, x, y);
        case kModeHighScores:
            for (int16 k = 1; k <= 10; ++k)
                if (place::HighScoreRow(k).Contains(x, y)) return k;
            return 0;
        case kModeStats:
            return FirstMatch(kStatsPanel, x, y);
        case kModeNoMoney:
        case kModeCongrats:
            return FirstMatch(kEndPanel, x, y);
        default:
            return 0;
    }
}

Task frmTumblor::FormMouseDown(int button, int x, int y) {
    const int16 area = HitTest(x, y);
    if (area == 0) co_return;
    Repaint();
    const bool left = button == 1;

    switch (m.ScreenMode) {
        case kModeWheels:
            if (area >= 1 && area <= 3) {
                if (!left) break;
                if (m.HoldAllowed && m.Credits > 0)
                    ToggleHold(area - 1);
                else
                    PlaySfx(Wrong, 0);
            } else if (area == 4) {
                if (!left) break;
                if (m.Credits <= 0) {
                    PlaySfx(Wrong, 0);
                    break;
                }
                sv.windowing.SetPointer(Pointer::Busy);
                co_await PullLever();
                co_await SpinWheels();
                co_await EvaluateSpin();
                sv.windowing.SetPointer(Pointer::Default);
                if (m.CongratsPending) co_await ShowCongratsPanel();
            } else if (area == 5) {
                SetMenuEnabled({Menu::mnuTheme}, false);
                PlaySfx(Click, 0);
                if (left)
                    co_await ShowHighScores();
                else
                    co_await ShowStatsPanel(0);
            }
            break;
        case kModeHighScores:
            PlaySfx(Click, 0);
            if (left)
                co_await ShowStatsPanel(area);
            else
                co_await ClosePanel();
            break;
        case kModeStats:
            if (!left) break;
            PlaySfx(Click, 0);
            scheduler.EnableTimer(tmrElapsedTime, false, 1000);
            co_await ClosePanel();
            break;
        case kModeNoMoney:
        case kModeCongrats:
            if (!left) break;
            if (area == 1) co_await PanelQuit();
            if (area == 2) co_await PanelContinue();
            break;
        default:
            break;
    }
    SaveScreen();
}

Task frmTumblor::ClosePanel() {
    co_await RestoreWheelWindow();
    if (!m.ManiaActive) SetMenuEnabled({Menu::mnuTheme}, true);
    m.ScreenMode = kModeWheels;
}

Task frmTumblor::PullLever() {
    PlaySfx(Lever, 0);
    for (int i = 0; i <= 5; ++i) {
        Draw(ScreenDC, place::kLever.At(), ItemsDC, sheet::Lever(i));
        co_await Pause(75);
    }
    for (int i = 5; i >= 0; --i) {
        Draw(ScreenDC, place::kLever.At(), ItemsDC, sheet::Lever(i));
        co_await Pause(70);
    }
}

}  // namespace tumblor
