// The machine's keys on the real main window: which key press posts which key, and keys playing
// the end panels.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/qt/MachineKeys.h"
#include "tests/gui/GuiGame.h"

namespace tumblor::testing {
namespace {

// Checks keyboard input at three levels: how one Qt key press maps to a game event, how a held key
// is cut down to a single press, and how whole key sequences play on the window. The mapping runs
// a table of KeyCase rows through qt::MachineKey, where as and digit matter only if posted is
// true. The repeat filter is fed timed presses and releases with no window at all. The played
// games go through Type, which runs the game to rest after each key so that the machine's state
// can be read at once.
struct KeyCase {
    int key;
    Qt::KeyboardModifiers mods;
    bool repeat;
    bool posted;
    Key as;
    int digit;
};

TEST(MachineKeys, EachKeyPressStandsForItsKeyAndNothingElseIsTaken) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const KeyCase cases[] = {
        {Qt::Key_C, none, false, true, Key::Coin, 0},
        {Qt::Key_C, Qt::ShiftModifier, false, true, Key::FiveCoins, 0},
        {Qt::Key_Space, none, false, true, Key::Go, 0},
        {Qt::Key_Return, none, false, true, Key::Go, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, false, true, Key::Go, 0},
        {Qt::Key_1, none, false, true, Key::Digit, 1},
        {Qt::Key_0, none, false, true, Key::Digit, 0},
        {Qt::Key_7, Qt::KeypadModifier, false, true, Key::Digit, 7},
        {Qt::Key_H, none, false, true, Key::HighScores, 0},
        {Qt::Key_S, none, false, true, Key::OwnStats, 0},
        {Qt::Key_Escape, none, false, true, Key::Back, 0},
        {Qt::Key_Backspace, none, false, true, Key::Back, 0},
        {Qt::Key_Q, none, false, true, Key::Door, 0},
        {Qt::Key_M, none, false, true, Key::SoundFx, 0},
        {Qt::Key_F1, none, false, true, Key::Manual, 0},
        // A key held down repeats: only its first press counts.
        {Qt::Key_Space, none, true, false, Key::Go, 0},
        {Qt::Key_C, none, true, false, Key::Coin, 0},
        // The menus' access keys and the View menu's shortcuts stay theirs.
        {Qt::Key_G, Qt::AltModifier, false, false, Key::Go, 0},
        {Qt::Key_C, Qt::ControlModifier, false, false, Key::Go, 0},
        {Qt::Key_0, Qt::ControlModifier, false, false, Key::Go, 0},
        {Qt::Key_X, none, false, false, Key::Go, 0},
        {Qt::Key_Tab, none, false, false, Key::Go, 0},
    };
    for (const KeyCase& c : cases) {
        // The event carries empty text, so a row can pass only if the key code, modifiers and
        // repeat flag are enough to decide.
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString(), c.repeat);
        const std::optional<Event> got = qt::MachineKey(e);
        SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
        // Stops the test on a mismatch, so a row that expects no event never reaches the checks of
        // kind, key and digit below.
        ASSERT_EQ(got.has_value(), c.posted);
        if (!got) continue;
        EXPECT_EQ(got->kind, Event::Kind::Key);
        EXPECT_EQ(got->key, c.as);
        EXPECT_EQ(got->digit, c.digit);
    }
}

TEST(MachineKeys, AKeyHeldDownPressesOnceHoweverTheWindowSystemRepeatsIt) {
    // One key event at a given moment; counts is read for presses only, since a release has no
    // result to check.
    struct Step {
        QEvent::Type type;
        int key;
        unsigned long ms;
        bool repeat;
        bool counts;  // for a press
    };
    const QEvent::Type down = QEvent::KeyPress, up = QEvent::KeyRelease;
    const std::vector<std::vector<Step>> cases = {
        // Repeats flagged as such.
        {{down, Qt::Key_Space, 10, false, true},
         {down, Qt::Key_Space, 500, true, false},
         {up, Qt::Key_Space, 530, false, false},
         {down, Qt::Key_Space, 900, false, true}},
        // Presses again and again while the key is down, not flagged.
        {{down, Qt::Key_Space, 10, false, true},
         {down, Qt::Key_Space, 500, false, false},
         {down, Qt::Key_Space, 530, false, false},
         {up, Qt::Key_Space, 560, false, false},
         {down, Qt::Key_Space, 800, false, true}},
        // A letting go before each repeated press, at the same moment.
        {{down, Qt::Key_Space, 10, false, true},
         {up, Qt::Key_Space, 500, false, false},
         {down, Qt::Key_Space, 500, false, false},
         {up, Qt::Key_Space, 530, false, false},
         {down, Qt::Key_Space, 530, false, false},
         {up, Qt::Key_Space, 545, false, false},
         {down, Qt::Key_Space, 700, false, true}},
        // Another key meanwhile counts on its own.
        {{down, Qt::Key_C, 10, false, true},
         {down, Qt::Key_1, 20, false, true},
         {down, Qt::Key_C, 500, false, false},
         {up, Qt::Key_1, 520, false, false},
         {up, Qt::Key_C, 540, false, false},
         {down, Qt::Key_1, 540, false, true}},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        // Each case needs a fresh filter: the first case ends with Space still down, and the times
        // start again at 10 ms in the next.
        qt::KeyRepeats repeats;
        for (size_t i = 0; i < cases[c].size(); ++i) {
            const Step& s = cases[c][i];
            QKeyEvent e(s.type, s.key, Qt::NoModifier, QString(), s.repeat);
            // The constructor takes no time, and time is what tells a repeat from a new press
            // here. In the third case a release and press both at 500 count as still held, while a
            // release at 545 and a press at 700 count anew.
            e.setTimestamp(s.ms);
            if (s.type == up) {
                // A release shows its effect only in what FirstPress answers later. In the last
                // case key 1 is released at 520 and counts again at 540, although C is let go at
                // that same 540.
                repeats.Released(e);
                continue;
            }
            EXPECT_EQ(repeats.FirstPress(e), s.counts) << "case " << c << ", step " << i;
        }
    }
}

// Sends a press and release straight to the focused widget, or to g's window if nothing has the
// focus, and then lets the game come to rest.
void Type(GuiGame& g, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &g.window;
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(target, &release);
    g.RunUntilIdle();
}

TEST(MachineKeys, TheEndPanelsPlayedWithKeysOnTheWindow) {
    GuiGame g(1);
    g.Start();
    g.window.activateWindow();
    QApplication::processEvents();
    // Checked here because Type falls back to the window when no widget has the focus, which could
    // hide a lost focus.
    EXPECT_EQ(QApplication::focusWidget(), g.window.Picture()) << "the machine has the focus";
    g.m().Player[0].Score = 0;
    Type(g, Qt::Key_C);  // the press on the pile with no money and no credits
    EXPECT_EQ(g.m().ScreenMode, Glass::NoMoney);
    Type(g, Qt::Key_Space);  // the heap of coins
    EXPECT_EQ(g.m().ScreenMode, Glass::Wheels);
    EXPECT_EQ(g.m().Player[0].Score, 20);
    // Five coins move in one press: the score falls from 20 to 15 and the credits reach 5.
    Type(g, Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(g.m().Credits, 5);
    EXPECT_EQ(g.m().Player[0].Score, 15);

    // A second game brings back the empty pile, since the first now has money and credits.
    GuiGame q(1);
    q.Start();
    q.m().Player[0].Score = 0;
    Type(q, Qt::Key_C);
    ASSERT_EQ(q.m().ScreenMode, Glass::NoMoney);
    Type(q, Qt::Key_Q);  // the door
    EXPECT_TRUE(q.game->Ended());
    // Each GuiGame has its own settings, so this value cannot have come from the first game.
    EXPECT_EQ(q.settings.Get("GameCfg", "Sound"), "1") << "saved at quit";
}

}  // namespace
}  // namespace tumblor::testing
