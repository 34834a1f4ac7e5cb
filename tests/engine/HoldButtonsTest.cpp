// The hold buttons: holding, releasing, the lock on the last free button, marked wins.
#include <gtest/gtest.h>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;

// The values are image positions in the sheet's button row: Shows multiplies them by the button
// width, so reordering them would compare the wrong pictures.
enum Look { kHeld = 0, kFree = 1, kLocked = 2 };

// The button of wheel w shows this image of the sheet's hold-button row.
bool Shows(GameSeam g, int w, Look look) {
    // Buttons lie 44 pixels apart on the window, their images 21 apart on the sheet: wheel 1
    // locked compares x = 141 with sheet x = 316.
    return SameRect(g.ScreenDC, 97 + 44 * w, 180, 21, 11, g.ItemsDC, 274 + 21 * look, 218);
}

// Frees all three buttons after StartGame, so each test begins from the same locks.
struct HoldHarness : Harness {
    HoldHarness() {
        StartGame();
        for (int w = 0; w < 3; ++w) seam().holdButtons.SetHoldLock(w, Lock::Free);
    }
};

TEST(HoldButtons, SecondHoldLocksTheLastButtonAndReleasingFreesIt) {
    HoldHarness h;
    h.seam().holdButtons.ToggleHold(0);
    EXPECT_EQ(h.m().HoldLock, (std::array<int16, 3>{0, 0, 0}));
    h.seam().holdButtons.ToggleHold(2);
    EXPECT_EQ(h.m().Held, (std::array<int16, 3>{1, 0, 1}));
    EXPECT_EQ(h.m().HeldCount, 2);
    EXPECT_EQ(h.m().HoldLock, (std::array<int16, 3>{0, 1, 0}));
    EXPECT_TRUE(Shows(*h.game, 0, kHeld));
    EXPECT_TRUE(Shows(*h.game, 1, kLocked));
    EXPECT_TRUE(Shows(*h.game, 2, kHeld));

    // Dropping from two holds to one also lifts the lock on wheel 1, a button that was not pressed
    // itself.
    h.seam().holdButtons.ToggleHold(2);
    EXPECT_EQ(h.m().Held, (std::array<int16, 3>{1, 0, 0}));
    EXPECT_EQ(h.m().HeldCount, 1);
    EXPECT_EQ(h.m().HoldLock, (std::array<int16, 3>{0, 0, 0}));
    EXPECT_TRUE(Shows(*h.game, 0, kHeld));
    EXPECT_TRUE(Shows(*h.game, 1, kFree));
    EXPECT_TRUE(Shows(*h.game, 2, kFree));
    EXPECT_EQ(h.sound.Count(Click), 3);
}

TEST(HoldButtons, ThirdHoldIsRefused) {
    HoldHarness h;
    h.seam().holdButtons.ToggleHold(0);
    h.seam().holdButtons.ToggleHold(1);
    // Taken after the second hold, so the comparison proves that the refused press draws nothing.
    const Surface before = h.seam().ScreenDC;
    h.seam().holdButtons.ToggleHold(2);
    EXPECT_EQ(h.sound.Count(Wrong), 1);
    EXPECT_EQ(h.m().Held, (std::array<int16, 3>{1, 1, 0}));
    EXPECT_EQ(h.m().HeldCount, 2);
    EXPECT_EQ(h.seam().ScreenDC, before);
}

TEST(HoldButtons, AfterAMarkedWinHoldsLockAndFreeNothingElse) {
    HoldHarness h;
    // Must be set before the toggles: it keeps the second hold from locking the remaining button.
    h.m().MarkedWin = true;
    h.seam().holdButtons.SetHoldLock(0, Lock::Locked);  // wheel 0 was in the win
    h.seam().holdButtons.ToggleHold(1);
    h.seam().holdButtons.ToggleHold(2);
    EXPECT_EQ(h.m().HoldLock, (std::array<int16, 3>{1, 0, 0}));
    EXPECT_EQ(h.m().HeldCount, 2);
    // Without a marked win this release would clear the locks; here wheel 0 has to stay locked.
    h.seam().holdButtons.ToggleHold(1);
    EXPECT_EQ(h.m().HoldLock, (std::array<int16, 3>{1, 0, 0}));
    EXPECT_TRUE(Shows(*h.game, 0, kLocked));
    h.seam().holdButtons.ToggleHold(0);  // the locked button
    EXPECT_EQ(h.sound.Count(Wrong), 1);
    EXPECT_EQ(h.m().Held, (std::array<int16, 3>{0, 0, 1}));
}

TEST(HoldButtons, SetHoldLockDrawsTheFreeOrLockedButton) {
    HoldHarness h;
    // Locked, free, locked again takes each wheel through both changes.
    for (int w = 0; w < 3; ++w)
        for (int state : {1, 0, 1}) {
            h.seam().holdButtons.SetHoldLock(w, state ? Lock::Locked : Lock::Free);
            EXPECT_EQ(h.m().HoldLock[static_cast<size_t>(w)], state);
            EXPECT_TRUE(Shows(*h.game, w, state ? kLocked : kFree)) << w << " " << state;
        }
}

TEST(HoldButtons, PressOnAHoldButtonHoldsThatWheelAndIsSaved) {
    HoldHarness h;
    h.m().Credits = 1;
    h.m().HoldAllowed = true;
    h.seam().canvas.SaveScreen();
    // The point lies inside wheel 1's button, which covers x 141 to 161 and y 180 to 190.
    h.Press(1, 150, 185);
    EXPECT_EQ(h.m().Held, (std::array<int16, 3>{0, 1, 0}));
    // Reads the backing store instead of the window, so a hold drawn only on the window would
    // fail.
    EXPECT_TRUE(SameRect(h.seam().BufferDC, 141, 180, 21, 11, h.seam().ItemsDC, 274, 218));
}

}  // namespace
}  // namespace tumblor
