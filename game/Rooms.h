// The rooms of the machine wired together on the spine and the platform's services: what the game
// owns, and what a test or a tool builds again on a game's own spine to drive one room by hand.
#pragma once

#include <functional>

#include "coins/Coins.h"
#include "core/GameData.h"
#include "core/Settings.h"
#include "core/Themes.h"
#include "core/ViewMenu.h"
#include "dialogs/Config.h"
#include "dialogs/Help.h"
#include "dialogs/PayTable.h"
#include "platform/Services.h"
#include "scoring/HighScores.h"
#include "scoring/Mania.h"
#include "scoring/MoneyCounter.h"
#include "scoring/WinEvaluation.h"
#include "screen/ClickDispatch.h"
#include "screen/HoldButtons.h"
#include "screen/HoldHint.h"
#include "screen/MachineTips.h"
#include "screen/Narrator.h"
#include "screen/StatsPanel.h"
#include "screen/WheelSpin.h"
#include "spine/Machine.h"
#include "spine/Menus.h"
#include "spine/Spine.h"
#include "spine/Task.h"

namespace tumblor {

struct Rooms {
    // quit: the game's quit sequence, which the end panels' door runs.
    Rooms(Machine& m, const Spine& spine, Menus& menus, const Services& services,
          std::function<Task()> quit);
    Rooms(const Rooms&) = delete;
    Rooms& operator=(const Rooms&) = delete;

    GameData data;
    Themes themes;
    HighScores highScores;
    Settings settings;
    MoneyCounter money;
    HoldButtons holdButtons;
    HoldHint hint;
    WheelSpin spin;
    StatsPanel stats;
    ManiaPeriod maniaPeriod;
    Coins coins;
    WinEvaluation evaluation;
    ClickDispatch dispatch;
    ConfigDialog config;
    HelpWindows help;
    ViewMenu view;
    PayTableWindow payTable;
    MachineTips tips;
    Narrator narrator;
};

}  // namespace tumblor
