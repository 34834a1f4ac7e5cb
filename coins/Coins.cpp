// Coins: the pile, the slot, credits, the falling coin and the end panels.
#include "core/Game.h"

namespace tumblor {

namespace {
// The sheet's scratch area that keeps the window pixels under the falling coin.
constexpr int kScratchX = 362, kScratchY = 289;
}  // namespace

Task frmTumblor::PileMouseDown(int button) {
    if (m.ScreenMode != kModeWheels) co_return;
    if (m.Player[0].Score != 0) {
        PlaySfx(Pick, 0);
        m.CoinsInHand = button == 1 ? 1 : 5;
        dragActive = true;
        sv.windowing.BeginCoinDrag(m.CoinsInHand);
        sv.windowing.SetPointer(m.CoinsInHand == 1 ? Pointer::CoinOne : Pointer::CoinFive);
    } else if (m.Credits != 0) {
        PlaySfx(Wrong, 0);
    } else {
        co_await ShowNoMoneyPanel();
    }
}

Task frmTumblor::SlotDragDrop() {
    if (m.Credits > 9) {
        PlaySfx(Wrong, 0);
        co_return;
    }
    // The slot swallows the coin.
    for (int i = 0; i < 7; ++i) {
        Copy(ScreenDC, 229, 77, 16, 15, ItemsDC, 410 + 16 * (i % 3), 53);
        co_await Pause(60);
    }
    Copy(ScreenDC, 229, 77, 16, 15, ItemsDC, 458, 53);
    co_await Pause(50);
    PlaySfx(Pay, 0);
    co_await Pause(205);

    if (m.Credits == 0) {
        // The first coin into an empty machine: the slot bar lights and the holds come back.
        Copy(ScreenDC, 221, 67, 31, 3, ItemsDC, 337, 218);
        PlaySfx(Activate, 0);
        if (m.HoldAllowed)
            for (int w = 0; w < 3; ++w)
                SetHoldLock(w, m.WinWheels[static_cast<size_t>(w)] != 0 ? 1 : 0);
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
    const int sx = one ? 274 : 306;
    const int width = one ? 16 : 28;
    const int left = x - (one ? 7 : 14);
    const std::int64_t steps = std::int64_t{m.Speed} * 1500 + 1;

    Copy(ItemsDC, kScratchX, kScratchY, width, 15, ScreenDC, left, y - 7);
    int previous = y;
    do {
        y += 2;
        Copy(ScreenDC, left, previous - 7, width, 15, ItemsDC, kScratchX, kScratchY);
        Copy(ItemsDC, kScratchX, kScratchY, width, 15, ScreenDC, left, y - 7);
        Copy(ScreenDC, left, y - 7, width, 15, ItemsDC, sx + width, 238, SRCAND);
        Copy(ScreenDC, left, y - 7, width, 15, ItemsDC, sx, 238, SRCINVERT);
        previous = y;
        co_await DelaySteps(steps);
    } while (y < 263);
    PlaySfx(Coin, 0);
}

void frmTumblor::ChangeCredit(bool add) {
    // The lamps fill from the right; a meter already full or empty stays as it is.
    if (add) {
        if (m.Credits >= 10) return;
        Copy(ScreenDC, 214 - 6 * m.Credits, 67, 4, 3, ItemsDC, 274, 293);
        ++m.Credits;
    } else {
        if (m.Credits <= 0) return;
        --m.Credits;
        Copy(ScreenDC, 214 - 6 * m.Credits, 67, 4, 3, ItemsDC, 278, 293);
    }
}

Task frmTumblor::ShowNoMoneyPanel() {
    Copy(BufferDC, 83, 71, 137, 98, ItemsDC, 0, 120);
    PlaySfx(NoMoney, 0);
    co_await BlindWipe(1);
    m.ScreenMode = kModeNoMoney;
}

Task frmTumblor::ShowCongratsPanel() {
    SaveScreen();
    Copy(BufferDC, 83, 71, 137, 98, ItemsDC, 137, 120);
    PlaySfx(Congrats, 0);
    co_await BlindWipe(1);
    m.ScreenMode = kModeCongrats;
    m.CongratsShown = true;
    m.CongratsPending = false;
}

Task frmTumblor::PanelQuit() {
    Copy(ScreenDC, 94, 146, 17, 17, ItemsDC, 376, 53);
    PlaySfx(Door, 0);
    co_await Pause(1000);
    co_await QuitGame();
}

Task frmTumblor::PanelContinue() {
    Copy(ScreenDC, 192, 146, 17, 17, ItemsDC, 393, 53);
    PlaySfx(Coin, 0);
    co_await Pause(1000);
    co_await RestoreWheelWindow();
    if (m.ScreenMode == kModeNoMoney) co_await UpdateMoney(20);
    m.ScreenMode = kModeWheels;
}

}  // namespace tumblor
