// The load sequence, the first activation, the quit sequence and the menu commands.
#include "assets/art/BuiltinArt.h"
#include "core/Game.h"

namespace tumblor {

Task frmTumblor::LoadSequence() {
    m.ProgramVersion = "5.1";
    m.ProgramDate = "00-02-20";
    m.ProductName = "Tumblor";
    m.GfxPath = m.ProgramFolder + "/Gfx/";
    m.SfxPath = m.ProgramFolder + "/Sfx/";

    co_await EnumerateThemes();
    LoadSettings();

    const art::Picture machine = art::MachineArt();
    const art::Picture sheet = art::SpriteSheet();
    BufferDC = Surface(machine.width, machine.height, machine.pixels);
    ItemsDC = Surface(sheet.width, sheet.height, sheet.pixels);

    BuildGameTables();
    LoadTheme(m.ThemeNames[m.ThemeIndex]);
    DrawThemeArt();

    // The window is on the screen (black) from here.
    co_await Pause(300);
    co_await BlindWipe(1);
    co_await UpdateMoney(20);
    m.GameStartTick = static_cast<int32>(sv.clock.Ticks());

    if (!themeProblem.empty()) co_await TellPlayer(themeProblem);
    // A settings file that could not be read, and what becomes of it at quit.
    const std::string storeNotice = sv.settings.StartNotice();
    if (!storeNotice.empty()) co_await TellPlayer(storeNotice);
}

Task frmTumblor::TellPlayer(std::string text) {
    std::function<void(std::function<void(bool)>)> open = [this,
                                                           &text](std::function<void(bool)> done) {
        sv.windowing.ShowCriticalMessage("Tumblor", text, [done] { done(true); });
    };
    co_await scheduler.External<bool>(std::move(open));
}

void frmTumblor::FirstActivation() {
    if (FirstActivationDone) return;
    SoundStartup();
    FirstActivationDone = true;
}

std::string frmTumblor::SaveFailure() {
    const std::string why = sv.settings.WhyNotSaved();
    return "Tumblor could not save your settings and high scores to " + sv.settings.Describe() +
           (why.empty() ? "" : " (" + why + ")") +
           ". The settings saved before are kept unchanged.";
}

Task frmTumblor::QuitGame() {
    co_await Pause(100);
    co_await BlindWipe(0);
    co_await Pause(300);
    const bool saved = SaveSettings();
    if (!saved) co_await TellPlayer(SaveFailure());
    SoundShutdown();
    // A game whose result could not be kept ends with status 1, so whoever started it can tell.
    sv.windowing.EndProgram(saved ? 0 : 1);
    scheduler.Halt();
    co_await Scheduler::Never();
}

Task frmTumblor::MenuCommand(MenuRef item) {
    // A command of a disabled menu cannot be chosen.
    if (!MenuState(item).enabled || !MenuState(item).visible) co_return;
    switch (item.menu) {
        case Menu::mnuConfig:
            if (MenuState({Menu::mnuGame}).enabled) co_await ConfigCommand();
            break;
        case Menu::mnuQuit:
            if (MenuState({Menu::mnuGame}).enabled) co_await QuitGame();
            break;
        case Menu::MnuWheelTheme:
            if (MenuState({Menu::mnuTheme}).enabled) co_await MnuWheelThemeClick(item.index);
            break;
        case Menu::mnuAbout:
            if (MenuState({Menu::mnuHelp}).enabled) co_await AboutCommand();
            break;
        case Menu::mnuManual:
            if (MenuState({Menu::mnuHelp}).enabled) ManualCommand();
            break;
        default:
            break;
    }
}

}  // namespace tumblor
