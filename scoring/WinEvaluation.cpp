// Judging a spin, the win show and the payout.
#include <string>

#include "base/Map.h"
#include "core/Game.h"
#include "core/Limits.h"
#include "scoring/Judge.h"

namespace tumblor {

namespace {

// The coins dropped into the tray for a win of this many coins.
int CoinsFor(int amount) {
    if (amount == 2) return 2;
    if (amount == 5) return 5;
    if (amount >= 10 && amount <= 49) return 8;
    if (amount >= 50 && amount <= 99) return 11;
    if (amount >= 100) return 15;
    return 0;
}

}  // namespace

Task frmTumblor::EvaluateSpin() {
    // 1. A fresh judgement.
    m.WinWheels = {0, 0, 0};
    m.MarkedWin = false;
    m.WinAmount = 0;
    bool Won = false;
    bool BigWin = false;
    int BigLamp = 0;
    int SirenRounds = 0;
    bool ManiaHit = false;
    PlayerRecord& me = m.Player[0];

    // 2., 3. The two rules of symbol 2 on the first wheels, else the pay table: the whole line,
    // character for character, the first row wins.
    const Judgement judged = JudgeLine(m, m.LineText, false);
    if (judged.won) {
        if (judged.category >= 0 && judged.category < 12)
            CountOne(me.Stat[static_cast<size_t>(judged.category)]);
        CountOne(me.Wun);
        Won = true;
        m.MarkedWin = judged.markedWin;
        m.WinAmount = judged.amount;
        m.WinWheels = judged.winWheels;
        BigWin = judged.bigWin;
        BigLamp = judged.bigLamp;
        SirenRounds = judged.sirenRounds;
    }

    // 4. Mania symbols anywhere on the line, while a period runs (not for the jackpot itself).
    if (m.ManiaActive && BigLamp != 2) {
        for (int w = 0; w < 3; ++w) {
            const std::string symbol = NextSymbolToken(m.LineText);
            for (const std::string& mania : m.ManiaSymbols) {
                if (symbol != mania) continue;
                Won = ManiaHit = m.MarkedWin = true;
                SirenRounds = 4;
                m.WinWheels[w] = 1;
            }
        }
    }

    // 5., 6. The win show.
    if (SirenRounds > 0) co_await RunSiren(SirenRounds);
    if (Won) {
        // Holds stay available only after a marked win of at most 5 coins.
        if (!m.MarkedWin || m.WinAmount > 5) m.HoldAllowed = false;
        PlaySfx(WinLow, CueMode::Once);
        for (int i = 0; i < 16; ++i) {
            Draw(ScreenDC, place::kBanner.At(), ItemsDC, sheet::Banner(i % 3));
            co_await Pause(80);
        }  // the sixteenth frame is image 0 again
        if (BigWin) {
            co_await Pause(100);
            PlaySfx(WinHigh, CueMode::Once);
            for (int i = 0; i < 14; ++i) {
                Draw(ScreenDC, place::BigWinLamp(BigLamp).At(), ItemsDC,
                     sheet::BigWinLamp(BigLamp, i % 2 == 0));
                co_await Pause(80);
            }
        }
        co_await Pause(150);
    }

    // 7. The lamp wheel's prize is added to the win.
    if (ManiaHit) co_await ManiaWheel();

    // 8. Pay.
    if (m.WinAmount > 0) {
        co_await PayOut(m.WinAmount);
        co_await UpdateMoney(m.WinAmount);  // the money stops at 32767
        if (!m.CongratsShown && me.Score >= 1000) m.CongratsPending = true;
    }

    // 9. The jackpot starts the Mania period, or starts it again.
    if (BigLamp == 2) StartMania();
    if (Won) co_await Pause(150);

    // 11., 12. The credit this spin used.
    ChangeCredit(false);
    if (m.Credits == 0) Draw(ScreenDC, place::kSlotBar.At(), ItemsDC, sheet::kSlotBarOff);

    // 13. The hold buttons for the next spin: the wheels of a marked win cannot be held.
    const bool holdsFree = m.Credits > 0 && m.HoldAllowed;
    for (int w = 0; w < 3; ++w)
        SetHoldLock(w, holdsFree && m.WinWheels[w] == 0 ? Lock::Free : Lock::Locked);
}

std::string frmTumblor::NextSymbolToken(const std::string& text) {
    // Reads from the kept position up to the next "-" or the end of the line.
    std::string result;
    std::string previous;
    for (;;) {
        ++TokenPos;
        result += previous;
        previous = TokenPos >= 1 && TokenPos <= static_cast<int>(text.size())
                       ? text.substr(static_cast<size_t>(TokenPos - 1), 1)
                       : std::string();
        if (previous == "-" || previous.empty()) break;
    }
    // At the end of the line the next reading starts from the beginning again.
    if (TokenPos >= static_cast<int>(text.size()) + 1) TokenPos = 0;
    return result;
}

Task frmTumblor::RunSiren(int cycles) {
    PlaySfx(cycles == 8 ? Siren8 : Siren4, CueMode::Once);
    for (int c = 0; c < cycles; ++c)
        for (int f = 0; f < sheet::kSirenFrames; ++f) {
            Draw(ScreenDC, place::kSiren.At(), ItemsDC, sheet::Siren(f));
            co_await Pause(49);
        }
    Draw(ScreenDC, place::kSiren.At(), ItemsDC, sheet::kSirenOff);
}

Task frmTumblor::PayOut(int amount) {
    const int coins = CoinsFor(amount);
    for (int n = 0; n < coins; ++n) {
        int offset = static_cast<int>(sv.random.Next() * (place::kPayoutSpread + 1));
        if (offset < 0) offset = 0;
        if (offset > place::kPayoutSpread) offset = place::kPayoutSpread;
        for (int f = 0; f <= sheet::kPayoutLastFrame; ++f) {
            Draw(ScreenDC, place::PayoutCoin(offset).At(), ItemsDC, sheet::PayoutCoin(f));
            co_await Pause(10);
        }
        co_await Pause(15);
        PlaySfx(Pay, CueMode::Once);
    }
    // The amount stands over the tray.
    const std::string text = std::to_string(amount);
    const int x = RoundHalfEven(
        (place::kMachineWidth - sheet::kCellAdvance * static_cast<int>(text.size())) / 2.0 +
        place::kPayoutTextOffset);
    DrawBitmapText(x, place::kPayoutTextY, text, 1, ScreenDC, 1);
}

}  // namespace tumblor
