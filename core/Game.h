// The game object: the machine state, the scheduler and the rooms of the machine, wired together.
// The platform hands it events and wakes; everything else is the rooms' own business.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Surface.h"
#include "coins/Coins.h"
#include "core/GameData.h"
#include "core/Machine.h"
#include "core/Menus.h"
#include "core/Scheduler.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "core/Task.h"
#include "core/Themes.h"
#include "core/ViewMenu.h"
#include "dialogs/Config.h"
#include "dialogs/Help.h"
#include "dialogs/PayTable.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "platform/SoundDevice.h"
#include "platform/Wake.h"
#include "platform/Windowing.h"
#include "scoring/HighScores.h"
#include "scoring/Mania.h"
#include "scoring/MoneyCounter.h"
#include "scoring/WinEvaluation.h"
#include "screen/Canvas.h"
#include "screen/ClickDispatch.h"
#include "screen/HoldButtons.h"
#include "screen/HoldHint.h"
#include "screen/MachineTips.h"
#include "screen/Narrator.h"
#include "screen/StatsPanel.h"
#include "screen/WheelSpin.h"

namespace tumblor {

// The platform services the game calls.
struct Services {
    Clock& clock;
    Wake& wake;
    Display& display;
    SoundDevice& sound;
    SettingsStore& settings;
    Files& files;
    Windowing& windowing;
    Random& random;
};

class frmTumblor {
  public:
    // folder: the program's folder (without a trailing separator), where Gfx, Sfx and manual.txt
    // are.
    frmTumblor(Services services, std::string folder);
    frmTumblor(const frmTumblor&) = delete;
    frmTumblor& operator=(const frmTumblor&) = delete;

    // --- Events in: driven by the platform ---
    void Start();                   // runs the load sequence
    void Post(const Event& event);  // presses, drag ends, menu commands, close, activation, paint
    void OnWake();                  // the moment asked for with Wake::RequestWake
    // The program ends now, whatever runs (the window system's connection is gone): the game is
    // saved as a quit saves it, and nothing else happens. False when it could not be saved.
    bool SaveBeforeExit();

    // --- State out: read only ---
    const Machine& State() const { return m_; }
    const Surface& Window() const { return canvas_.ScreenDC; }  // what the window shows
    const MenuItemState& MenuState(MenuRef item) const { return menus_.State(item); }
    // An action runs or waits, or events wait for one.
    bool Busy() const { return scheduler_.Busy(); }
    // A dialog or message box waits for the player.
    bool WaitingForPlayer() const { return scheduler_.WaitingExternally(); }
    // The program has ended.
    bool Ended() const { return scheduler_.Halted(); }
    // The machine in words, as last handed to the window (after the last action that ended).
    const std::string& Description() const { return description_; }
    // The moment the game next needs OnWake, if any.
    std::optional<std::int64_t> NextWakeNs() const { return scheduler_.NextWakeNs(); }
    // What the machine says about the place at machine pixel (x, y) where the pointer rests:
    // nothing while an action runs, coins are carried or a dialog waits.
    MachineTip TipAt(int x, int y) const;

  private:
    friend struct GameSeam;

    Task LoadSequence();
    void FirstActivation();
    // endStatus: the program is ended from outside, and ends with this status, after the save
    // but without the wipe (and without a message when the save fails).
    Task QuitGame(std::optional<int> endStatus = std::nullopt);
    Task HandleEvent(const Event& event);
    Task MenuCommand(MenuRef item);
    Task KeyPress(const Event& event);

    // The play cycle: every command, whichever way it came, carried out here against what the
    // glass shows when its turn comes.
    Task Carry(Command command);
    // A press on the machine's face: the window repainted from the backing store, the command (if
    // the press asked one), the window saved into the backing store.
    Task OnTheMachine(std::optional<Command> command);
    Task Play(Command command);
    // The lever: with a credit in, the pull, the spin, its judgement and payout, and the
    // congratulations when they are due.
    Task PlayASpin();
    // The list or a statistics panel closed: the wheels back on the glass.
    Task ClosePanel();
    void OnTimer(TimerId id);
    void Narrate();

    Services sv_;
    Machine m_;
    Scheduler scheduler_;
    Canvas canvas_;
    Menus menus_;
    GameData data_;
    Sound sound_;
    Themes themes_;
    HighScores highScores_;
    Settings settings_;
    MoneyCounter money_;
    HoldButtons holdButtons_;
    HoldHint hint_;
    WheelSpin spin_;
    StatsPanel stats_;
    ManiaPeriod maniaPeriod_;
    Coins coins_;
    WinEvaluation evaluation_;
    ClickDispatch dispatch_;
    ConfigDialog config_;
    HelpWindows help_;
    ViewMenu view_;
    PayTableWindow payTable_;
    MachineTips tips_;
    Narrator narrator_;
    std::string description_;
    bool firstActivationDone_ = false;
};

// The one seam into a game for tests and tools: the machine state to set up, the surfaces and the
// scheduler, and each room, reached through the doors the game itself uses. The game never uses
// it.
struct GameSeam {
    // Not explicit: a test hands a game on wherever its seam is wanted.
    GameSeam(frmTumblor& g)
        : m(g.m_),
          scheduler(g.scheduler_),
          canvas(g.canvas_),
          ScreenDC(g.canvas_.ScreenDC),
          BufferDC(g.canvas_.BufferDC),
          ItemsDC(g.canvas_.ItemsDC),
          ThemeDC(g.canvas_.ThemeDC),
          menus(g.menus_),
          data(g.data_),
          sound(g.sound_),
          themes(g.themes_),
          highScores(g.highScores_),
          settings(g.settings_),
          money(g.money_),
          holds(g.holdButtons_),
          hint(g.hint_),
          spin(g.spin_),
          stats(g.stats_),
          mania(g.maniaPeriod_),
          coins(g.coins_),
          evaluation(g.evaluation_),
          dispatch(g.dispatch_),
          config(g.config_),
          help(g.help_),
          view(g.view_),
          payTable(g.payTable_),
          tips(g.tips_),
          narrator(g.narrator_) {}

    Machine& m;
    Scheduler& scheduler;
    Canvas& canvas;
    Surface& ScreenDC;
    Surface& BufferDC;
    Surface& ItemsDC;
    Surface& ThemeDC;
    Menus& menus;
    GameData& data;
    Sound& sound;
    Themes& themes;
    HighScores& highScores;
    Settings& settings;
    MoneyCounter& money;
    HoldButtons& holds;
    HoldHint& hint;
    WheelSpin& spin;
    StatsPanel& stats;
    ManiaPeriod& mania;
    Coins& coins;
    WinEvaluation& evaluation;
    ClickDispatch& dispatch;
    ConfigDialog& config;
    HelpWindows& help;
    ViewMenu& view;
    PayTableWindow& payTable;
    MachineTips& tips;
    Narrator& narrator;
};

}  // namespace tumblor
