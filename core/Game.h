// The game object: the machine state, the four surfaces, the scheduler and the platform services,
// with the game's procedures as members. Each procedure is defined in the folder of its subsystem.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Map.h"
#include "base/Surface.h"
#include "core/Machine.h"
#include "core/Scheduler.h"
#include "core/Task.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "platform/SoundDevice.h"
#include "platform/Wake.h"
#include "platform/Windowing.h"

namespace tumblor {

// The sound cues, numbered as they are loaded into the sound device.
enum Cue : int {
    Activate,
    CircHigh,
    CircLow,
    Click,
    Coin,
    Congrats,
    Door,
    Lever,
    Mania,
    NoMoney,
    Pay,
    Pick,
    Siren4,
    Siren8,
    Tick,
    WhlRun,
    WinHigh,
    WinLow,
    Wrong,
    klonk1,
    klonk2,
    klonk3,
    kCueCount
};

// How PlaySfx plays a cue: once, repeating until stopped, or the repeating copy stopped.
enum class CueMode { Once = 0, Loop = 1, StopLoop = 2 };

// The two wipes of the whole machine: everything to black, or the backing store revealed.
enum class Wipe { ToBlack = 0, Reveal = 1 };

// A hold button that takes presses, or one locked against them.
enum class Lock : int16 { Free = 0, Locked = 1 };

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

// The result of a spin's logic, before any drawing.
struct SpinPlan {
    std::array<int16, 3> StepCount{};  // 7 .. 25 for each wheel that moves
    bool freeSpin = true;
};

class frmTumblor {
  public:
    // folder: the program's folder (without a trailing separator), where Gfx, Sfx and manual.txt
    // are.
    frmTumblor(Services services, std::string folder);
    frmTumblor(const frmTumblor&) = delete;
    frmTumblor& operator=(const frmTumblor&) = delete;

    // --- Driven by the platform ---
    void Start();                   // runs the load sequence
    void Post(const Event& event);  // presses, drag ends, menu commands, close, activation
    void OnWake();                  // the moment asked for with Wake::RequestWake

    Machine m;                                                      // the machine state
    Surface ScreenDC{place::kMachineWidth, place::kMachineHeight};  // the window surface
    Surface BufferDC{place::kMachineWidth, place::kMachineHeight};  // the backing store
    Surface ItemsDC;                                                // the sprite sheet
    Surface ThemeDC;                                                // the theme picture
    Scheduler scheduler;
    Services sv;

    // Whether the menu items are enabled, visible and checked, as the game last set them.
    struct MenuItemState {
        std::string caption;
        bool visible = true;
        bool enabled = true;
        bool checked = false;
    };
    MenuItemState& MenuState(MenuRef item);
    void SetMenuCaption(MenuRef item, const std::string& caption);
    void SetMenuVisible(MenuRef item, bool visible);
    void SetMenuEnabled(MenuRef item, bool enabled);
    void SetMenuChecked(MenuRef item, bool checked);

    // --- Start-up, quit, menus ---
    Task LoadSequence();
    void FirstActivation();
    Task QuitGame();
    // A message box with the caption "Tumblor"; the action goes on when the player closes it.
    Task TellPlayer(std::string text);
    std::string SaveFailure();
    Task HandleEvent(const Event& event);
    Task MenuCommand(MenuRef item);

    // --- Built-in data ---
    std::string GetDataItemText(const std::string& section);
    double GetDataItem(const std::string& section);
    void BuildGameTables();

    // --- Settings store ---
    void LoadSettings();
    bool SaveSettings();  // false when the store could not be written

    // --- Themes ---
    Task EnumerateThemes();
    void LoadTheme(const std::string& name);
    void DrawThemeArt();
    Task RestoreWheelWindow();
    Task MnuWheelThemeClick(int index);
    std::string themeProblem;             // what was wrong with the theme files, told once
    std::vector<std::string> themeFiles;  // [i]: theme i's file name as found in Gfx

    // --- Sound ---
    void SoundStartup();
    void PlaySfx(int cue, CueMode mode);
    void SoundShutdown();

    // --- Drawing primitives ---
    void Copy(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
              RasterOp op = SRCCOPY);
    void SaveScreen();
    void Repaint();
    Task BlindWipe(Wipe mode);
    Scheduler::SleepAwaiter Pause(int ms);
    Scheduler::SleepAwaiter DelaySteps(std::int64_t steps);

    // --- Click areas and dispatch ---
    int16 HitTest(int x, int y) const;
    Task FormMouseDown(int button, int x, int y);
    Task PullLever();
    Task ClosePanel();

    // --- Wheel spin ---
    SpinPlan PlanSpin();                   // the random draws
    void ApplySpin(const SpinPlan& plan);  // the spin's logic without drawing
    Task SpinWheels();
    bool drawSpins = true;  // off: the logic runs without its animation

    // --- Bitmap text and statistics panel ---
    void DrawBitmapText(int x, int y, const std::string& text, int colour, Surface& surface,
                        int transparent);
    Task ShowStatsPanel(int row);
    void ElapsedTimeTick();

    // --- Hold buttons ---
    void ToggleHold(int wheel);
    void SetHoldLock(int wheel, Lock state);

    // --- Win evaluation and payout ---
    Task EvaluateSpin();
    std::string NextSymbolToken(const std::string& text);
    Task RunSiren(int cycles);
    Task PayOut(int amount);

    // --- Money counter ---
    Task UpdateMoney(int amount);

    // --- Mania period ---
    void StartMania();
    void MultiCheckTick();
    Task ManiaWheel();

    // --- High-score list ---
    void InsertIntoHighScores();
    Task ShowHighScores();

    // --- Coins ---
    Task PileMouseDown(int button);
    Task SlotDragDrop();
    Task FormDragDrop(int x, int y);
    void ChangeCredit(bool add);
    Task ShowNoMoneyPanel();
    Task ShowCongratsPanel();
    Task PanelQuit();
    Task PanelContinue();
    bool dragActive = false;

    // --- Dialogs ---
    Task ConfigCommand();
    void ApplyConfigOk(const ConfigDialogResult& result);
    ConfigDialogState ConfigOpening() const;
    Task ResetHighScoreList();
    void ManualCommand();
    Task AboutCommand();

    // Values kept between calls of one procedure.
    bool FirstActivationDone = false;
    int16 DataCursor = 0;
    int16 TokenPos = 0;

  private:
    MenuItemState menus_[8][11];
};

// Rounds to the nearest whole number, a half going to the even neighbour.
int RoundHalfEven(double value);
// hh:mm:ss of a play time in milliseconds.
std::string FormatElapsed(std::int32_t ms);

// Pacing: one delay step of the spin's and the falling coin's counting loops, in nanoseconds.
inline constexpr std::int64_t kDelayStep = 10;

}  // namespace tumblor
