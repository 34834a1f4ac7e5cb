// Judging a spin and paying it: the two rules of symbol 2, the pay table, the Mania symbols,
// the win show on the virtual clock, the coins in the tray, the statistics and the hold buttons.
#include <gtest/gtest.h>

#include <numeric>

#include "scoring/Judge.h"
#include "spine/PayLine.h"
#include "tests/engine/FontPattern.h"

namespace tumblor {
namespace {

using namespace testing;
using Op = RecordingSound::Op;
using Wheels = std::array<int16, 3>;

// Base for the tests that judge a given pay line without spinning the wheels. The three credits
// matter because evaluating takes one: two are left, so the last-credit lock of the hold buttons
// stays out of the way. The sound log is emptied after the start, so counts and times cover just
// what the test sets off.
struct SpinGame : StartedGame {
    SpinGame() {
        m().Credits = 3;
        m().HoldAllowed = true;  // a free spin has just run
        h.sound.calls.clear();
    }
    // Virtual time at which the evaluation began. At and TicksOf measure from here, so it must be
    // set before either is used; a test that starts something other than EvaluateSpin sets it
    // itself.
    std::int64_t t0 = 0;
    void Evaluate(const std::string& line) {
        m().LineText = line;
        t0 = h.NowMs();
        RunToEnd(h, g().evaluation.EvaluateSpin());
    }
    // Unlike Evaluate, this returns while the show is still waiting on the virtual clock, so a
    // test can look at the screen between frames. The rest must then be played out with At or
    // RunUntilIdle.
    void StartEvaluate(const std::string& line) {
        m().LineText = line;
        t0 = h.NowMs();
        g().scheduler.Run(g().evaluation.EvaluateSpin());
    }
    // Moves to an absolute moment after t0, not by a distance: At(74) after At(25) runs 49 ms. The
    // moments in one test therefore have to rise.
    void At(std::int64_t ms) { h.RunFor(t0 + ms - h.NowMs()); }
    // Keeps Op::Play entries alone, so other operations logged for the same cue do not appear as
    // extra times.
    std::vector<std::int64_t> TicksOf(int cue) {
        std::vector<std::int64_t> out;
        for (const auto& c : h.sound.calls)
            if (c.cue == cue && c.op == Op::Play) out.push_back(c.ms - t0);
        return out;
    }
    int StatTotal() {
        return std::accumulate(m().Player[0].Stat.begin(), m().Player[0].Stat.end(), 0);
    }
};

// One line judged outside a Mania period. The wheels are the ones marked as winning, which happens
// for the two rules of symbol 2 but not for a pay-table row: 2-2-7 marks wheels one and two, while
// 3-0-3 pays 10 and marks none.
struct Judged {
    const char* line;
    int16 pay;
    int category;  // Stat index counted, -1 none
    Wheels wheels;
    bool holdsAfter;  // HoldAllowed afterwards
    int coins;
};

TEST(WinEvaluation, LinesPayByTheTwoRulesOrAWholeRowOfThePayTable) {
    const Judged cases[] = {
        {"2-2-7", 5, 1, {1, 1, 0}, true, 5},  // the rule 2-2, never the rule 2 as well
        {"2-3-7", 2, 0, {1, 0, 0}, true, 2},
        {"2-12-4", 2, 0, {1, 0, 0}, true, 2},  // "2-1" is not "2-2"
        {"3-0-3", 10, 2, {0, 0, 0}, false, 8},
        {"3-3-4", 10, 3, {0, 0, 0}, false, 8},
        {"8-8-8", 25, 6, {0, 0, 0}, false, 8},
        {"5-0-0", 50, 8, {0, 0, 0}, false, 11},
        {"4-4-4", 75, 10, {0, 0, 0}, false, 11},
        {"3-5-3", 0, -1, {0, 0, 0}, true, 0},  // no partial or wildcard match
        {"3-0-30", 0, -1, {0, 0, 0}, true, 0},
        {"9-10-3", 0, -1, {0, 0, 0}, true, 0},  // Mania symbols outside a period pay nothing
    };
    for (const Judged& c : cases) {
        SpinGame t;
        t.Evaluate(c.line);
        const PlayerRecord& me = t.m().Player[0];
        EXPECT_EQ(me.Score, 20 + c.pay) << c.line;
        EXPECT_EQ(t.m().WinAmount, c.pay) << c.line;
        // The total catches a second category being counted for the same spin: 2-2-7 must raise
        // index 1 and leave index 0 alone, although its first symbol also fits the rule 2.
        EXPECT_EQ(t.StatTotal(), c.category >= 0 ? 1 : 0) << c.line;
        if (c.category >= 0) {
            EXPECT_EQ(me.Stat[c.category], 1) << c.line;
        }
        EXPECT_EQ(me.Wun, c.category >= 0 ? 1 : 0) << c.line;
        EXPECT_EQ(t.m().WinWheels, c.wheels) << c.line;
        EXPECT_EQ(t.m().MarkedWin, c.category == 0 || c.category == 1) << c.line;
        // A marked win or a losing line leaves the holds allowed, and an unmarked win ends them.
        EXPECT_EQ(t.m().HoldAllowed, c.holdsAfter) << c.line;
        EXPECT_EQ(t.h.sound.Count(Pay), c.coins) << c.line;
        EXPECT_EQ(t.h.sound.Count(WinLow), c.pay > 0 ? 1 : 0) << c.line;
        // Even the 75-coin row has no siren and no lamp wheel; those belong to the jackpot and to
        // Mania hits.
        EXPECT_EQ(t.h.sound.Count(Siren4) + t.h.sound.Count(Siren8) + t.h.sound.Count(Tick), 0);
        EXPECT_FALSE(t.m().ManiaActive);
    }
}

// Traces a 10-coin win. The banner takes 16 * 80 = 1280 ms, a pause of 150 follows, and the first
// coin starts at 1430. The scripted fractions are the coins' places: the first, 0.5, gives x =
// 145, and the eighth, 0.999, gives 135 + Int(20.979) = 155.
TEST(WinEvaluation, WinShowAndCoinsKeepTheirTimes) {
    SpinGame t;
    t.h.random.script = {0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.999};
    t.StartEvaluate("3-0-3");
    // The banner flashes its three frames, 80 ms each, 16 in all.
    for (int i = 0; i < 16; ++i) {
        // Looking 40 ms into an 80 ms frame keeps the check away from the moment of change. The
        // source row steps through 53, 67 and 81 and then starts again.
        t.At(80 * i + 40);
        EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 80, 199, 145, 14, 144, 53 + 14 * (i % 3)))
            << i;
    }
    // The first coin drops at x = 135 + Int(0.5 * 21) = 145, 13 frames of 10 ms.
    t.At(1430 + 5);
    EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 145, 221, 16, 25, 0, 95));
    t.At(1430 + 55);
    // At 55 ms the sixth frame is up: five frames of 16 pixels put its source at x = 80.
    EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 145, 221, 16, 25, 80, 95));
    t.h.RunUntilIdle();

    EXPECT_EQ(t.TicksOf(WinLow), std::vector<std::int64_t>{0});
    std::vector<std::int64_t> pays;
    // The pay sound comes at the end of a coin's 145 ms, not at its start, so the first is at 1575
    // and the eighth at 2590.
    for (int k = 1; k <= 8; ++k) pays.push_back(1280 + 150 + 145 * k);
    EXPECT_EQ(t.TicksOf(Pay), pays);
    EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 80, 199, 145, 14, 144, 53)) << "banner at rest";
    // Just the ten rows above y = 231 are compared, because the amount is drawn from there down.
    // Source x 193 is the last of the 13 frames, at 12 * 16 = 192, less its first column.
    EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 156, 221, 15, 10, 193, 95))
        << "the last coin at 155";
    EXPECT_TRUE(ShowsInk(t.g().ScreenDC, 146, 231, "10", 1)) << "the amount over the tray";
}

// The stages run one after another: eight siren rounds of 392 ms end at 3136, the banner ends at
// 4416, and after 100 ms the high win sound and the lamp begin at 4516. The lamp takes 1120 ms,
// then come the 150 ms pause and 15 coins, the first paid at 5931 and the last at 7961.
TEST(WinEvaluation, JackpotRunsSirenBannerAndLampThenStartsMania) {
    SpinGame t;
    t.StartEvaluate("9-10-12");
    t.At(25);
    EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 16, 23, 26, 20, 208, 95));
    t.At(49 + 25);
    EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 16, 23, 26, 20, 234, 95));
    // The last frame of the eighth round. A round is eight frames of 49 ms, and the source moves
    // 26 pixels a frame, from 208 to 390; the resting picture follows at 416.
    t.At(392 * 7 + 49 * 7 + 25);
    EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 16, 23, 26, 20, 208 + 26 * 7, 95));
    t.At(3136 + 1);
    EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 16, 23, 26, 20, 416, 95)) << "siren at rest";
    t.At(4516 + 40);
    EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 52, 147, 29, 20, 347, 53)) << "100 lamp lit";
    t.At(4516 + 120);
    EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 52, 147, 29, 20, 347, 73)) << "100 lamp dark";
    t.h.RunUntilIdle();

    EXPECT_EQ(t.TicksOf(Siren8), std::vector<std::int64_t>{0});
    EXPECT_EQ(t.TicksOf(WinLow), std::vector<std::int64_t>{8 * 392});
    EXPECT_EQ(t.TicksOf(WinHigh), std::vector<std::int64_t>{8 * 392 + 1280 + 100});
    const std::vector<std::int64_t> pays = t.TicksOf(Pay);
    ASSERT_EQ(pays.size(), 15u);
    EXPECT_EQ(pays.front(), 4516 + 1120 + 150 + 145);
    EXPECT_EQ(pays.back(), 4516 + 1120 + 150 + 15 * 145);
    EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 52, 147, 29, 20, 347, 73)) << "ends dark";
    EXPECT_EQ(t.m().Player[0].Score, 120);
    EXPECT_EQ(t.m().Player[0].Stat[11], 1);
    EXPECT_FALSE(t.m().HoldAllowed);
    EXPECT_TRUE(t.m().ManiaActive);
    ASSERT_EQ(t.TicksOf(Mania).size(), 1u);
    // The period must not start while coins still drop, so its sound has to come after the last
    // pay sound at 7961.
    EXPECT_GT(t.TicksOf(Mania)[0], pays.back()) << "the period starts after the payout";
    EXPECT_TRUE(ShowsInk(t.g().ScreenDC, 142, 231, "100", 1));
}

// The three symbols of the jackpot are Mania symbols too, so within a period the line could also
// be taken for a Mania hit. The jackpot comes first: it pays 100 alone, marks no wheel and sounds
// the eight-round siren instead of the four-round one.
TEST(WinEvaluation, JackpotInAManiaPeriodRestartsItWithoutALampWheel) {
    SpinGame t;
    t.g().maniaPeriod.StartMania();
    t.h.RunFor(25'000);
    // The period has to be under way here, or the later check for 0 would not show that it was
    // restarted.
    ASSERT_EQ(t.m().ManiaTicks, 2);
    // Drops what the first period's start has sounded, so the one Mania sound counted below is the
    // restart.
    t.h.sound.calls.clear();
    t.Evaluate("9-10-12");
    EXPECT_EQ(t.h.sound.Count(Siren8), 1);
    EXPECT_EQ(t.h.sound.Count(Siren4), 0);
    EXPECT_EQ(t.h.sound.Count(Tick), 0) << "no lamp wheel for the jackpot itself";
    EXPECT_EQ(t.h.sound.Count(Pay), 15);
    EXPECT_EQ(t.h.sound.Count(Mania), 1);
    EXPECT_EQ(t.m().Player[0].Score, 120);
    EXPECT_EQ(t.m().WinWheels, (Wheels{0, 0, 0}));
    EXPECT_FALSE(t.m().MarkedWin);
    EXPECT_TRUE(t.m().ManiaActive);
    EXPECT_EQ(t.m().ManiaTicks, 0);
    EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 175, 13, 9, 40, 274, 253))
        << "thermometer emptied";
}

// The paid amount is the whole win, the lamp wheel's prize plus any rule or table win: 3-3-12 with
// draw 0.0 gives 10 + 20 = 30, and 2-9-3 gives 2 + 20 = 22. Category -1 stands for a prize with no
// such win beside it.
struct ManiaLine {
    const char* line;
    double draw;  // the lamp wheel's fraction
    int16 paid;
    int category;
    Wheels wheels;
    int coins;
};

TEST(WinEvaluation, ManiaSymbolsWinTheLampWheelPrizeOnce) {
    const ManiaLine cases[] = {
        {"9-3-7", 0.0, 20, -1, {1, 0, 0}, 8},
        {"9-3-7", 0.6, 40, -1, {1, 0, 0}, 8},
        {"9-3-7", 0.99, 50, -1, {1, 0, 0}, 11},
        {"9-10-3", 0.3, 30, -1, {1, 1, 0}, 8},  // two Mania symbols, one lamp wheel run
        {"3-3-12", 0.0, 30, 3, {0, 0, 1}, 8},   // a pay-table win and the prize together
        {"2-9-3", 0.0, 22, 0, {1, 1, 0}, 8},    // the rule 2 and the prize together
    };
    for (const ManiaLine& c : cases) {
        SpinGame t;
        t.g().maniaPeriod.StartMania();
        t.h.sound.calls.clear();
        // Set once the period has started, so that this single draw is there for the lamp wheel.
        // Among the cases 0.0 gives 20, 0.3 gives 30, 0.6 gives 40 and 0.99 gives 50.
        t.h.random.script = {c.draw};
        t.Evaluate(c.line);
        EXPECT_EQ(t.m().WinAmount, c.paid) << c.line;
        EXPECT_EQ(t.m().Player[0].Score, 20 + c.paid) << c.line;
        EXPECT_EQ(t.m().WinWheels, c.wheels) << c.line;
        EXPECT_TRUE(t.m().MarkedWin) << c.line;
        EXPECT_EQ(t.StatTotal(), c.category >= 0 ? 1 : 0) << "a Mania hit counts in no category";
        EXPECT_EQ(t.m().Player[0].Wun, c.category >= 0 ? 1 : 0) << c.line;
        EXPECT_EQ(t.h.sound.Count(Siren4), 1) << c.line;
        EXPECT_EQ(t.h.sound.Count(CircLow), 8) << c.line;
        EXPECT_EQ(t.h.sound.Count(Pay), c.coins) << c.line;
        // The four siren rounds come first, so the banner's sound is at 1568 and the lamp wheel's
        // first tick at 1568 + 1280 + 150 = 2998.
        EXPECT_EQ(t.TicksOf(WinLow), std::vector<std::int64_t>{4 * 392});
        EXPECT_EQ(t.TicksOf(Tick).front(), 4 * 392 + 1280 + 150)
            << "the lamp wheel after the banner";
        // The limit of 5 looks at the rule or table win without the prize: 9-3-7 may pay 50 and
        // keep the holds, while 3-3-12 loses them through its 10 from the table, although its
        // third wheel is marked.
        EXPECT_EQ(t.m().HoldAllowed, c.category != 3) << "a marked win of 5 or less keeps holds";
    }
}

// In the locks, 1 means the wheel's button cannot be used for the next spin. A wheel marked as
// winning is locked and the others stay open, unless the holds have ended or no credit is left,
// when all three are locked.
struct HoldCase {
    const char* line;
    bool mania;
    int16 creditsBefore;
    Wheels locks;
};

// Needs the real hold buttons and credits: the evaluation asks SetHoldLock and ChangeCredit.
TEST(WinEvaluation, HoldButtonsForTheNextSpinFollowTheMarkedWinAndTheCredits) {
    const HoldCase cases[] = {
        {"2-2-7", false, 3, {1, 1, 0}},
        {"2-3-7", false, 3, {1, 0, 0}},
        {"3-5-3", false, 3, {0, 0, 0}},
        {"3-0-3", false, 3, {1, 1, 1}},  // an unmarked win ends the holds
        {"9-3-7", true, 3, {1, 0, 0}},
        {"2-2-7", false, 1, {1, 1, 1}},  // the last credit locks every button
        {"3-5-3", false, 1, {1, 1, 1}},
    };
    for (const HoldCase& c : cases) {
        SpinGame t;
        if (c.mania) t.g().maniaPeriod.StartMania();
        t.m().Credits = c.creditsBefore;
        // The slot bar is lit while credits are in the machine.
        BlockCopy(t.g().ScreenDC, 221, 67, 31, 3, t.g().ItemsDC, 337, 218, SRCCOPY);
        t.Evaluate(c.line);
        // The credit is taken by the evaluation itself, so a case starting with 1 ends with 0 and
        // reaches the last-credit lock even on a losing line.
        EXPECT_EQ(t.m().Credits, c.creditsBefore - 1) << c.line;
        EXPECT_EQ(t.m().HoldLock, c.locks) << c.line << " with " << c.creditsBefore;
        // The dark bar lies one width to the right of the lit one in the sheet: 337 + 31 = 368.
        EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 221, 67, 31, 3,
                               c.creditsBefore == 1 ? 368 : 337, 218))
            << "the slot bar goes dark with the last credit";
    }
}

// The money is what the player has before the win. 995 + 5 reaches 1000 and is due, while 990 + 5
// stops short. The win need not be the one that crosses the mark: 1200 + 2 is due as well, but
// 1200 with a losing line is not.
struct CongratsCase {
    int16 money;
    bool shown;
    const char* line;
    bool pending;
};

TEST(WinEvaluation, CongratulationsAreDueOnceWhenAWinReachesAThousand) {
    const CongratsCase cases[] = {
        {995, false, "2-2-7", true},   {990, false, "2-2-7", false}, {995, true, "2-2-7", false},
        {1200, false, "3-5-3", false}, {1200, false, "2-3-7", true},
    };
    for (const CongratsCase& c : cases) {
        SpinGame t;
        t.m().Player[0].Score = c.money;
        t.m().CongratsShown = c.shown;
        t.Evaluate(c.line);
        EXPECT_EQ(t.m().CongratsPending, c.pending) << c.money << " " << c.line;
    }
}

// The money is 16 bits wide: 32,700 plus the jackpot's 100 is 32,800, which would wrap to -32,736
// if it were not held at 32,767. The line also shows that a repeated Mania symbol still makes a
// jackpot, counted at index 11.
TEST(WinEvaluation, CountersAndMoneyStopAtTheTopInsteadOfWrapping) {
    SpinGame t;
    PlayerRecord& me = t.m().Player[0];
    me.Score = 32'700;
    me.Stat[11] = 32'767;
    me.Wun = 32'767;
    t.Evaluate("9-9-12");
    EXPECT_EQ(me.Score, 32'767);
    EXPECT_EQ(me.Stat[11], 32'767);
    EXPECT_EQ(me.Wun, 32'767);
}

// The second line is read straight after the first, so a reading position kept between calls would
// show up as wrong symbols.
TEST(WinEvaluation, SymbolTokensReadThePayLineAndStartOverAtItsEnd) {
    // The Mania symbols are looked for among the line's three symbols, read in order; the next
    // line is read from its own start.
    using Symbols = std::array<std::string, 3>;
    EXPECT_EQ(SplitLine("9-10-12"), (Symbols{"9", "10", "12"}));
    EXPECT_EQ(SplitLine("12-8-10"), (Symbols{"12", "8", "10"}));
}

// The coin count goes by bands, not in proportion: 10 to 49 drop 8, 50 to 99 drop 11, and 100 or
// more drop 15. Below 10, the amounts 2 and 5 drop as many coins as they pay, while 3 and 7 drop
// none. The text starts 4 pixels further left for each extra digit: 150, 146, 142.
struct Payout {
    int amount;
    int coins;
    int textX;
};

TEST(WinEvaluation, PayoutDropsCoinsByTheAmountAndCentresIt) {
    const Payout cases[] = {{2, 2, 150},    {5, 5, 150},    {10, 8, 146},  {25, 8, 146},
                            {49, 8, 146},   {50, 11, 146},  {75, 11, 146}, {99, 11, 146},
                            {100, 15, 142}, {150, 15, 142}, {3, 0, 150},   {7, 0, 150}};
    for (const Payout& c : cases) {
        SpinGame t;
        // The two ends of the coins' range: 0.0 puts the first at x = 135 and 0.999 the second at
        // 155.
        t.h.random.script = {0.0, 0.999};
        // PayOut is started directly here and not through StartEvaluate, so the starting time has
        // to be taken by hand.
        t.t0 = t.h.NowMs();
        t.g().scheduler.Run(t.g().evaluation.PayOut(c.amount));
        // The second check needs a second coin, so the amounts that drop none skip both looks at
        // the tray.
        if (c.coins >= 2) {
            t.At(5);
            EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 135, 221, 16, 25, 0, 95)) << c.amount;
            t.At(145 + 5);
            EXPECT_TRUE(ShowsSheet(t.g(), t.g().ScreenDC, 155, 221, 16, 25, 0, 95)) << c.amount;
        }
        t.h.RunUntilIdle();
        EXPECT_EQ(t.h.sound.Count(Pay), c.coins) << c.amount;
        // With no coins the payout takes no time at all. The 150 ms pause seen in a whole win
        // belongs to the evaluation, not to PayOut.
        EXPECT_EQ(t.h.NowMs() - t.t0, 145 * c.coins) << c.amount;
        EXPECT_TRUE(ShowsInk(t.g().ScreenDC, c.textX, 231, std::to_string(c.amount), 1))
            << c.amount;
        // The money is booked elsewhere in the evaluation; adding it here too would pay a win
        // twice.
        EXPECT_EQ(t.m().Player[0].Score, 20) << "the payout only draws";
    }
}

}  // namespace
}  // namespace tumblor

namespace tumblor {
namespace {

// The win evaluation and the judgement that the pay sheet and the simulator use are one rule:
// over every combination of stops, with a Mania period and without, the spin pays, counts and
// marks exactly what the judgement says (the lamp wheel's prize comes on top of a Mania hit).
TEST(WinEvaluation, EveryStopCombinationPaysCountsAndMarksAsTheJudgementSays) {
    // One game serves all 20 * 20 * 20 * 2 = 16,000 spins, since starting one for each would be
    // slow. Whatever a spin changes and the next one reads or is checked on must therefore be set
    // again inside the loop.
    testing::StartedGame t;
    testing::Seam& g = t.g();
    Machine& m = t.m();
    // Every wait is over at once: 16,000 evaluations with their win shows in a moment.
    g.scheduler.SetInstantTime(t.h.clock.nowNs);
    long maniaHits = 0, wins = 0;
    for (const bool mania : {false, true}) {
        for (int a = 0; a < 20; ++a)
            for (int b = 0; b < 20; ++b)
                for (int c = 0; c < 20; ++c) {
                    // A strip entry is addressed by stop first and wheel second, so the three
                    // stops vary independently while each wheel keeps its own strip.
                    const std::string line = std::to_string(m.Strip[a][0]) + "-" +
                                             std::to_string(m.Strip[b][1]) + "-" +
                                             std::to_string(m.Strip[c][2]);
                    // Set for every spin, because a jackpot starts a period and would otherwise
                    // leave it running for the next line judged without one.
                    m.ManiaActive = mania;
                    m.ManiaTicks = 0;
                    // Each evaluation takes a credit, so without this refill the game would run
                    // out after three spins.
                    m.Credits = 3;
                    m.HoldAllowed = true;
                    m.Player[0].Score = 100;
                    m.Player[0].Stat = {};
                    m.Player[0].Wun = 0;
                    t.h.sound.calls.clear();
                    m.LineText = line;
                    testing::RunToEnd(t.h, g.evaluation.EvaluateSpin());

                    const Judgement j = JudgeLine(m, line, mania);
                    SCOPED_TRACE(line + (mania ? " in a Mania period" : ""));
                    // The judgement's amount leaves out the lamp wheel's random prize, so the
                    // difference is the prize itself: 3-3-12 paying 30 against a judged 10 leaves
                    // 20. Without a Mania hit nothing may be left over.
                    const int prize = m.WinAmount - j.amount;
                    if (j.maniaHit) {
                        ++maniaHits;
                        ASSERT_TRUE(prize == 20 || prize == 30 || prize == 40 || prize == 50)
                            << prize;
                        ASSERT_GT(t.h.sound.Count(Tick), 0) << "the lamp wheel ran";
                    } else {
                        ASSERT_EQ(prize, 0);
                        ASSERT_EQ(t.h.sound.Count(Tick), 0);
                    }
                    wins += j.won;
                    // The games-won counter follows ruleWon and not won: a Mania hit alone pays
                    // and sounds like a win but raises neither this counter nor a category.
                    ASSERT_EQ(m.Player[0].Wun, j.ruleWon ? 1 : 0);
                    for (int k = 0; k < 12; ++k)
                        ASSERT_EQ(m.Player[0].Stat[static_cast<size_t>(k)],
                                  j.ruleWon && j.category == k ? 1 : 0)
                            << k;
                    ASSERT_EQ(m.WinWheels, j.winWheels);
                    ASSERT_EQ(m.MarkedWin, j.markedWin);
                    ASSERT_EQ(t.h.sound.Count(WinLow), j.won ? 1 : 0);
                    ASSERT_EQ(t.h.sound.Count(Siren8), j.sirenRounds == 8 ? 1 : 0);
                    ASSERT_EQ(t.h.sound.Count(Siren4), j.sirenRounds == 4 ? 1 : 0);
                }
    }
    // Guards against an empty proof: if no combination gave a Mania hit, the checks in that branch
    // would never have run. The next check asks for wins that are not Mania hits as well.
    EXPECT_GT(maniaHits, 0);
    EXPECT_GT(wins, maniaHits);
}

// JudgeLine works from the text and JudgeSymbols from three numbers, and both must give the same
// judgement in every field compared. All 15 * 15 * 15 lines are tried with and without a period,
// 6,750 pairs, including lines the strips may never show.
TEST(WinEvaluation, JudgingByNumbersAgreesWithJudgingTheLineForEveryLine) {
    StartedGame t;
    const Machine& m = t.m();
    int wins = 0;
    for (int a = 0; a < 15; ++a)
        for (int b = 0; b < 15; ++b)
            for (int c = 0; c < 15; ++c)
                for (bool mania : {false, true}) {
                    const std::string line =
                        std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c);
                    const Judgement text = JudgeLine(m, line, mania);
                    const Judgement numbers = JudgeSymbols(m, {a, b, c}, mania);
                    SCOPED_TRACE(line + (mania ? " in a Mania period" : ""));
                    ASSERT_EQ(numbers.won, text.won);
                    ASSERT_EQ(numbers.ruleWon, text.ruleWon);
                    ASSERT_EQ(numbers.amount, text.amount);
                    ASSERT_EQ(numbers.category, text.category);
                    ASSERT_EQ(numbers.payRow, text.payRow);
                    ASSERT_EQ(numbers.bigWin, text.bigWin);
                    ASSERT_EQ(numbers.bigLamp, text.bigLamp);
                    ASSERT_EQ(numbers.sirenRounds, text.sirenRounds);
                    ASSERT_EQ(numbers.maniaHit, text.maniaHit);
                    ASSERT_EQ(numbers.markedWin, text.markedWin);
                    ASSERT_EQ(numbers.winWheels, text.winWheels);
                    wins += text.won;
                }
    EXPECT_GT(wins, 38) << "every row of the table is met";
}

TEST(WinEvaluation, APayLineIsReadAsTheNumbersItsTextShows) {
    // Three parts between dashes, each a number of one digit or of two not starting with 0;
    // any other part matches no symbol, and a line of more or fewer parts none at all.
    struct LineCase {
        const char* line;
        Wheels symbols;
    };
    // An empty part still counts as a part: "1--2" has three, with -1 in the middle, and "-1-2"
    // has an empty first one, not a negative number. A trailing space spoils just its own part,
    // while a wrong number of parts turns all three into -1. 99 is read as it stands, since
    // reading does not ask whether such a symbol exists.
    const LineCase cases[] = {
        {"9-10-12", {9, 10, 12}}, {"0-0-0", {0, 0, 0}},       {"14-1-10", {14, 1, 10}},
        {"05-1-1", {-1, 1, 1}},   {"100-1-1", {-1, 1, 1}},    {"1-x-2", {1, -1, 2}},
        {"1--2", {1, -1, 2}},     {"-1-2", {-1, 1, 2}},       {"1-2-", {1, 2, -1}},
        {"7-8-9 ", {7, 8, -1}},   {"1-2", {-1, -1, -1}},      {"1-2-3-4", {-1, -1, -1}},
        {"", {-1, -1, -1}},       {"99-99-99", {99, 99, 99}}, {"3-0001-4", {3, -1, 4}},
    };
    for (const LineCase& c : cases) EXPECT_EQ(PatternSymbols(c.line), c.symbols) << c.line;
}

}  // namespace
}  // namespace tumblor
