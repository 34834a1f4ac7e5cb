// The keys on the machine: each key is the press it stands for on what the glass shows, with the
// same pixels, sounds and timing; keys that stand for no press there do nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;

// The digit says which number key was pressed, so it is passed along with Key::Digit; the other
// keys here leave it at 0.
Event KeyOf(Key key, int digit = 0) {
    return Event::KeyPress(key, digit);
}

// What a player can see, hear and count of a machine.
struct Seen {
    Surface screen;
    std::vector<testing::RecordingSound::Call> sounds;
    // The machine's clock is compared too, so a key that gives the right picture but takes longer
    // or shorter than its press still fails.
    std::int64_t nowMs;
    int16 money, credits, held, soundSetting;
    Glass glass;
    int16 infoRecord;
    std::array<int16, 3> holds, locks;
    std::string line;
    // The defaulted comparison takes in every field, so one added here is compared as well, as
    // long as Look fills it.
    bool operator==(const Seen&) const = default;
};

// The values are matched to the fields of Seen by position, and several neighbours are int16, so
// two swapped ones would still compile. The sound calls are the whole record so far: a wrong cue
// at one step goes on showing in the steps after it.
Seen Look(Harness& h) {
    const Machine& m = h.m();
    return {h.seam().ScreenDC, h.sound.calls, h.NowMs(),      m.Player[0].Score,
            m.Credits,         m.HeldCount,   m.SoundSetting, m.ScreenMode,
            m.InfoRecord,      m.Held,        m.HoldLock,     m.LineText};
}

// Two machines set up alike, one played with the mouse and one with keys.
struct Pair {
    // Each harness has its own clock, settings and sound record, so neither machine can disturb
    // what Look reads from the other.
    Harness mouse, keys;
    explicit Pair(const std::function<void(Harness&)>& setUp = {}) {
        for (Harness* h : {&mouse, &keys}) {
            h->settings.Set("GameCfg", "Name", "Kim");
            h->StartGame();
            if (setUp) setUp(*h);
            // Whatever setUp started is run to its end here, so both machines are idle before the
            // first step.
            h->RunUntilIdle();
        }
    }
};

// One key beside the mouse presses it must equal; presses is run on the mouse machine, key is
// posted to the other.
struct Step {
    const char* what;
    Event key;
    std::function<void(Harness&)> presses;
};

const Point kLever = place::kLeverKnob.Centre();

// The steps are one continuous game and their order matters, since each acts on the glass the last
// one left. The first two put in 1 + 5 coins, enough for the three spins. Digits name a wheel on
// the wheels but a row on the high scores: wheel 3 is pressed at x = 100 + 2 * 44 = 188, and rows
// are 8 pixels apart, so row 4 at y = 113 puts the tenth, key 0, at 113 + 6 * 8 = 161.
const std::vector<Step>& Game() {
    static const std::vector<Step> steps = {
        {"C", KeyOf(Key::Coin), [](Harness& h) { h.DropOnSlot(1); }},
        {"Shift+C", KeyOf(Key::FiveCoins), [](Harness& h) { h.DropOnSlot(2); }},
        {"Space", KeyOf(Key::Go), [](Harness& h) { h.Press(1, kLever.x, kLever.y); }},
        {"1", KeyOf(Key::Digit, 1), [](Harness& h) { h.Press(1, 100, 185); }},
        {"3", KeyOf(Key::Digit, 3), [](Harness& h) { h.Press(1, 188, 185); }},
        {"3 again", KeyOf(Key::Digit, 3), [](Harness& h) { h.Press(1, 188, 185); }},
        {"Return", KeyOf(Key::Go), [](Harness& h) { h.PullLever(); }},
        {"H", KeyOf(Key::HighScores), [](Harness& h) { h.Press(1, 150, 120); }},
        {"4", KeyOf(Key::Digit, 4), [](Harness& h) { h.Press(1, 150, 113); }},
        {"Escape on a row's panel", KeyOf(Key::Escape), [](Harness& h) { h.Press(1, 150, 120); }},
        {"H", KeyOf(Key::HighScores), [](Harness& h) { h.Press(1, 150, 120); }},
        {"0", KeyOf(Key::Digit, 0), [](Harness& h) { h.Press(1, 150, 161); }},
        {"Backspace", KeyOf(Key::Back), [](Harness& h) { h.Press(1, 150, 120); }},
        {"H", KeyOf(Key::HighScores), [](Harness& h) { h.Press(1, 150, 120); }},
        {"Escape on the list", KeyOf(Key::Escape), [](Harness& h) { h.Press(2, 150, 90); }},
        {"S", KeyOf(Key::OwnStats), [](Harness& h) { h.Press(2, 150, 120); }},
        {"Escape on the own panel", KeyOf(Key::Escape), [](Harness& h) { h.Press(1, 150, 120); }},
        {"Space", KeyOf(Key::Go), [](Harness& h) { h.PullLever(); }},
    };
    return steps;
}

TEST(Keys, AGameByKeysIsTheGameByPressesPixelForPixelAndCueForCue) {
    Pair p;
    // Both must start out equal, or a later difference could not be blamed on a key.
    ASSERT_EQ(Look(p.keys), Look(p.mouse));
    for (const Step& s : Game()) {
        s.presses(p.mouse);
        p.keys.Post(s.key);
        EXPECT_EQ(Look(p.keys), Look(p.mouse)) << "after " << s.what;
    }
    // Two machines that both ignored their input would also look equal, so the count of spins
    // shows that the three Go steps really played.
    EXPECT_EQ(p.keys.m().Player[0].Played, 3);
    // Dragging is the one difference expected between the two ways of playing, and Look does not
    // compare it.
    EXPECT_EQ(p.keys.windowing.coinDrags, 0) << "a key's coins are never dragged";
}

TEST(Keys, TheEndPanelsByKeys) {
    const Point pile = place::kPressPile;
    const Point door = place::kDoorButton.Centre();
    const Point go = place::kCoinsButton.Centre();
    const auto broke = [](Harness& h) { h.m().Player[0].Score = 0; };
    struct Case {
        const char* what;
        std::function<void(Harness&)> setUp;
        std::vector<Step> steps;
        Glass after;
    };
    // The steps capture the points above by reference, which holds because the cases are used up
    // before this function returns.
    const Case cases[] = {
        {"C with no money and no credits shows the panel, Return takes twenty coins",
         broke,
         {{"C", KeyOf(Key::Coin), [&](Harness& h) { h.Press(1, pile.x, pile.y); }},
          {"Return", KeyOf(Key::Go), [&](Harness& h) { h.Press(1, go.x, go.y); }},
          {"C", KeyOf(Key::Coin), [](Harness& h) { h.DropOnSlot(1); }}},
         Glass::Wheels},
        {"Shift+C with no money but credits is refused",
         [](Harness& h) {
             h.m().Player[0].Score = 0;
             // A credit in the machine is what keeps the no-money panel away, so the glass must
             // still show the wheels after the refused press.
             h.seam().coins.ChangeCredit(true);
         },
         {{"Shift+C", KeyOf(Key::FiveCoins), [&](Harness& h) { h.Press(2, pile.x, pile.y); }}},
         Glass::Wheels},
        {"Q on the panel is the door",
         broke,
         {{"C", KeyOf(Key::Coin), [&](Harness& h) { h.Press(1, pile.x, pile.y); }},
          {"Q", KeyOf(Key::Door), [&](Harness& h) { h.Press(1, door.x, door.y); }}},
         Glass::NoMoney},
        {"Space on the congratulations panel goes on",
         [](Harness& h) { h.seam().scheduler.Run(h.seam().coins.ShowCongratsPanel()); },
         {{"Space", KeyOf(Key::Go), [&](Harness& h) { h.Press(1, go.x, go.y); }}},
         Glass::Wheels},
    };
    for (const Case& c : cases) {
        // A fresh pair for each case, so money, credits or an ended game do not carry over to the
        // next.
        Pair p(c.setUp);
        for (const Step& s : c.steps) {
            s.presses(p.mouse);
            p.keys.Post(s.key);
            EXPECT_EQ(Look(p.keys), Look(p.mouse)) << c.what << ": after " << s.what;
        }
        // Comparing the pair alone would miss both machines going to the same wrong glass, so the
        // expected one is named.
        EXPECT_EQ(p.keys.m().ScreenMode, c.after) << c.what;
        EXPECT_EQ(p.keys.game->Ended(), p.mouse.game->Ended()) << c.what;
        // The saved high scores are outside what Look sees, so the stored name is compared
        // separately.
        EXPECT_EQ(p.keys.settings.Get("High-01", "Name"), p.mouse.settings.Get("High-01", "Name"));
    }
}

TEST(Keys, KeysWithNoPressOnWhatTheGlassShowsDoNothing) {
    struct Case {
        Glass glass;
        std::vector<Event> keys;
    };
    // Keys that do have a meaning on a glass are left out of its list, such as digits on the high
    // scores, or Go and Door on the no-money panel. There are three wheels, so 4 and 0 name
    // nothing on the first glass.
    const Case cases[] = {
        {Glass::Wheels,
         {KeyOf(Key::Digit, 4), KeyOf(Key::Digit, 0), KeyOf(Key::Back), KeyOf(Key::Door)}},
        {Glass::HighScores,
         {KeyOf(Key::Coin), KeyOf(Key::FiveCoins), KeyOf(Key::Go), KeyOf(Key::HighScores),
          KeyOf(Key::OwnStats), KeyOf(Key::Door)}},
        {Glass::Stats,
         {KeyOf(Key::Coin), KeyOf(Key::Go), KeyOf(Key::Digit, 1), KeyOf(Key::HighScores),
          KeyOf(Key::OwnStats), KeyOf(Key::Door)}},
        {Glass::NoMoney,
         {KeyOf(Key::Coin), KeyOf(Key::Digit, 1), KeyOf(Key::HighScores), KeyOf(Key::OwnStats),
          KeyOf(Key::Back)}},
    };
    for (const Case& c : cases) {
        Harness h;
        h.StartGame();
        if (c.glass == Glass::HighScores) h.Post(KeyOf(Key::HighScores));
        if (c.glass == Glass::Stats) h.Post(KeyOf(Key::OwnStats));
        if (c.glass == Glass::NoMoney) {
            // The coin key brings up the panel only when there is neither money nor credit; a new
            // game has no credits, so emptying the money is enough.
            h.m().Player[0].Score = 0;
            h.Post(KeyOf(Key::Coin));
        }
        ASSERT_EQ(h.m().ScreenMode, c.glass);
        for (const Event& e : c.keys) {
            // Taken anew before each key, and since it includes the clock, an ignored key may not
            // use up any time either.
            const Seen before = Look(h);
            h.Post(e);
            EXPECT_EQ(Look(h), before)
                << "glass " << static_cast<int>(c.glass) << ", key " << static_cast<int>(e.key);
        }
    }
}

TEST(Keys, KeysWaitForTheRunningActionAndAreHandledInOrder) {
    Harness h;
    h.StartGame();
    // Posting to the game directly leaves the action running, so that the next keys arrive while
    // it is busy.
    h.game->Post(KeyOf(Key::FiveCoins));
    h.game->Post(KeyOf(Key::Go));  // while the coins go in
    h.game->Post(KeyOf(Key::Go));  // again, while that Go still waits: the same press
    EXPECT_TRUE(h.game->Busy());
    while (h.m().Player[0].Played == 0) h.RunFor(10);
    // The first Go has left the queue once its spin is counted, so this one is a new press and not
    // a repeat of a waiting one.
    h.game->Post(KeyOf(Key::Go));  // while the first spin runs
    h.game->Post(KeyOf(Key::HighScores));
    h.RunUntilIdle();
    // Three Go keys make two spins, because the second was merged into the first: 5 credits - 2
    // spins = 3. The high scores come up last, after both.
    EXPECT_EQ(h.m().Player[0].Played, 2);
    EXPECT_EQ(h.m().Credits, 3);
    EXPECT_EQ(h.m().ScreenMode, Glass::HighScores);
}

TEST(Keys, SixtyPressesOfCAndSpaceThenTheCloseBoxQuitAfterTheRunningAction) {
    Harness h;
    h.settings.Set("High-10", "Score", "0");
    h.StartGame();
    h.DropOnSlot(2);
    h.game->Post(KeyOf(Key::Go));
    h.RunFor(10);  // the spin runs
    // Keys come in every 33 ms, far faster than spins finish: 30 rounds take 990 ms, during which
    // the repeats must not pile up as spins still to be played.
    for (int i = 0; i < 30; ++i) {
        h.game->Post(KeyOf(Key::Coin));
        h.game->Post(KeyOf(Key::Go));
        h.RunFor(33);
    }
    const std::int64_t closed = h.NowMs();
    h.game->Post(Event::Close());
    h.RunUntilIdle();
    ASSERT_TRUE(h.game->Ended());
    // The coin and the spin that were under way when the box was pressed, then the quit.
    EXPECT_LE(h.NowMs() - closed, 10'000);
    // The spin already running and at most one more; a queue that kept all thirty Go keys would
    // play on long after the close.
    EXPECT_LE(h.m().Player[0].Played, 2);
    EXPECT_EQ(h.settings.Get("High-10", "Played"), std::to_string(h.m().Player[0].Played));
    EXPECT_EQ(h.windowing.endedWith, 0);
}

TEST(Keys, CoinKeysDoNothingWhileCoinsAreInTheHand) {
    Harness h;
    h.StartGame();
    // The press picks up one coin and leaves it in the hand until the DragEnd below.
    h.Press(1, place::kPressPile.x, place::kPressPile.y);
    h.Post(KeyOf(Key::FiveCoins));
    h.Post(KeyOf(Key::Go));
    EXPECT_EQ(h.m().Credits, 0);
    h.Post(Event::DragEnd(place::kDropOnSlot.x, place::kDropOnSlot.y, true));
    EXPECT_EQ(h.m().Credits, 1) << "the coin in hand, not the key's five";
}

TEST(Keys, MTurnsTheSoundOffAndOnAndTheChoiceIsKeptAtQuit) {
    Harness h;
    h.StartGame();
    ASSERT_EQ(h.m().SoundSetting, 1);
    h.Post(KeyOf(Key::SoundFx));
    EXPECT_EQ(h.m().SoundSetting, 0);
    // Earlier cues are dropped so that the check sees just those of the next coin.
    h.sound.calls.clear();
    h.Post(KeyOf(Key::Coin));
    EXPECT_EQ(h.m().Credits, 1);
    EXPECT_EQ(h.sound.Played(), std::vector<int>{}) << "no cue with the sound off";
    h.Menu({Menu::mnuQuit});
    EXPECT_EQ(h.settings.Get("GameCfg", "Sound"), "0");

    // The game is built again over the same settings, so the 0 read below comes from what quitting
    // stored.
    h.Rebuild();
    h.StartGame();
    EXPECT_EQ(h.m().SoundSetting, 0);
    h.Post(KeyOf(Key::SoundFx));
    EXPECT_EQ(h.m().SoundSetting, 1);
    h.sound.calls.clear();
    h.Post(KeyOf(Key::Coin));
    EXPECT_EQ(h.sound.Count(Pick), 1);
}

TEST(Keys, F1OpensTheManualUnlessTheHelpMenuIsOff) {
    Harness h;
    h.StartGame();
    h.Post(KeyOf(Key::Manual));
    EXPECT_EQ(h.windowing.manualTexts, std::vector<std::string>{"Tumblor manual\n"});
    h.seam().maniaPeriod.StartMania();  // the menus are off during Mania
    h.Post(KeyOf(Key::Manual));
    // Still the one text from before Mania, so the second key opened nothing.
    EXPECT_EQ(h.windowing.manualTexts.size(), 1u);
    // The machine's own keys go on working.
    h.Post(KeyOf(Key::Coin));
    h.Post(KeyOf(Key::Go));
    EXPECT_EQ(h.m().Player[0].Played, 1);
}

}  // namespace
}  // namespace tumblor
