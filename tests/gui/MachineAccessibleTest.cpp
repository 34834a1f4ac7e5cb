// The machine's picture for assistive technology: an image named Tumblor that carries the game's
// words. (That each change is announced on the desktop's bus is shown from outside, in
// tests/play/accessible.py.)
#include <gtest/gtest.h>

#include <QAccessible>

#include "tests/gui/GuiGame.h"

namespace tumblor::testing {
namespace {

TEST(MachineAccessible, TheMachineIsAnImageNamedTumblorThatTellsTheGamesWords) {
    GuiGame g(1);
    g.Start();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(g.window.Picture());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Graphic);
    EXPECT_EQ(a->text(QAccessible::Name), "Tumblor");
    EXPECT_TRUE(a->state().focusable);
    // The game's words become the picture's description (Qt's offscreen platform has no
    // accessibility bus, so the game is not asked for them here).
    EXPECT_FALSE(g.windowing.MachineDescriptionWanted());
    g.windowing.SetMachineDescription("Money 19 coins. Credits 1 of 10.");
    EXPECT_EQ(a->text(QAccessible::Description), "Money 19 coins. Credits 1 of 10.");
}

}  // namespace
}  // namespace tumblor::testing
