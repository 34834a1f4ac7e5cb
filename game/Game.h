// The game object: the machine state, the spine (the scheduler, the canvas, the menu bar and the
// cues) and the rooms of the machine wired together. The platform hands it events and wakes;
// everything else is the rooms' own business.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Command.h"
#include "base/Event.h"
#include "base/Surface.h"
#include "game/Rooms.h"
#include "platform/Services.h"
#include "spine/Canvas.h"
#include "spine/Machine.h"
#include "spine/Menus.h"
#include "spine/Scheduler.h"
#include "spine/Sound.h"
#include "spine/Spine.h"
#include "spine/Task.h"

namespace tumblor {

// How a game runs that nobody watches (the simulator): its time does not wait, every wait moving
// the virtual clock's reading straight to its deadline; and, where it is not drawn, it has no
// window surface and no backing store, so no picture is made at all. The play is the same.
struct Headless {
    std::int64_t* instantNowNs = nullptr;  // the virtual clock's reading
    bool drawn = true;
};

class frmTumblor {
  public:
    // folder: the program's folder (without a trailing separator), where Gfx, Sfx and manual.txt
    // are.
    frmTumblor(Services services, std::string folder, Headless headless = {});
    frmTumblor(const frmTumblor&) = delete;
    frmTumblor& operator=(const frmTumblor&) = delete;

    // --- Events in: driven by the platform ---
    void Start();  // runs the load sequence
    // Presses, drag ends, menu commands, keys, commands, close, activation, paint.
    void Post(const Event& event);
    void OnWake();  // the moment asked for with Wake::RequestWake
    // The program ends now, whatever runs (the window system's connection is gone): the game is
    // saved as a quit saves it, and nothing else happens. False when it could not be saved.
    bool SaveBeforeExit();
    // The settings and the high-score list kept now as a quit would keep them, while the game
    // goes on (a page that is hidden or closed): the game in play stays out of the game's own
    // list, so it enters it once, when it ends. False when they could not be kept.
    bool KeepNow();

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
    // Coins taken from the pile are in the hand: only letting them go counts now.
    bool CarryingCoins() const { return rooms_.coins.Dragging(); }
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
    // The checked theme's picture read again from its file, as the Theme menu reads it.
    Task ReloadTheme();
    void OnTimer(TimerId id);
    void Narrate();

    Services sv_;
    Machine m_;
    Scheduler scheduler_;
    Canvas canvas_;
    Menus menus_;
    Sound sound_;
    Rooms rooms_;
    std::string description_;
    bool firstActivationDone_ = false;
};

// The one seam into a game for tests and tools: the machine state to set up and read, the four
// surfaces, the scheduler whose clock runs a procedure, and the spine (with the menu bar) that a
// test or a tool builds the rooms it drives by hand on; and, read only, the marks of the best
// holds that stand. The game never uses it.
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
          sound(g.sound_),
          hint(g.rooms_.hint) {}

    Spine spine() const { return {canvas, sound, scheduler}; }

    Machine& m;
    Scheduler& scheduler;
    Canvas& canvas;
    Surface& ScreenDC;
    Surface& BufferDC;
    Surface& ItemsDC;
    Surface& ThemeDC;
    Menus& menus;
    Sound& sound;
    const HoldHint& hint;
};

}  // namespace tumblor
