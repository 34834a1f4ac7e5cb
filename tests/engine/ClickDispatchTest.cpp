// Presses on the machine: which area a press hits in each screen mode, and what it does.
#include <gtest/gtest.h>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;
using testing::RecordingSound;

// These tests send presses, keys and ready-made commands to a machine run on a simulated clock,
// and check both the command each one maps to and its effect. The mapping depends on ScreenMode,
// so the early tests set that field directly without drawing a panel. The later ones start a game
// and compare the window, the saved picture in BufferDC, the recorded sounds and the machine
// state. Sounds are cleared after setup so that only the tested action is counted.
struct Hit {
    Glass mode;
    int x, y;
    int16 area;
};

TEST(ClickDispatch, HitTestUsesInclusiveBoundsAndTheScreenMode) {
    // The points sit on an edge and just past it: on the wheels x = 118 is still area 1 and x =
    // 119 is none. In the list, y = 93 belongs to row 1 and y = 94 to row 2, so rows meet without
    // a gap. Area 0 means no hit.
    const Hit cases[] = {
        {Glass::Wheels, 97, 180, 1},      {Glass::Wheels, 118, 191, 1},
        {Glass::Wheels, 119, 191, 0},     {Glass::Wheels, 141, 185, 2},
        {Glass::Wheels, 206, 191, 3},     {Glass::Wheels, 207, 191, 0},
        {Glass::Wheels, 265, 36, 4},      {Glass::Wheels, 284, 52, 4},
        {Glass::Wheels, 284, 53, 0},      {Glass::Wheels, 82, 70, 5},
        {Glass::Wheels, 220, 169, 5},     {Glass::Wheels, 221, 120, 0},
        {Glass::HighScores, 86, 85, 1},   {Glass::HighScores, 150, 93, 1},
        {Glass::HighScores, 150, 94, 2},  {Glass::HighScores, 216, 165, 10},
        {Glass::HighScores, 150, 166, 0}, {Glass::HighScores, 85, 100, 0},
        {Glass::HighScores, 150, 84, 0},  {Glass::Stats, 83, 71, 1},
        {Glass::Stats, 219, 168, 1},      {Glass::Stats, 220, 168, 0},
        {Glass::NoMoney, 94, 146, 1},     {Glass::NoMoney, 110, 162, 1},
        {Glass::NoMoney, 111, 162, 0},    {Glass::Congrats, 192, 146, 2},
        {Glass::Congrats, 208, 162, 2},   {Glass::Congrats, 150, 150, 0},
        {Glass::NoMoney, 100, 120, 0},
    };
    Harness h;
    for (const Hit& c : cases) {
        h.m().ScreenMode = c.mode;
        EXPECT_EQ(h.seam().dispatch.HitTest(c.x, c.y), c.area)
            << "mode " << static_cast<int>(c.mode) << " at " << c.x << "," << c.y;
    }
}

// Each key is the command of the press it stands for on what the glass shows, and a key that
// stands for no press there is no command at all.
TEST(ClickDispatch, AKeyAndThePressItStandsForComeToTheSameCommand) {
    struct Case {
        Glass glass;
        Key key;
        int digit;
        int button;  // 0: the key stands for no press on this glass
        Point at;
        Command command;
    };
    const Point glass = place::kGlassPress.Centre();
    // Digits count from 1 but holds from 0, so key 1 is Hold(0). In the list, digit 0 stands for
    // row 10. The rows with button 0 at the end leave place and command empty, since only the key
    // is checked there.
    const Case cases[] = {
        {Glass::Wheels, Key::Go, 0, 1, place::kLeverKnob.Centre(), Command::Lever()},
        {Glass::Wheels, Key::Digit, 1, 1, place::HoldButtonPress(0).Centre(), Command::Hold(0)},
        {Glass::Wheels, Key::Digit, 3, 1, place::HoldButtonPress(2).Centre(), Command::Hold(2)},
        {Glass::Wheels, Key::HighScores, 0, 1, glass, Command::ShowList()},
        {Glass::Wheels, Key::OwnStats, 0, 2, glass, Command::ShowOwnStats()},
        {Glass::HighScores, Key::Digit, 1, 1, place::HighScoreRow(1).Centre(), Command::Row(1)},
        {Glass::HighScores, Key::Digit, 0, 1, place::HighScoreRow(10).Centre(), Command::Row(10)},
        {Glass::HighScores, Key::Back, 0, 2, place::HighScoreRow(4).Centre(), Command::Close()},
        {Glass::HighScores, Key::Escape, 0, 2, place::HighScoreRow(1).Centre(), Command::Close()},
        {Glass::Stats, Key::Escape, 0, 1, place::kStatsPress.Centre(), Command::Close()},
        {Glass::Stats, Key::Back, 0, 1, place::kStatsPress.Centre(), Command::Close()},
        {Glass::NoMoney, Key::Go, 0, 1, place::kCoinsButton.Centre(), Command::PlayOn()},
        {Glass::NoMoney, Key::Door, 0, 1, place::kDoorButton.Centre(), Command::Door()},
        {Glass::Congrats, Key::Go, 0, 1, place::kCoinsButton.Centre(), Command::PlayOn()},
        {Glass::Congrats, Key::Door, 0, 1, place::kDoorButton.Centre(), Command::Door()},
        {Glass::Wheels, Key::Digit, 4, 0, {}, {}},
        {Glass::Wheels, Key::Back, 0, 0, {}, {}},
        {Glass::Wheels, Key::Door, 0, 0, {}, {}},
        {Glass::HighScores, Key::Go, 0, 0, {}, {}},
        {Glass::HighScores, Key::HighScores, 0, 0, {}, {}},
        {Glass::Stats, Key::Digit, 1, 0, {}, {}},
        {Glass::NoMoney, Key::OwnStats, 0, 0, {}, {}},
        {Glass::Congrats, Key::Back, 0, 0, {}, {}},
    };
    Harness h;
    for (const Case& c : cases) {
        h.m().ScreenMode = c.glass;
        const std::optional<Command> byKey = h.seam().dispatch.CommandOfKey(c.key, c.digit);
        // The trace names the glass and key in any failure below, which would otherwise not tell
        // which row of the table failed.
        SCOPED_TRACE("glass " + std::to_string(static_cast<int>(c.glass)) + ", key " +
                     std::to_string(static_cast<int>(c.key)) + " " + std::to_string(c.digit));
        if (c.button == 0) {
            EXPECT_EQ(byKey, std::nullopt);
            continue;
        }
        const ClickDispatch::Press press = h.seam().dispatch.PressAt(c.button, c.at.x, c.at.y);
        EXPECT_TRUE(press.onArea);
        // Press and key are each compared with the expected command, which also proves them equal
        // to each other.
        EXPECT_EQ(press.command, c.command);
        EXPECT_EQ(byKey, c.command);
    }
}

TEST(ClickDispatch, ThePileGivesOneCoinToTheLeftButtonAndFiveToAnyOther) {
    Harness h;
    h.StartGame();
    const Point pile = place::kPressPile;
    // Button 4 is in the list to show that the choice is left or not left, rather than left or
    // right.
    for (const auto& [button, coins] : {std::pair{1, 1}, {2, 5}, {4, 5}}) {
        const ClickDispatch::Press press = h.seam().dispatch.PressAt(button, pile.x, pile.y);
        // A press can carry a command although onArea is false, so onArea alone doesn't tell
        // whether a press has an effect.
        EXPECT_FALSE(press.onArea) << "the pile is no click area of the glass";
        EXPECT_EQ(press.command, Command::TakeCoins(coins)) << button;
    }
    // The coin keys give Coins, while a press on the pile gives TakeCoins: here key and press are
    // different commands, unlike the pairs in the table above.
    EXPECT_EQ(h.seam().dispatch.CommandOfKey(Key::Coin, 0), Command::Coins(1));
    EXPECT_EQ(h.seam().dispatch.CommandOfKey(Key::FiveCoins, 0), Command::Coins(5));
}

// A front end with commands of its own hands them in as they are: each is the press it stands
// for, and one that what the glass shows does not take does nothing.
TEST(ClickDispatch, ACommandHandedInIsThePressItStandsFor) {
    // Two machines get the same setup and then the same steps, one by presses and one by commands.
    // Any difference in picture, sound or elapsed time then comes from the way the step was given.
    Harness byPress, byCommand;
    for (Harness* h : {&byPress, &byCommand}) {
        h->StartGame();
        // The right button drops five coins, so the one lever pull that counts leaves the 4
        // credits checked at the end.
        h->DropOnSlot(2);
        h->sound.calls.clear();
    }
    byPress.PullLever();
    byCommand.Post(Event::Do(Command::Lever()));
    byPress.Press(1, 150, 120);
    byCommand.Post(Event::Do(Command::ShowList()));
    // The list is on the glass by now, so this lever command must be ignored; Played staying at 1
    // shows it.
    for (Harness* h : {&byPress, &byCommand}) h->Post(Event::Do(Command::Lever()));  // not now
    EXPECT_EQ(byCommand.seam().ScreenDC, byPress.seam().ScreenDC);
    EXPECT_EQ(byCommand.sound.calls, byPress.sound.calls);
    EXPECT_EQ(byCommand.NowMs(), byPress.NowMs());
    EXPECT_EQ(byCommand.m().Player[0].Played, 1);
    EXPECT_EQ(byCommand.m().Credits, 4);
    EXPECT_EQ(byCommand.m().ScreenMode, Glass::HighScores);
}

TEST(ClickDispatch, ARightPressOnAHoldButtonOrTheLeverOnlyRepaintsAndSaves) {
    for (auto [x, y] : {std::pair{100, 185}, {270, 40}}) {
        Harness h;
        h.StartGame();
        // With credits and holds allowed, a left press here could act, so the unchanged state is
        // due to the button and not to a refusal.
        h.m().Credits = 3;
        h.m().HoldAllowed = true;
        // Something drawn on the window but not saved: the press repaints it away, then saves.
        BlockCopy(h.seam().ScreenDC, 0, 0, 10, 10, h.seam().ItemsDC, 0, 0, BLACKNESS);
        // The black square is on the window only. This copy of the saved picture lacks it, so a
        // window equal to the copy has been repainted.
        const Surface backing = h.seam().BufferDC;
        const Machine before = h.m();
        h.sound.calls.clear();
        h.Press(2, x, y);
        EXPECT_EQ(h.seam().ScreenDC, backing);
        EXPECT_EQ(h.seam().BufferDC, backing);
        EXPECT_TRUE(h.sound.calls.empty());
        EXPECT_EQ(h.m().Held, before.Held);
        EXPECT_EQ(h.m().Credits, 3);
        EXPECT_EQ(h.m().Player[0].Played, 0);
    }
}

TEST(ClickDispatch, ALeftPressOnTheLeverWithoutCreditIsRefusedWithoutTheLever) {
    Harness h;
    h.StartGame();
    const Surface before = h.seam().ScreenDC;
    h.sound.calls.clear();
    h.PullLever();
    // Comparing the whole list, not just counting Wrong, also rules out the lever sound.
    EXPECT_EQ(h.sound.Played(), std::vector<int>{Wrong});
    EXPECT_EQ(h.seam().ScreenDC, before);
    EXPECT_EQ(h.m().Player[0].Played, 0);
}

TEST(ClickDispatch, APressInNoAreaDoesNothingAtAll) {
    Harness h;
    h.StartGame();
    // The square marks the window but not the saved picture: a repaint from BufferDC would remove
    // it and fail the comparison below.
    BlockCopy(h.seam().ScreenDC, 0, 0, 10, 10, h.seam().ItemsDC, 0, 0, BLACKNESS);
    const Surface window = h.seam().ScreenDC;
    h.sound.calls.clear();
    h.Press(1, 5, 5);
    EXPECT_EQ(h.seam().ScreenDC, window);  // not even repainted
    EXPECT_TRUE(h.sound.calls.empty());
}

TEST(ClickDispatch, TheLeverPullAnimatesSixFramesOutAndBackWithTheBusyPointer) {
    Harness h;
    h.StartGame();
    h.m().Credits = 1;
    h.windowing.pointers.clear();
    h.sound.calls.clear();
    const std::int64_t start = h.NowMs();
    // The pull is run on its own through the scheduler, so the elapsed time holds the lever frames
    // and no spin: 450 ms out and 420 ms back, 870 in all.
    h.seam().scheduler.Run(h.seam().dispatch.PullLever());
    h.RunUntilIdle();
    EXPECT_EQ(h.NowMs() - start, 6 * 75 + 6 * 70);
    // Stops the test here if nothing was played, because front() on an empty list is undefined.
    ASSERT_FALSE(h.sound.calls.empty());
    EXPECT_EQ(h.sound.calls.front(),
              (RecordingSound::Call{start, Lever, RecordingSound::Op::Play}));
    // The lever is back at rest.
    EXPECT_TRUE(SameRect(h.seam().ScreenDC, 262, 36, 23, 93, h.seam().ItemsDC, 0, 0));

    // A real press follows, to take in the pointer handling around a whole spin.
    h.Press(1, 270, 40);
    ASSERT_GE(h.windowing.pointers.size(), 2u);
    EXPECT_EQ(h.windowing.pointers.front(), Pointer::Busy);
    EXPECT_EQ(h.windowing.pointers.back(), Pointer::Default);
}

TEST(ClickDispatch, TheThemeMenuIsDisabledWhileAGlassPanelIsOpen) {
    // Button 1 opens the list and button 2 the statistics, and each panel is closed with the
    // opposite button.
    for (int button : {1, 2}) {
        Harness h;
        h.StartGame();
        h.Press(button, 150, 120);
        EXPECT_EQ(h.m().ScreenMode, button == 1 ? Glass::HighScores : Glass::Stats);
        EXPECT_FALSE(h.game->MenuState({Menu::mnuTheme}).enabled);
        // Close it: a right press on a list row, or a left press on the statistics panel.
        h.Press(button == 1 ? 2 : 1, 150, 100);
        EXPECT_EQ(h.m().ScreenMode, Glass::Wheels);
        EXPECT_TRUE(h.game->MenuState({Menu::mnuTheme}).enabled);
    }
}

TEST(ClickDispatch, ClosingAPanelDuringManiaLeavesTheThemeMenuDisabled) {
    Harness h;
    h.StartGame();
    // Mania disables the theme menu for its own reason. Closing a panel must therefore work out
    // the menu state afresh instead of just enabling it.
    h.seam().maniaPeriod.StartMania();
    h.Press(1, 150, 120);
    h.Press(2, 150, 100);
    EXPECT_EQ(h.m().ScreenMode, Glass::Wheels);
    EXPECT_FALSE(h.game->MenuState({Menu::mnuTheme}).enabled);
}

TEST(ClickDispatch, APressBesideTheStatisticsPanelNeitherClosesItNorSounds) {
    Harness h;
    h.StartGame();
    h.Press(2, 150, 120);
    ASSERT_EQ(h.m().ScreenMode, Glass::Stats);
    h.sound.calls.clear();
    // The statistics area ends at column 219 and row 168, so this point is clear of it on both
    // axes.
    h.Press(1, 250, 200);
    EXPECT_EQ(h.m().ScreenMode, Glass::Stats);
    EXPECT_TRUE(h.sound.calls.empty());
}

TEST(ClickDispatch, PressesDuringASpinAreHandledAfterItAgainstTheStateThen) {
    Harness h;
    h.StartGame();
    h.m().Credits = 1;
    // Posting straight to the game leaves the clock to the test. RunFor(100) then stops inside the
    // lever pull, which alone takes 870 ms.
    h.game->Post(Event::MouseDown(1, 270, 40));
    h.RunFor(100);
    // The second press waits for the spin to end and finds no credit left, hence one play and one
    // refusal.
    h.game->Post(Event::MouseDown(1, 270, 40));  // the only credit is being spent
    h.RunUntilIdle();
    EXPECT_EQ(h.m().Player[0].Played, 1);
    EXPECT_EQ(h.sound.Count(Wrong), 1);
}

}  // namespace
}  // namespace tumblor
