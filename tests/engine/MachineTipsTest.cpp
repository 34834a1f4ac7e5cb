// The machine's tips: what each place says and when, and the click on the coin pile that says how
// coins go in at once.
#include <gtest/gtest.h>

#include "base/Map.h"
#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;

// Kept whole because later tests compare the full text, and the tip shown by a click must equal
// the one shown by hovering.
constexpr const char* kPileTip = "Drag a coin into the slot; the right button drags five";

struct TipsGame {
    Harness h;
    TipsGame() { h.StartGame(); }
    std::string Tip(Point p) { return h.game->TipAt(p.x, p.y).text; }
    // Asks at the middle of the place, with the halves rounded down, so the point lies inside even
    // a small rectangle.
    std::string Tip(Rect r) { return Tip(Point{r.x + r.w / 2, r.y + r.h / 2}); }
};

// The tips follow the state of the machine, so the same places are asked again after a coin goes
// in and after Mania starts.
TEST(MachineTips, EveryPlaceOfTheMachineSaysWhatItIsFor) {
    TipsGame t;
    const struct {
        Rect place;
        const char* says;
    } places[] = {
        {place::kCoinPile, kPileTip},
        {place::kSlot, "credits now: 0"},
        {place::kLeverKnob, "Put a coin in the slot first, then press the knob to spin"},
        {place::kGlass, "for the high scores, with the right button for your own statistics"},
        {place::kThermometer, "the jackpot starts 140 seconds of Mania"},
        {place::kLampWheel, "20, 30, 40 or 50 coins on top"},
        {place::HoldButton(1), "Put a coin in the slot first: a hold needs a credit"},
    };
    for (const auto& p : places) {
        // Only a part of each text is looked for, as the rest may hold other details.
        EXPECT_NE(t.Tip(p.place).find(p.says), std::string::npos)
            << p.place.x << "," << p.place.y << ": " << t.Tip(p.place);
        // The tip's area must take in the place's top left corner too, not just the middle asked
        // above.
        EXPECT_EQ(t.h.game->TipAt(p.place.x, p.place.y).area.Contains(p.place.x, p.place.y), true);
    }
    EXPECT_EQ(t.Tip(Point{5, 250}), "") << "the cabinet's edge says nothing";
    // One pixel left of the pile is already outside it, which pins down its left edge.
    EXPECT_EQ(t.Tip(Point{place::kCoinPile.x - 1, place::kCoinPile.y}), "");

    t.h.DropOnSlot(1);
    EXPECT_NE(t.Tip(place::kSlot).find("credits now: 1"), std::string::npos);
    EXPECT_NE(t.Tip(place::HoldButton(1)).find("Locked: this wheel cannot be held now"),
              std::string::npos)
        << "a fresh game holds nothing before its first spin";
    EXPECT_EQ(t.Tip(place::kLeverKnob), "Press the knob to spin: one credit a spin");
    t.h.seam().maniaPeriod.StartMania();
    EXPECT_NE(t.Tip(place::kThermometer).find("140 seconds left"), std::string::npos);
}

TEST(MachineTips, TheHoldButtonsSayWhetherTheyAreFreeHeldOrLocked) {
    TipsGame t;
    t.h.DropOnSlot(2);
    t.h.PullLever();
    // A spin that won nothing: every wheel may be held.
    ASSERT_TRUE(t.h.m().HoldAllowed);
    // The texts below depend on a spin that left every wheel free; a winning one could lock some,
    // so this stops the test first.
    ASSERT_EQ(t.h.m().HoldLock, (std::array<int16, 3>{0, 0, 0}));
    EXPECT_EQ(t.Tip(place::HoldButton(0)),
              "Press to hold this wheel for the next spin (up to two wheels)");
    t.h.Press(1, place::PressHold(0).x, place::PressHold(0).y);
    EXPECT_EQ(t.Tip(place::HoldButton(0)),
              "Held: this wheel stays for the next spin; press to let it roll");
    t.h.Press(1, place::PressHold(1).x, place::PressHold(1).y);
    // The third wheel was never pressed: holding 0 and 1 reaches the limit of two and locks it.
    EXPECT_EQ(t.Tip(place::HoldButton(2)), "Locked: two wheels are held, so this one rolls");
}

TEST(MachineTips, NoTipWhileAnActionRunsOrCoinsAreCarried) {
    TipsGame t;
    t.h.DropOnSlot(1);
    // Posted straight to the game, so that the spin is still running when the tips are asked for.
    t.h.game->Post(Event::MouseDown(1, place::kPressLever.x, place::kPressLever.y));
    ASSERT_TRUE(t.h.game->Busy()) << "the spin runs";
    EXPECT_EQ(t.Tip(place::kCoinPile), "");
    EXPECT_EQ(t.Tip(place::kLampWheel), "");
    t.h.RunUntilIdle();
    EXPECT_EQ(t.Tip(place::kCoinPile), kPileTip);

    t.h.Press(1, place::kPressPile.x, place::kPressPile.y);
    ASSERT_TRUE(t.h.game->CarryingCoins());
    EXPECT_EQ(t.Tip(place::kCoinPile), "") << "coins in hand";
    t.h.Post(Event::DragEnd(place::kDropOnSlot.x, place::kDropOnSlot.y));
    // This list records tips the game puts up by itself, apart from those asked for with TipAt.
    EXPECT_TRUE(t.h.windowing.tips.empty()) << "a drop in the slot is no click";
}

TEST(MachineTips, CoinsLetGoOnThePileShowItsTipAtOnceAndChangeNothing) {
    TipsGame t;
    const Surface screen = t.h.seam().ScreenDC;
    for (int button : {1, 2}) {
        // Let go 2 pixels right and 3 down from the usual press point, still on the pile, so it
        // counts as a click.
        t.h.DragCoins(button, place::kPressPile.x + 2, place::kPressPile.y + 3);
        // The list is not cleared between rounds: one tip after the left button, two after the
        // right.
        ASSERT_EQ(t.h.windowing.tips.size(), static_cast<size_t>(button == 1 ? 1 : 2));
        EXPECT_EQ(t.h.windowing.tips.back().text, kPileTip);
        EXPECT_EQ(t.h.windowing.tips.back().area, place::kCoinPile);
    }
    EXPECT_EQ(t.h.m().Credits, 0);
    // All coins are back in the player's money, both the single one and the five.
    EXPECT_EQ(t.h.m().Player[0].Score, 20);
    EXPECT_FALSE(t.h.game->CarryingCoins());
    EXPECT_EQ(t.h.seam().ScreenDC, screen);

    t.h.DragCoins(1, 150, 240);  // let go on the machine elsewhere: the coin falls, no tip
    // Still the two from the loop, so this drop added none.
    EXPECT_EQ(t.h.windowing.tips.size(), 2u);
}

}  // namespace
}  // namespace tumblor
