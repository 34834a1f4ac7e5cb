// Coins: the pile, the slot, credits, the falling coin and the end panels.
#pragma once

#include <functional>

#include "core/Themes.h"
#include "platform/Windowing.h"
#include "scoring/MoneyCounter.h"
#include "screen/HoldButtons.h"
#include "spine/Canvas.h"
#include "spine/Machine.h"
#include "spine/Menus.h"
#include "spine/Scheduler.h"
#include "spine/Sound.h"
#include "spine/Spine.h"
#include "spine/Task.h"

namespace tumblor {

// Changes: the credits and the coins in hand, what the glass shows, the congratulations flags,
// the money (through the counter) and the holds' locks. Reads: the holds allowed and the last
// win's wheels, the speed setting, whether a Mania period runs (the Theme menu stays off then).
class Coins {
  public:
    // The parts of the machine the coins change and read.
    struct Parts {
        CreditsPart& credits;
        GlassPart& glass;
        WinPart& win;
        const RecordsPart& records;
        const HoldsPart& holds;
        const PreferencesPart& preferences;
        const ManiaPart& mania;
        Parts(Machine& m)
            : credits(m), glass(m), win(m), records(m), holds(m), preferences(m), mania(m) {}
    };
    // The rooms the coins call: the money counter, the hold buttons, the themes (the wheels come
    // back on the glass after an end panel), and the game's quit sequence.
    struct Calls {
        MoneyCounter& money;
        HoldButtons& holdButtons;
        Themes& themes;
        std::function<Task()> quit;
    };
    Coins(const Parts& parts, const Spine& spine, Calls calls, Menus& menus, Windowing& windowing)
        : credits_(parts.credits),
          glass_(parts.glass),
          win_(parts.win),
          records_(parts.records),
          holds_(parts.holds),
          preferences_(parts.preferences),
          mania_(parts.mania),
          canvas_(spine.canvas),
          sound_(spine.sound),
          money_(calls.money),
          holdButtons_(calls.holdButtons),
          themes_(calls.themes),
          menus_(menus),
          windowing_(windowing),
          scheduler_(spine.scheduler),
          quit_(std::move(calls.quit)) {}

    // The two invisible controls over the machine picture that take their own presses and drops.
    static bool OnPile(int x, int y) { return place::kCoinPile.Contains(x, y); }
    static bool OnSlot(int x, int y) { return place::kSlot.Contains(x, y); }

    // A press on the pile: one coin or a handful of five taken into the hand, to be carried to
    // the slot (or the no-money panel, or the refusal, when there is no money).
    Task TakeFromPile(int coins);
    // Coins straight into the slot (a key's): taken from the pile as a press takes them and at
    // once let go over the slot, without a drag on the screen.
    Task InsertCoins(int coins);
    // The end of a coin drag: over the slot, elsewhere on the machine, or outside the window.
    Task DragEnded(int x, int y, bool inWindow);
    bool Dragging() const { return dragActive_; }

    void ChangeCredit(bool add);
    // The end of a spin: the credit it used (the slot bar goes out with the last), and the hold
    // buttons' locks for the next spin (the wheels of a marked win cannot be held).
    void CreditUsed();
    Task ShowNoMoneyPanel();
    Task ShowCongratsPanel();
    Task PanelQuit();
    Task PanelContinue();

  private:
    void TakeInHand(int coins);
    Task SlotDragDrop();
    void FirstCoinLights();
    Task FormDragDrop(int x, int y);

    CreditsPart& credits_;
    GlassPart& glass_;
    WinPart& win_;
    const RecordsPart& records_;
    const HoldsPart& holds_;
    const PreferencesPart& preferences_;
    const ManiaPart& mania_;
    Canvas& canvas_;
    Sound& sound_;
    MoneyCounter& money_;
    HoldButtons& holdButtons_;
    Themes& themes_;
    Menus& menus_;
    Windowing& windowing_;
    Scheduler& scheduler_;
    std::function<Task()> quit_;  // the game's quit sequence
    bool dragActive_ = false;
};

}  // namespace tumblor
