// Coins: the pile, the slot, credits, the falling coin and the end panels.
#include "base/Map.h"
#include "core/Game.h"

namespace tumblor {

namespace {
// The sheet's scratch area that keeps the window pixels under the falling coin.
constexpr Point kScratch = sheet::kCoinScratch.At();
}  // namespace

Task frmTumblor::PileMouseDown(int button) {
    if (m.ScreenMode != Glass::Wheels) co_return;
    if (m.Player[0].Score != 0) {
        PlaySfx(Pick, CueMode::Once);
        m.CoinsInHand = button == 1 ? 1 : 5;
        dragActive = true;
        sv.windowing.BeginCoinDrag(m.CoinsInHand);
        sv.windowing.SetPointer(m.CoinsInHand == 1 ? Pointer::CoinOne : Pointer::CoinFive);
    } else if (m.Credits != 0) {
        PlaySfx(Wrong, CueMode::Once);
    } else {
        co_await ShowNoMoneyPanel();
    }
}

Task frmTumblor::SlotDragDrop() {
    if (m.Credits > 9) {
        PlaySfx(Wrong, CueMode::Once);
        co_return;
    }
    // The slot swallows the coin.
    for (int i = 0; i < 7; ++i) {
        Draw(ScreenDC, place::kCoinSlot.At(), ItemsDC, sheet::CoinSlot(i % sheet::kCoinSlotFrames));
        co_await Pause(60);
    }
    Draw(ScreenDC, place::kCoinSlot.At(), ItemsDC, sheet::kCoinSlotRest);
    co_await Pause(50);
    PlaySfx(Pay, CueMode::Once);
    co_await Pause(205);

    if (m.Credits == 0) {
        // The first coin into an empty machine: the slot bar lights and the holds come back.
        Draw(ScreenDC, place::kSlotBar.At(), ItemsDC, sheet::kSlotBarOn);
        PlaySfx(Activate, CueMode::Once);
        if (m.HoldAllowed)
            for (int w = 0; w < 3; ++w)
                SetHoldLock(w,
                            m.WinWheels[static_cast<size_t>(w)] != 0 ? Lock::Locked : Lock::Free);
    }

    if (m.CoinsInHand == 1) {
        if (m.Player[0].Score >= 1) {
            ChangeCredit(true);
            co_await UpdateMoney(1);
        }
    } else {
        // As many of the five as the money and the ten credits allow.
        for (int i = 0; i < 5; ++i) {
            if (m.Player[0].Score < 1 || m.Credits >= 10) continue;
            co_await UpdateMoney(1);
            ChangeCredit(true);
        }
    }
    SaveScreen();
}

Task frmTumblor::FormDragDrop(int x, int y) {
    // The coins fall to the floor, drawn over the machine and leaving it as it was.
    const bool one = m.CoinsInHand == 1;
    const Rect coin = one ? sheet::kCoinOne : sheet::kCoinFive;
    const Rect mask = one ? sheet::kCoinOneMask : sheet::kCoinFiveMask;
    const Point grip = one ? place::kCoinOneGrip : place::kCoinFiveGrip;
    const int left = x - grip.x;
    const int above = grip.y;
    const Rect under{kScratch.x, kScratch.y, coin.w, coin.h};
    const std::int64_t steps = std::int64_t{m.Speed} * 1500 + 1;

    Draw(ItemsDC, kScratch, ScreenDC, coin.MovedTo(left, y - above));
    int previous = y;
    do {
        y += place::kCoinFallStep;
        Draw(ScreenDC, {left, previous - above}, ItemsDC, under);
        Draw(ItemsDC, kScratch, ScreenDC, coin.MovedTo(left, y - above));
        Draw(ScreenDC, {left, y - above}, ItemsDC, mask, SRCAND);
        Draw(ScreenDC, {left, y - above}, ItemsDC, coin, SRCINVERT);
        previous = y;
        co_await DelaySteps(steps);
    } while (y < place::kCoinFallFloor);
    PlaySfx(Coin, CueMode::Once);
}

void frmTumblor::ChangeCredit(bool add) {
    // The lamps fill from the right; a meter already full or empty stays as it is.
    if (add) {
        if (m.Credits >= 10) return;
        Draw(ScreenDC, place::CreditLamp(m.Credits).At(), ItemsDC, sheet::kCreditLit);
        ++m.Credits;
    } else {
        if (m.Credits <= 0) return;
        --m.Credits;
        Draw(ScreenDC, place::CreditLamp(m.Credits).At(), ItemsDC, sheet::kCreditDark);
    }
}

Task frmTumblor::ShowNoMoneyPanel() {
    Draw(BufferDC, place::kGlass.At(), ItemsDC, sheet::kNoMoneyPanel);
    PlaySfx(NoMoney, CueMode::Once);
    co_await BlindWipe(Wipe::Reveal);
    m.ScreenMode = Glass::NoMoney;
}

Task frmTumblor::ShowCongratsPanel() {
    SaveScreen();
    Draw(BufferDC, place::kGlass.At(), ItemsDC, sheet::kCongratsPanel);
    PlaySfx(Congrats, CueMode::Once);
    co_await BlindWipe(Wipe::Reveal);
    m.ScreenMode = Glass::Congrats;
    m.CongratsShown = true;
    m.CongratsPending = false;
}

Task frmTumblor::PanelQuit() {
    Draw(ScreenDC, place::kDoorButton.At(), ItemsDC, sheet::kDoorPressed);
    PlaySfx(Door, CueMode::Once);
    co_await Pause(1000);
    co_await QuitGame();
}

Task frmTumblor::PanelContinue() {
    Draw(ScreenDC, place::kCoinsButton.At(), ItemsDC, sheet::kCoinsPressed);
    PlaySfx(Coin, CueMode::Once);
    co_await Pause(1000);
    co_await RestoreWheelWindow();
    if (m.ScreenMode == Glass::NoMoney) co_await UpdateMoney(20);
    m.ScreenMode = Glass::Wheels;
}

}  // namespace tumblor
