// Judging a spin, the win show and the payout.
#include <string>

#include "scoring/WinEvaluation.h"

#include "base/Map.h"
#include "scoring/Judge.h"
#include "spine/Limits.h"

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

constexpr int kBannerFrameMs = 80;
constexpr int kSirenFrameMs = 49;
constexpr int kPayoutFrameMs = 10;
constexpr int kPayoutCoinMs = 15;

}  // namespace

Judgement WinEvaluation::JudgeSpin() {
    // 1. A fresh judgement.
    win_.WinWheels = {0, 0, 0};
    win_.MarkedWin = false;
    win_.WinAmount = 0;
    PlayerRecord& me = records_.Player[0];

    // 2., 3., 4. The two rules of symbol 2 on the first wheels, else the pay table (the whole
    // line, character for character, the first row wins), and the Mania symbols anywhere on the
    // line while a period runs (not for the jackpot itself).
    const Judgement judged = JudgeLine(tables_, wheels_.LineText, mania_.ManiaActive);
    if (judged.ruleWon) {
        if (judged.category >= 0 && judged.category < 12)
            CountOne(me.Stat[static_cast<size_t>(judged.category)]);
        CountOne(me.Wun);
    }
    if (judged.won) {
        win_.MarkedWin = judged.markedWin;
        win_.WinAmount = judged.amount;
        win_.WinWheels = judged.winWheels;
    }
    return judged;
}

Task WinEvaluation::EvaluateSpin() {
    const Judgement judged = JudgeSpin();
    const bool Won = judged.won;
    const bool BigWin = judged.bigWin;
    const int BigLamp = judged.bigLamp;
    PlayerRecord& me = records_.Player[0];

    // 5., 6. The win show.
    if (judged.sirenRounds > 0) co_await RunSiren(judged.sirenRounds);
    if (Won) {
        // Holds stay available only after a marked win of at most 5 coins.
        if (!win_.MarkedWin || win_.WinAmount > 5) holds_.HoldAllowed = false;
        sound_.PlaySfx(WinLow, CueMode::Once);
        const auto banner = [this](int frame) {
            Draw(canvas_.ScreenDC, place::kBanner.At(), canvas_.ItemsDC, sheet::Banner(frame));
        };
        const auto bigLamp = [this, BigLamp](bool lit) {
            Draw(canvas_.ScreenDC, place::BigWinLamp(BigLamp).At(), canvas_.ItemsDC,
                 sheet::BigWinLamp(BigLamp, lit));
        };
        if (options_.ReduceFlashing) {
            // The banner stays lit for its fifteen frames; it goes out with the big-win lamp
            // lighting, so the two make one change of the picture.
            banner(1);
            co_await scheduler_.Pause(15 * kBannerFrameMs);
            if (!BigWin) banner(0);
            co_await scheduler_.Pause(kBannerFrameMs);
        } else {
            for (int i = 0; i < 16; ++i) {
                banner(i % 3);
                co_await scheduler_.Pause(kBannerFrameMs);
            }  // the sixteenth frame is image 0 again
        }
        if (BigWin) {
            co_await scheduler_.Pause(100);
            sound_.PlaySfx(WinHigh, CueMode::Once);
            if (options_.ReduceFlashing) {
                // Lit for the thirteen frames of its flashing, then out as its last frame is.
                banner(0);
                bigLamp(true);
                co_await scheduler_.Pause(13 * kBannerFrameMs);
                bigLamp(false);
                co_await scheduler_.Pause(kBannerFrameMs);
            } else {
                for (int i = 0; i < 14; ++i) {
                    bigLamp(i % 2 == 0);
                    co_await scheduler_.Pause(kBannerFrameMs);
                }
            }
        }
        co_await scheduler_.Pause(150);
    }

    // 7. The lamp wheel's prize is added to the win.
    if (judged.maniaHit) co_await maniaPeriod_.ManiaWheel();

    // 8. Pay.
    if (win_.WinAmount > 0) {
        co_await PayOut(win_.WinAmount);
        co_await money_.UpdateMoney(win_.WinAmount);  // the money stops at 32767
        if (!win_.CongratsShown && me.Score >= 1000) win_.CongratsPending = true;
    }

    // 9. The jackpot starts the Mania period, or starts it again.
    if (BigLamp == 2) maniaPeriod_.StartMania();
    if (Won) co_await scheduler_.Pause(150);
    // 11. to 13. The credit this spin used, and the hold buttons for the next spin.
    creditUsed_();
}

Task WinEvaluation::RunSiren(int cycles) {
    sound_.PlaySfx(cycles == 8 ? Siren8 : Siren4, CueMode::Once);
    if (options_.ReduceFlashing) {
        // The lamp lit and still for as long as it would turn.
        Draw(canvas_.ScreenDC, place::kSiren.At(), canvas_.ItemsDC, sheet::Siren(0));
        co_await scheduler_.Pause(cycles * sheet::kSirenFrames * kSirenFrameMs);
    } else {
        for (int c = 0; c < cycles; ++c)
            for (int f = 0; f < sheet::kSirenFrames; ++f) {
                Draw(canvas_.ScreenDC, place::kSiren.At(), canvas_.ItemsDC, sheet::Siren(f));
                co_await scheduler_.Pause(kSirenFrameMs);
            }
    }
    Draw(canvas_.ScreenDC, place::kSiren.At(), canvas_.ItemsDC, sheet::kSirenOff);
}

Task WinEvaluation::PayOut(int amount) {
    const int coins = CoinsFor(amount);
    for (int n = 0; n < coins; ++n) {
        int offset = static_cast<int>(random_.Next() * (place::kPayoutSpread + 1));
        if (offset < 0) offset = 0;
        if (offset > place::kPayoutSpread) offset = place::kPayoutSpread;
        for (int f = 0; f <= sheet::kPayoutLastFrame; ++f) {
            Draw(canvas_.ScreenDC, place::PayoutCoin(offset).At(), canvas_.ItemsDC,
                 sheet::PayoutCoin(f));
            co_await scheduler_.Pause(kPayoutFrameMs);
        }
        co_await scheduler_.Pause(kPayoutCoinMs);
        sound_.PlaySfx(Pay, CueMode::Once);
    }
    // The amount stands over the tray.
    const std::string text = std::to_string(amount);
    const int x = CentredX(static_cast<int>(text.size()), place::kPayoutTextOffset);
    canvas_.DrawBitmapText(x, place::kPayoutTextY, text, Ink::Yellow, canvas_.ScreenDC,
                           Backing::Transparent);
}

}  // namespace tumblor
