// Presses on the machine: click areas by screen mode, and what each press does.
#pragma once

#include "coins/Coins.h"
#include "core/Machine.h"
#include "core/Menus.h"
#include "core/Scheduler.h"
#include "core/Sound.h"
#include "core/Task.h"
#include "core/Themes.h"
#include "platform/Windowing.h"
#include "scoring/HighScores.h"
#include "scoring/WinEvaluation.h"
#include "screen/Canvas.h"
#include "screen/HoldButtons.h"
#include "screen/HoldHint.h"
#include "screen/StatsPanel.h"
#include "screen/WheelSpin.h"

namespace tumblor {

// Changes: what the glass shows (closing a panel), the theme menu, the pointer; everything a press
// sets going, through the rooms it calls. Reads: the holds allowed, the credits, a pending
// congratulations panel, whether a Mania period runs.
class ClickDispatch {
  public:
    struct Rooms {
        HoldButtons& holds;
        WheelSpin& spin;
        WinEvaluation& evaluation;
        Coins& coins;
        HighScores& highScores;
        StatsPanel& stats;
        Themes& themes;
        HoldHint& hint;
    };

    ClickDispatch(GlassPart& glass, const HoldsPart& holds, const CoinsPart& coins,
                  const WinPart& win, const ManiaPart& mania, Canvas& canvas, Sound& sound,
                  Menus& menus, Scheduler& scheduler, Windowing& windowing, Rooms rooms)
        : glass_(glass),
          holds_(holds),
          coins_(coins),
          win_(win),
          mania_(mania),
          canvas_(canvas),
          sound_(sound),
          menus_(menus),
          scheduler_(scheduler),
          windowing_(windowing),
          rooms_(rooms) {}

    // The click area under (x, y) for the current screen mode; 0 for none.
    int16 HitTest(int x, int y) const;
    Task FormMouseDown(int button, int x, int y);
    Task PullLever();
    Task ClosePanel();

  private:
    GlassPart& glass_;
    const HoldsPart& holds_;
    const CoinsPart& coins_;
    const WinPart& win_;
    const ManiaPart& mania_;
    Canvas& canvas_;
    Sound& sound_;
    Menus& menus_;
    Scheduler& scheduler_;
    Windowing& windowing_;
    Rooms rooms_;
};

}  // namespace tumblor
