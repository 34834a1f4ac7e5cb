// Coins: the pile, the slot, credits, the falling coin and the end panels.
#include "coins/Coins.h"

#include "base/Map.h"
#include "spine/Holds.h"

namespace tumblor {

namespace {
// The sheet's scratch area that keeps the window pixels under the falling coin.
constexpr Point kScratch = sheet::kCoinScratch.At();
// The slot swallows a coin in seven frames of 60 ms, rests 50 ms, and the coin sounds 205 ms
// before it counts.
constexpr int kSlotFrames = 7;
constexpr int kSlotFrameMs = 60;
constexpr int kSlotRestMs = 50;
constexpr int kSlotPayMs = 205;
}  // namespace

Task Coins::TakeFromPile(int coins) {
    if (glass_.ScreenMode != Glass::Wheels) co_return;
    if (records_.Player[0].Score != 0) {
        TakeInHand(coins);
        dragActive_ = true;
        windowing_.BeginCoinDrag(credits_.CoinsInHand);
        windowing_.SetPointer(credits_.CoinsInHand == 1 ? Pointer::CoinOne : Pointer::CoinFive);
    } else if (credits_.Credits != 0) {
        sound_.PlaySfx(Wrong, CueMode::Once);
    } else {
        co_await ShowNoMoneyPanel();
    }
}

Task Coins::InsertCoins(int coins) {
    if (glass_.ScreenMode != Glass::Wheels || dragActive_) co_return;
    if (records_.Player[0].Score != 0) {
        TakeInHand(coins);
        co_await SlotDragDrop();
    } else if (credits_.Credits != 0) {
        sound_.PlaySfx(Wrong, CueMode::Once);
    } else {
        co_await ShowNoMoneyPanel();
    }
}

void Coins::TakeInHand(int coins) {
    sound_.PlaySfx(Pick, CueMode::Once);
    credits_.CoinsInHand = coins == 1 ? 1 : 5;  // one coin, or a handful of five
}

Task Coins::DragEnded(int x, int y, bool inWindow) {
    if (!dragActive_) return Nothing();
    dragActive_ = false;
    windowing_.SetPointer(Pointer::Default);
    if (!inWindow || OnPile(x, y)) return Nothing();
    if (OnSlot(x, y)) return SlotDragDrop();
    return FormDragDrop(x, y);
}

Task Coins::SlotDragDrop() {
    if (credits_.Credits > 9) {
        sound_.PlaySfx(Wrong, CueMode::Once);
        co_return;
    }
    // The slot swallows the coin.
    for (int i = 0; i < kSlotFrames; ++i) {
        Draw(canvas_.ScreenDC, place::kCoinSlot.At(), canvas_.ItemsDC,
             sheet::CoinSlot(i % sheet::kCoinSlotFrames));
        co_await scheduler_.Pause(kSlotFrameMs);
    }
    Draw(canvas_.ScreenDC, place::kCoinSlot.At(), canvas_.ItemsDC, sheet::kCoinSlotRest);
    co_await scheduler_.Pause(kSlotRestMs);
    sound_.PlaySfx(Pay, CueMode::Once);
    co_await scheduler_.Pause(kSlotPayMs);
    if (credits_.Credits == 0) FirstCoinLights();

    if (credits_.CoinsInHand == 1) {
        if (records_.Player[0].Score >= 1) {
            ChangeCredit(true);
            money_.TakeCoin();  // UpdateMoney(1): one coin taken, the counter redrawn
        }
    } else {
        // As many of the five as the money and the ten credits allow.
        for (int i = 0; i < 5; ++i) {
            if (records_.Player[0].Score < 1 || credits_.Credits >= 10) continue;
            money_.TakeCoin();  // UpdateMoney(1): one coin taken, the counter redrawn
            ChangeCredit(true);
        }
    }
    canvas_.SaveScreen();
}

// The first coin into an empty machine: the slot bar lights and the holds come back.
void Coins::FirstCoinLights() {
    Draw(canvas_.ScreenDC, place::kSlotBar.At(), canvas_.ItemsDC, sheet::kSlotBarOn);
    sound_.PlaySfx(Activate, CueMode::Once);
    if (holds_.HoldAllowed)
        for (int w = 0; w < kWheels; ++w)
            holdButtons_.SetHoldLock(
                w, win_.WinWheels[static_cast<size_t>(w)] != 0 ? Lock::Locked : Lock::Free);
}

Task Coins::FormDragDrop(int x, int y) {
    // The coins fall to the floor, drawn over the machine and leaving it as it was.
    const bool one = credits_.CoinsInHand == 1;
    const Rect coin = one ? sheet::kCoinOne : sheet::kCoinFive;
    const Rect mask = one ? sheet::kCoinOneMask : sheet::kCoinFiveMask;
    const Point grip = one ? place::kCoinOneGrip : place::kCoinFiveGrip;
    const int left = x - grip.x;
    const int above = grip.y;
    const Rect under{kScratch.x, kScratch.y, coin.w, coin.h};
    const std::int64_t steps = std::int64_t{preferences_.Speed} * 1500 + 1;

    Draw(canvas_.ItemsDC, kScratch, canvas_.ScreenDC, coin.MovedTo(left, y - above));
    int previous = y;
    do {
        y += place::kCoinFallStep;
        Draw(canvas_.ScreenDC, {left, previous - above}, canvas_.ItemsDC, under);
        Draw(canvas_.ItemsDC, kScratch, canvas_.ScreenDC, coin.MovedTo(left, y - above));
        Draw(canvas_.ScreenDC, {left, y - above}, canvas_.ItemsDC, mask, SRCAND);
        Draw(canvas_.ScreenDC, {left, y - above}, canvas_.ItemsDC, coin, SRCINVERT);
        previous = y;
        co_await scheduler_.DelaySteps(steps);
    } while (y < place::kCoinFallFloor);
    sound_.PlaySfx(Coin, CueMode::Once);
}

void Coins::ChangeCredit(bool add) {
    // The lamps fill from the right; a meter already full or empty stays as it is.
    if (add) {
        if (credits_.Credits >= 10) return;
        Draw(canvas_.ScreenDC, place::CreditLamp(credits_.Credits).At(), canvas_.ItemsDC,
             sheet::kCreditLit);
        ++credits_.Credits;
    } else {
        if (credits_.Credits <= 0) return;
        --credits_.Credits;
        Draw(canvas_.ScreenDC, place::CreditLamp(credits_.Credits).At(), canvas_.ItemsDC,
             sheet::kCreditDark);
    }
}

void Coins::CreditUsed() {
    ChangeCredit(false);
    if (credits_.Credits == 0)
        Draw(canvas_.ScreenDC, place::kSlotBar.At(), canvas_.ItemsDC, sheet::kSlotBarOff);
    const bool holdsFree = HoldsOpen(holds_, credits_);
    for (int w = 0; w < kWheels; ++w)
        holdButtons_.SetHoldLock(w, holdsFree && win_.WinWheels[static_cast<size_t>(w)] == 0
                                        ? Lock::Free
                                        : Lock::Locked);
}

// The Theme menu is off while an end panel covers the wheels: a theme wipes the glass back to
// the wheels, and the panel's buttons would go on acting unseen.
Task Coins::ShowNoMoneyPanel() {
    menus_.SetEnabled({Menu::mnuTheme}, false);
    Draw(canvas_.BufferDC, place::kGlass.At(), canvas_.ItemsDC, sheet::kNoMoneyPanel);
    sound_.PlaySfx(NoMoney, CueMode::Once);
    co_await canvas_.BlindWipe(Wipe::Reveal);
    glass_.ScreenMode = Glass::NoMoney;
}

Task Coins::ShowCongratsPanel() {
    menus_.SetEnabled({Menu::mnuTheme}, false);
    canvas_.SaveScreen();
    Draw(canvas_.BufferDC, place::kGlass.At(), canvas_.ItemsDC, sheet::kCongratsPanel);
    sound_.PlaySfx(Congrats, CueMode::Once);
    co_await canvas_.BlindWipe(Wipe::Reveal);
    glass_.ScreenMode = Glass::Congrats;
    win_.CongratsShown = true;
    win_.CongratsPending = false;
}

Task Coins::PanelQuit() {
    Draw(canvas_.ScreenDC, place::kDoorButton.At(), canvas_.ItemsDC, sheet::kDoorPressed);
    sound_.PlaySfx(Door, CueMode::Once);
    co_await scheduler_.Pause(1000);
    co_await quit_();
}

Task Coins::PanelContinue() {
    Draw(canvas_.ScreenDC, place::kCoinsButton.At(), canvas_.ItemsDC, sheet::kCoinsPressed);
    sound_.PlaySfx(Coin, CueMode::Once);
    co_await scheduler_.Pause(1000);
    co_await themes_.RestoreWheelWindow();
    if (glass_.ScreenMode == Glass::NoMoney) co_await money_.UpdateMoney(20);
    glass_.ScreenMode = Glass::Wheels;
    if (!mania_.ManiaActive) menus_.SetEnabled({Menu::mnuTheme}, true);
}

}  // namespace tumblor
