// Presses on the machine and its keys: click areas by screen mode, and the command each comes to.
#include "screen/ClickDispatch.h"

#include "base/Map.h"

namespace tumblor {

namespace {

// Turns mouse presses and keys into commands according to what the glass shows, and animates the
// lever. A press goes through HitTest, which picks the area table for the screen mode, and PressAt
// then maps area and button to a command. A key goes the other way: CommandOfKey proposes a
// command and Takes accepts or refuses it for the same mode. Both only return the command;
// carrying it out is left to the caller.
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
// These numbers overlap those of WheelArea, so an area number means something only together with
// the screen mode.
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

// The first matching entry wins, so table order decides where rectangles overlap. 0 means no
// match, which is why area numbers start at 1.
template <size_t N>
int16 FirstMatch(const Area (&areas)[N], int x, int y) {
    for (const Area& a : areas)
        if (Inside(a, x, y)) return a.number;
    return 0;
}

bool EndPanel(Glass glass) {
    return glass == Glass::NoMoney || glass == Glass::Congrats;
}

}  // namespace

int16 ClickDispatch::HitTest(int x, int y) const {
    switch (glass_.ScreenMode) {
        case Glass::Wheels:
            return FirstMatch(kWheelView, x, y);
        case Glass::HighScores:
            // The area number is the list row itself, 1 to 10, and goes unchanged into
            // Command::Row.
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

ClickDispatch::Press ClickDispatch::PressAt(int button, int x, int y) const {
    // The coin pile and the slot are controls of their own over the machine picture: the pile
    // gives one coin to the left button and a handful of five to any other.
    if (place::kCoinPile.Contains(x, y)) return {Command::TakeCoins(button == 1 ? 1 : 5)};
    // A press on the slot ends here with no command and onArea false, even if a glass area lies
    // beneath it.
    if (place::kSlot.Contains(x, y)) return {};
    const int16 area = HitTest(x, y);
    if (area == 0) return {};
    const bool left = button == 1;
    const auto leftOnly = [left](Command c) {
        return left ? std::optional<Command>(c) : std::nullopt;
    };
    // From here the press has hit an area, so onArea stays true even when the button asks nothing,
    // as with a right press on the lever.
    Press press{std::nullopt, true};
    switch (glass_.ScreenMode) {
        case Glass::Wheels:
            if (area == Number(WheelArea::Lever))
                press.command = leftOnly(Command::Lever());
            else if (area == Number(WheelArea::Glass))
                press.command = left ? Command::ShowList() : Command::ShowOwnStats();
            else
                press.command = leftOnly(Command::Hold(area - Number(WheelArea::Hold0)));
            break;
        case Glass::HighScores:
            // Any button but the left closes the list, whichever row it falls on.
            press.command = left ? Command::Row(area) : Command::Close();
            break;
        case Glass::Stats:
            press.command = leftOnly(Command::Close());
            break;
        case Glass::NoMoney:
        case Glass::Congrats:
            press.command =
                leftOnly(area == Number(PanelButton::Door) ? Command::Door() : Command::PlayOn());
            break;
        default:
            break;
    }
    return press;
}

std::optional<Command> ClickDispatch::CommandOfKey(Key key, int digit) const {
    switch (key) {
        case Key::Coin:
            return Command::Coins(1);
        case Key::FiveCoins:
            return Command::Coins(5);
        case Key::Go:
            // At most one of the two can be taken, since the lever needs the wheel view and
            // playing on needs an end panel.
            if (auto lever = IfTaken(Command::Lever())) return lever;
            return IfTaken(Command::PlayOn());
        case Key::Digit: {
            // 1 .. 3 hold the wheels; on the list 1 .. 9 and 0 are its ten rows.
            const int n = digit == 0 ? 10 : digit;
            // Takes sorts out the two meanings. On the list, digit 0 becomes n = 10: Hold(9) is
            // refused and Row(10) is taken. On the wheels, digit 5 gives Hold(4), beyond the last
            // wheel, and Row(5), which needs the list, so the key does nothing.
            if (auto hold = IfTaken(Command::Hold(n - 1))) return hold;
            return IfTaken(Command::Row(n));
        }
        case Key::HighScores:
            return IfTaken(Command::ShowList());
        case Key::OwnStats:
            return IfTaken(Command::ShowOwnStats());
        case Key::Back:
        case Key::Escape:
            return IfTaken(Command::Close());
        case Key::Door:
            return IfTaken(Command::Door());
        case Key::SoundFx:
            return Command::Mute();
        case Key::Manual:
            return Command::Item({Menu::mnuManual});
    }
    return std::nullopt;
}

bool ClickDispatch::Takes(const Command& c) const {
    const Glass glass = glass_.ScreenMode;
    switch (c.kind) {
        case Command::Kind::Lever:
        case Command::Kind::ShowList:
        case Command::Kind::ShowOwnStats:
            return glass == Glass::Wheels;
        case Command::Kind::Hold:
            // The range check matters as much as the mode, because CommandOfKey offers every digit
            // as a hold first.
            return glass == Glass::Wheels && c.n >= 0 && c.n < kWheels;
        case Command::Kind::Row:
            return glass == Glass::HighScores && c.n >= 1 && c.n <= 10;
        case Command::Kind::Close:
            return glass == Glass::HighScores || glass == Glass::Stats;
        case Command::Kind::PlayOn:
        case Command::Kind::Door:
            return EndPanel(glass);
        default:
            return true;
    }
}

// A coroutine that gives control back to the scheduler at each pause. The whole pull lasts 6 x 75
// + 6 x 70 = 870 ms.
Task ClickDispatch::PullLever() {
    sound_.PlaySfx(Lever, CueMode::Once);
    for (int i = 0; i <= 5; ++i) {
        Draw(canvas_.ScreenDC, place::kLever.At(), canvas_.ItemsDC, sheet::Lever(i));
        co_await scheduler_.Pause(kLeverDownMs);
    }
    // Starts at frame 5 again, so the lever rests at the bottom for 75 + 70 = 145 ms, and ends on
    // frame 0, the picture it began with.
    for (int i = 5; i >= 0; --i) {
        Draw(canvas_.ScreenDC, place::kLever.At(), canvas_.ItemsDC, sheet::Lever(i));
        co_await scheduler_.Pause(kLeverUpMs);
    }
}

}  // namespace tumblor
