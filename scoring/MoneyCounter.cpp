// The four-digit money counter: one coin taken, or coins counted in.
//
// The money stops at 32767 coins and never goes below 0. The counter has four digits: from 10000
// coins up it stands at 9999, full, rather than rolling over to a number smaller than the money.
#include "scoring/MoneyCounter.h"

#include "base/Map.h"
#include "spine/Limits.h"

namespace tumblor {

namespace {
constexpr int kDark = sheet::kDigitDark;

// The count-in's pace: 50 ms after each coin, 5 ms quicker after every fifth coin, down to 5.
class CountInPace {
  public:
    int AfterCoin() {
        if (t_ > 5 && ++c_ == 5) {
            t_ -= 5;
            c_ = 0;
        }
        return t_;
    }

  private:
    int t_ = 50;
    int c_ = 0;
};
}  // namespace

void MoneyCounter::TakeCoin() {
    // Take one coin and redraw the whole counter from the money, dark in front.
    int16& money = records_.Player[0].Score;
    money = AddWithin0AndMost(money, -1);
    int rest = money > 9999 ? 9999 : money;
    for (int k = 0; k < 4; ++k) {
        const bool lit = k == 0 || rest > 0;
        const int digit = rest % 10;
        Draw(canvas_.ScreenDC, place::CounterDigit(k).At(), canvas_.ItemsDC,
             sheet::CounterDigit(lit ? digit : kDark));
        counter_.MoneyDigits[static_cast<size_t>(k)] = static_cast<int16>(lit ? digit : 0);
        rest /= 10;
    }
    canvas_.SaveScreen();
}

void MoneyCounter::CountOneIn() {
    const bool full = counter_.MoneyDigits[0] == 9 && counter_.MoneyDigits[1] == 9 &&
                      counter_.MoneyDigits[2] == 9 && counter_.MoneyDigits[3] == 9;
    for (int k = 0; k < 4 && !full; ++k) {
        int16& d = counter_.MoneyDigits[static_cast<size_t>(k)];
        d = static_cast<int16>((d + 1) % 10);
        Draw(canvas_.ScreenDC, place::CounterDigit(k).At(), canvas_.ItemsDC,
             sheet::CounterDigit(d));
        if (d != 0) break;  // no carry into the next digit
    }
}

Task MoneyCounter::UpdateMoney(int amount) {
    if (amount == 1) {
        TakeCoin();
        co_return;
    }
    // Count in, coin by coin, like an odometer; the ticks get quicker every fifth coin.
    int16& money = records_.Player[0].Score;
    const int coins = amount > 0 ? AddWithin0AndMost(money, amount) - money : 0;
    CountInPace pace;
    for (int n = 0; n < coins; ++n) {
        CountOneIn();
        co_await scheduler_.Pause(pace.AfterCoin());
    }
    money = AddWithin0AndMost(money, amount);
    canvas_.SaveScreen();
}

}  // namespace tumblor
