// The machine's tips on the real window: shown after the hover delay where the pointer rests, at
// the machine's scale, never while an action runs, and at once for a click on the coin pile.
#include <gtest/gtest.h>

#include <QCursor>
#include <QHelpEvent>
#include <QThread>
#include <QToolTip>

#include "tests/gui/GuiGame.h"

namespace tumblor {
namespace {

using testing::GuiGame;

const QString kPileTip = "Drag a coin into the slot; the right button drags five";

struct TipsGame : GuiGame {
    explicit TipsGame(int scale = 1) : GuiGame(scale) { Start(); }
    // The window system's question after the hover delay, at machine pixel (x, y).
    void Ask(int x, int y) {
        QWidget* picture = window.Picture();
        const QPoint at = At(x, y).toPoint();
        QHelpEvent e(QEvent::ToolTip, at, picture->mapToGlobal(at));
        QApplication::sendEvent(picture, &e);
    }
    static bool Showing(const QString& words) {
        return QToolTip::isVisible() && QToolTip::text().contains(words);
    }
};

// Lets the window system's timers run (for at most two seconds) until a tip with these words
// shows. (Sleeps between the looks: an event loop of its own would end at once after an earlier
// test ended the program.)
bool TipComes(const QString& words) {
    for (int i = 0; i < 200 && !TipsGame::Showing(words); ++i) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
    return TipsGame::Showing(words);
}

TEST(MachineTipsWindow, ThePointerRestingOnThePileShowsItsTipAfterTheHoverDelay) {
    TipsGame g;
    // The pointer comes to rest on the pile with no button down (the window system moves it
    // there and the window gets the move as from the player's mouse).
    // (From somewhere else first: a pointer that stays where it was does not move.)
    QCursor::setPos(g.window.Picture()->mapToGlobal(g.At(150, 240).toPoint()));
    QCoreApplication::processEvents();
    QCursor::setPos(g.window.Picture()->mapToGlobal(g.At(305, 184).toPoint()));
    EXPECT_TRUE(TipComes(kPileTip));
    EXPECT_TRUE(QToolTip::text().contains("font-size:11px")) << "the machine's scale, 1";
    EXPECT_EQ(g.m().Credits, 0);
    EXPECT_EQ(g.m().Player[0].Score, 20);
}

TEST(MachineTipsWindow, EachPlaceHasItsWordsAtTheMachinesScale) {
    TipsGame g(3);
    const struct {
        int x, y;
        const char* words;
    } places[] = {
        {305, 184, "Drag a coin into the slot"},
        {235, 80, "The coin slot"},
        {270, 40, "Put a coin in the slot first, then press the knob"},
        {107, 185, "Put a coin in the slot first: a hold needs a credit"},
        {150, 120, "Press the glass for the high scores"},
        {179, 30, "The Mania thermometer"},
        {227, 33, "The lamp wheel"},
    };
    for (const auto& p : places) {
        g.Ask(p.x, p.y);
        EXPECT_TRUE(TipsGame::Showing(p.words))
            << p.x << "," << p.y << ": " << QToolTip::text().toStdString();
        EXPECT_TRUE(QToolTip::text().contains("font-size:33px")) << "three times the size";
    }
}

TEST(MachineTipsWindow, NoTipWhileTheWheelsSpin) {
    TipsGame g;
    g.Click(Qt::LeftButton, 300, 180);  // a click on the pile first: its tip shows at once
    g.Press(Qt::LeftButton, g.At(300, 180));
    g.RunUntilIdle();
    g.Release(Qt::LeftButton, g.At(235, 80));
    g.RunUntilIdle();
    ASSERT_EQ(g.m().Credits, 1);
    g.Ask(227, 33);
    ASSERT_TRUE(TipsGame::Showing("The lamp wheel"));

    g.Press(Qt::LeftButton, g.At(270, 40));  // the lever: the spin runs on virtual time
    ASSERT_TRUE(g.game->Busy());
    EXPECT_FALSE(QToolTip::isVisible()) << "the press put the tip away";
    g.Ask(305, 184);
    EXPECT_FALSE(QToolTip::isVisible()) << "nothing shows during the spin";
    g.Release(Qt::LeftButton, g.At(270, 40));
    g.RunUntilIdle();
    ASSERT_FALSE(g.game->Busy());
    g.Ask(305, 184);
    EXPECT_TRUE(TipsGame::Showing(kPileTip));
}

TEST(MachineTipsWindow, AClickOnThePileShowsItsTipAtOnceAndPutsNoCoinIn) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        TipsGame g;
        g.Ask(227, 33);
        ASSERT_TRUE(TipsGame::Showing("The lamp wheel"));
        const QImage before = g.window.Picture()->Picture();
        g.Press(button, g.At(300, 180));
        g.RunUntilIdle();
        EXPECT_FALSE(QToolTip::isVisible());
        g.Release(button, g.At(302, 181));  // let go on the pile itself
        g.RunUntilIdle();
        EXPECT_TRUE(TipsGame::Showing(kPileTip)) << "no hover delay";
        EXPECT_EQ(g.m().Credits, 0);
        EXPECT_EQ(g.m().Player[0].Score, 20);
        EXPECT_FALSE(g.window.Picture()->Dragging());
        EXPECT_EQ(g.window.Picture()->Picture(), before);
    }
}

}  // namespace
}  // namespace tumblor
