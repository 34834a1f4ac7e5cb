// Coins: picking up at the pile, the slot and the credit lamps, the falling coin, the end panels.
#include <gtest/gtest.h>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;
using testing::RecordingSound;

// The coin tests follow money from the pile through the slot into credits, and check the lamps,
// sounds, timing and panels on the way. Each starts from a CoinHarness with a given amount of
// money and credits, a saved window and an empty sound record. Picking up only fills the hand:
// money changes when the coins reach the slot, so a drop elsewhere costs nothing. Running out of
// both money and credits leads to a panel, whose buttons pay out or quit.
struct CoinHarness : Harness {
    CoinHarness(int16 money, int16 credits) {
        StartGame();
        m().Player[0].Score = money;
        // Credits go up one at a time through ChangeCredit so that the lamps are drawn too;
        // setting the field alone would leave them out of step.
        for (int i = 0; i < credits; ++i) seam().coins.ChangeCredit(true);
        // Saving makes BufferDC equal the window, so later comparisons between the two start from
        // a match.
        seam().canvas.SaveScreen();
        sound.calls.clear();
    }
    bool LampLit(int k) {  // credit lamp k = 1 .. 10
        // Lamps are 6 columns apart and count from the right: lamp 1 is at column 214, lamp 10 at
        // column 160.
        return SameRect(seam().ScreenDC, 220 - 6 * k, 67, 4, 3, seam().ItemsDC, 274, 293);
    }
    bool LampDark(int k) {
        return SameRect(seam().ScreenDC, 220 - 6 * k, 67, 4, 3, seam().ItemsDC, 278, 293);
    }
};

struct DropCase {
    int16 money, credits;
    int button;
    int16 moneyAfter, creditsAfter;
    int activates;
};

TEST(Coins, SlotTurnsCoinsIntoCreditsAsFarAsMoneyAndTenCreditsGo) {
    // The number taken is the least of coins wanted, money and free credits. With 30 coins and 8
    // credits, five are wanted but two fit, leaving 28 and 10. Activate sounds only where the
    // machine had no credit before.
    const DropCase cases[] = {
        {3, 0, 2, 0, 3, 1},  // five wanted, three there
        {30, 8, 2, 28, 10, 0}, {30, 9, 1, 29, 10, 0},
        {20, 0, 1, 19, 1, 1},  {20, 0, 4, 15, 5, 1},  // the middle button takes five too
    };
    for (const DropCase& c : cases) {
        CoinHarness h(c.money, c.credits);
        h.DropOnSlot(c.button);
        EXPECT_EQ(h.m().Player[0].Score, c.moneyAfter) << c.money << "/" << c.credits;
        EXPECT_EQ(h.m().Credits, c.creditsAfter) << c.money << "/" << c.credits;
        EXPECT_EQ(h.sound.Count(Pay), 1);
        EXPECT_EQ(h.sound.Count(Activate), c.activates);
        EXPECT_EQ(h.sound.Count(Wrong), 0);
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(h.LampLit(k), k <= c.creditsAfter) << "lamp " << k;
        EXPECT_TRUE(SameRect(h.seam().ScreenDC, 229, 77, 16, 15, h.seam().ItemsDC, 458, 53));
        if (c.credits == 0) {
            EXPECT_TRUE(SameRect(h.seam().ScreenDC, 221, 67, 31, 3, h.seam().ItemsDC, 337, 218));
        }
        EXPECT_EQ(h.seam().BufferDC, h.seam().ScreenDC) << "saved";
    }
}

TEST(Coins, SlotAnimationPaysAfterSevenFramesAndItsPauses) {
    CoinHarness h(20, 0);
    h.Press(1, 300, 180);
    // Time is read after the pick-up, so it counts from the drop. The pick-up sound is calls[0],
    // which is why the checks start at 1.
    const std::int64_t start = h.NowMs();
    h.Post(Event::DragEnd(235, 80, true));
    // Seven frames of 60 ms and a pause of 50 put Pay at 470 ms; Activate follows at 675.
    const std::int64_t pay = start + 7 * 60 + 50;
    EXPECT_EQ(h.sound.calls[1], (RecordingSound::Call{pay, Pay, RecordingSound::Op::Play}));
    EXPECT_EQ(h.sound.calls[2],
              (RecordingSound::Call{pay + 205, Activate, RecordingSound::Op::Play}));
}

TEST(Coins, FullMachineRefusesTheDropAndDrawsNothing) {
    for (int button : {1, 2}) {
        CoinHarness h(30, 10);
        const Surface before = h.seam().ScreenDC;
        const std::int64_t start = h.NowMs();
        h.DropOnSlot(button);
        EXPECT_EQ(h.sound.Played(), (std::vector<int>{Pick, Wrong}));
        // The clock has not moved, so the refusal comes before the slot animation and not after
        // it.
        EXPECT_EQ(h.NowMs(), start);
        EXPECT_EQ(h.seam().ScreenDC, before);
        EXPECT_EQ(h.m().Credits, 10);
        EXPECT_EQ(h.m().Player[0].Score, 30);
    }
}

TEST(Coins, FirstCoinIntoAnEmptyMachineFreesTheHoldsOutsideTheLastMarkedWin) {
    CoinHarness h(20, 0);
    for (int w = 0; w < 3; ++w) h.seam().holdButtons.SetHoldLock(w, Lock::Locked);
    h.m().HoldAllowed = true;
    // Wheel 0 is part of the marked win, so its hold stays locked while the other two are freed.
    h.m().WinWheels = {1, 0, 0};
    h.DropOnSlot(1);
    EXPECT_EQ(h.m().HoldLock, (std::array<int16, 3>{1, 0, 0}));

    CoinHarness off(20, 0);
    for (int w = 0; w < 3; ++w) off.seam().holdButtons.SetHoldLock(w, Lock::Locked);
    off.DropOnSlot(1);  // holds not allowed: the buttons stay locked
    EXPECT_EQ(off.m().HoldLock, (std::array<int16, 3>{1, 1, 1}));
}

struct PressCase {
    int button;
    int coins;
    Pointer pointer;
};

TEST(Coins, PileGivesOneCoinForTheLeftButtonAndFiveForTheOthers) {
    const PressCase cases[] = {
        {1, 1, Pointer::CoinOne}, {2, 5, Pointer::CoinFive}, {4, 5, Pointer::CoinFive}};
    for (const PressCase& c : cases) {
        CoinHarness h(20, 0);
        h.Press(c.button, 300, 180);
        EXPECT_EQ(h.m().CoinsInHand, c.coins);
        EXPECT_TRUE(h.game->CarryingCoins());
        EXPECT_EQ(h.windowing.coinDrags, 1);
        EXPECT_EQ(h.windowing.lastDragCoins, c.coins);
        EXPECT_EQ(h.windowing.pointers.back(), c.pointer);
        EXPECT_EQ(h.sound.Played(), (std::vector<int>{Pick}));
        EXPECT_EQ(h.m().Player[0].Score, 20) << "nothing leaves the money before the slot";
    }
}

TEST(Coins, EmptyPileRefusesWhileCreditsRemainAndOtherwiseShowsTheNoMoneyPanel) {
    CoinHarness withCredits(0, 2);
    withCredits.Press(1, 300, 180);
    EXPECT_EQ(withCredits.sound.Played(), (std::vector<int>{Wrong}));
    EXPECT_EQ(withCredits.m().ScreenMode, Glass::Wheels);
    EXPECT_FALSE(withCredits.game->CarryingCoins());

    CoinHarness broke(0, 0);
    broke.Press(1, 300, 180);
    EXPECT_EQ(broke.sound.Played(), (std::vector<int>{NoMoney}));
    EXPECT_EQ(broke.m().ScreenMode, Glass::NoMoney);
    // The panel must be both on the window and in the saved picture, or the next repaint would
    // lose it.
    EXPECT_TRUE(SameRect(broke.seam().ScreenDC, 83, 71, 137, 98, broke.seam().ItemsDC, 0, 120));
    EXPECT_EQ(broke.seam().BufferDC, broke.seam().ScreenDC);
}

TEST(Coins, PileDoesNothingWhileAPanelShows) {
    CoinHarness h(20, 0);
    h.m().ScreenMode = Glass::HighScores;
    h.Press(1, 300, 180);
    EXPECT_TRUE(h.sound.calls.empty());
    EXPECT_FALSE(h.game->CarryingCoins());
}

// The window after the coin of this drop (left x, top y) is drawn over the picture p.
Surface WithCoin(const Surface& p, const Surface& sheet, int left, int top, bool one) {
    Surface s = p;
    // Each coin picture has its mask directly to its right: one coin at 274 with the mask at 290,
    // five at 306 with the mask at 334.
    const int sx = one ? 274 : 306, w = one ? 16 : 28;
    // The mask is ANDed in first to clear the coin's shape, then the picture is XORed into the
    // gap. In the other order the mask would cut away the coin just drawn.
    BlockCopy(s, left, top, w, 15, sheet, sx + w, 238, SRCAND);
    BlockCopy(s, left, top, w, 15, sheet, sx, 238, SRCINVERT);
    return s;
}

TEST(Coins, CoinDroppedOnTheBottomRowFallsFourStepsAndLeavesThePictureAsItWas) {
    for (int button : {1, 2}) {
        CoinHarness h(20, 0);
        h.m().Speed = 500;  // 750,001 delay steps a step: every step waits on its own
        const bool one = button == 1;
        // The coin is centred on the drop point: one coin starts at column 143, five at 136.
        const int left = 150 - (one ? 7 : 14);
        const Surface before = h.seam().ScreenDC;
        h.Press(button, 300, 180);
        const std::int64_t start = h.clock.nowNs;
        h.game->Post(Event::DragEnd(150, 255, true));
        std::vector<int> tops;
        // The guard ends the loop after ten wakes, so a fall that never finishes fails the test
        // instead of hanging it.
        for (int guard = 0; guard < 10 && h.game->Busy(); ++guard) {
            // The whole window is compared with the clean picture plus one coin, so a trace of the
            // previous step would also prevent a match. The first step is two rows below the drop
            // at 255.
            for (int y = 257; y <= 263; y += 2)
                if (h.seam().ScreenDC == WithCoin(before, h.seam().ItemsDC, left, y - 7, one))
                    tops.push_back(y);
            // The clock jumps exactly to the time the game asked for, so the total below is the
            // sum of its own waits: 4 times 750,001 delay steps.
            h.clock.nowNs = *h.game->NextWakeNs();
            h.game->OnWake();
        }
        EXPECT_EQ(tops, (std::vector<int>{257, 259, 261, 263})) << "button " << button;
        EXPECT_EQ(h.clock.nowNs - start, 4 * (500 * 1500 + 1) * kDelayStep);
        EXPECT_EQ(h.sound.Played(), (std::vector<int>{Pick, Coin}));
        EXPECT_EQ(h.seam().ScreenDC, before);
        EXPECT_EQ(h.seam().BufferDC, before);
        EXPECT_EQ(h.m().Player[0].Score, 20);
        EXPECT_EQ(h.m().Credits, 0);
    }
}

TEST(Coins, CoinDroppedOverTheMachineFallsOffItWithoutAMark) {
    CoinHarness h(20, 3);
    const Surface before = h.seam().ScreenDC;
    // With the offset of 14 for five coins, a drop at column 3 starts at column -11, so drawing
    // and restoring must both cope with the cut-off part.
    h.DragCoins(2, 3, 10);  // partly outside the left edge
    EXPECT_EQ(h.seam().ScreenDC, before);
    EXPECT_EQ(h.sound.Count(Coin), 1);
    EXPECT_EQ(h.m().Credits, 3);
    EXPECT_EQ(h.m().Player[0].Score, 20);
}

TEST(Coins, DropOverThePileOrOutsideTheWindowDoesNothing) {
    CoinHarness h(20, 0);
    // The first drop is back on the pile, the second outside the window, marked by the false flag.
    // Two pick-ups and no other sound show that both were ignored.
    h.DragCoins(1, 305, 185);
    h.Press(1, 300, 180);
    h.Post(Event::DragEnd(400, 300, false));
    EXPECT_EQ(h.sound.Played(), (std::vector<int>{Pick, Pick}));
    EXPECT_EQ(h.m().Credits, 0);
}

struct PanelCase {
    Glass mode;
    int16 moneyAfter;
};

TEST(Coins, ContinueButtonClosesEitherPanelAndOnlyTheNoMoneyPanelPaysTwenty) {
    const PanelCase cases[] = {{Glass::NoMoney, 20}, {Glass::Congrats, 0}};
    for (const PanelCase& c : cases) {
        CoinHarness h(0, 0);
        if (c.mode == Glass::NoMoney) {
            h.Press(1, 300, 180);
        } else {
            h.seam().scheduler.Run(h.seam().coins.ShowCongratsPanel());
            h.RunUntilIdle();
        }
        ASSERT_EQ(h.m().ScreenMode, c.mode);
        h.sound.calls.clear();
        const std::int64_t start = h.NowMs();
        // Posted straight to the game so that the pressed button can be seen before the clock
        // moves on; after RunUntilIdle it would be gone.
        h.game->Post(Event::MouseDown(1, 200, 150));
        EXPECT_TRUE(SameRect(h.seam().ScreenDC, 192, 146, 17, 17, h.seam().ItemsDC, 393, 53))
            << "pressed button";
        h.RunUntilIdle();
        EXPECT_EQ(h.sound.calls[0], (RecordingSound::Call{start, Coin, RecordingSound::Op::Play}));
        EXPECT_EQ(h.m().ScreenMode, Glass::Wheels);
        EXPECT_EQ(h.m().Player[0].Score, c.moneyAfter);
        // Theme pictures are 29 wide, so picture n starts at column 29 * n of the sheet.
        EXPECT_TRUE(SameRect(h.seam().ScreenDC, 93, 75, 29, 30, h.seam().ThemeDC,
                             29 * h.m().Strip[19][0], 0))
            << "the wheels are back";
        // Paying out the twenty coins adds 830 ms, making 2230 in all against 1400 for the
        // congratulations panel.
        const std::int64_t counting = c.mode == Glass::NoMoney ? 830 : 0;
        EXPECT_EQ(h.NowMs(), start + 1000 + 400 + counting);
    }
}

TEST(Coins, QuitButtonOpensTheDoorWaitsASecondAndQuits) {
    for (Glass mode : {Glass::NoMoney, Glass::Congrats}) {
        CoinHarness h(0, 0);
        // Setting the mode is enough here, as the press is judged by ScreenMode and not by what is
        // drawn.
        h.m().ScreenMode = mode;
        const std::int64_t start = h.NowMs();
        h.Press(1, 100, 150);
        EXPECT_EQ(h.sound.calls[0], (RecordingSound::Call{start, Door, RecordingSound::Op::Play}));
        ASSERT_TRUE(h.windowing.endedWith.has_value());
        EXPECT_TRUE(h.game->Ended());
        // The waits add up to 1800 ms, all of them before the game counts as ended.
        EXPECT_EQ(h.NowMs(), start + 1000 + 100 + 400 + 300);
    }
}

TEST(Coins, CongratulationsPanelComesOnceAfterTheSpinThatDueIt) {
    CoinHarness h(20, 2);
    // The flag is set by hand in place of a real win. The spin must use it up: Pending is cleared
    // and Shown set, so the panel isn't due again.
    h.m().CongratsPending = true;
    h.PullLever();
    EXPECT_EQ(h.m().ScreenMode, Glass::Congrats);
    EXPECT_TRUE(h.m().CongratsShown);
    EXPECT_FALSE(h.m().CongratsPending);
    EXPECT_EQ(h.sound.Count(Congrats), 1);
    EXPECT_TRUE(SameRect(h.seam().ScreenDC, 83, 71, 137, 98, h.seam().ItemsDC, 137, 120));
    EXPECT_EQ(h.seam().BufferDC, h.seam().ScreenDC);
}

TEST(Coins, CreditLampsFillFromTheRightAndEmptyFromTheLeft) {
    CoinHarness h(20, 0);
    for (int i = 0; i < 10; ++i) h.seam().coins.ChangeCredit(true);
    h.seam().coins.ChangeCredit(true);  // an eleventh changes nothing
    EXPECT_EQ(h.m().Credits, 10);
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(h.LampLit(k)) << k;
    // Removing a credit puts out the highest lit lamp, the leftmost one, and leaves its neighbour
    // lit.
    h.seam().coins.ChangeCredit(false);
    EXPECT_TRUE(h.LampDark(10));
    EXPECT_TRUE(h.LampLit(9));
    EXPECT_EQ(h.m().Credits, 9);
}

}  // namespace
}  // namespace tumblor
