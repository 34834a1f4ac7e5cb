// The load sequence, the first activation, the quit sequence and the menu commands.
#include <cstdio>

#include "assets/art/BuiltinArt.h"
#include "game/Game.h"
#include "spine/Messages.h"

namespace tumblor {

Task frmTumblor::LoadSequence() {
    m_.ProgramVersion = TUMBLOR_VERSION;
    m_.ProgramDate = "00-02-20";
    m_.ProductName = "Tumblor";
    m_.GfxPath = m_.ProgramFolder + "/Gfx/";
    m_.SfxPath = m_.ProgramFolder + "/Sfx/";

    co_await rooms_.themes.EnumerateThemes();
    rooms_.settings.LoadSettings();
    rooms_.view.Show();

    const art::Picture machine = art::MachineArt();
    const art::Picture sheet = art::SpriteSheet();
    canvas_.SetMachineArt(Surface(machine.width, machine.height, machine.pixels));
    canvas_.ItemsDC = Surface(sheet.width, sheet.height, sheet.pixels);

    rooms_.data.BuildGameTables(m_);
    rooms_.hint.Prepare();
    rooms_.themes.LoadTheme(m_.ThemeNames[m_.ThemeIndex]);
    rooms_.themes.DrawThemeArt();

    // The window is on the screen (black) from here.
    co_await scheduler_.Pause(300);
    co_await canvas_.BlindWipe(Wipe::Reveal);
    co_await rooms_.money.UpdateMoney(20);
    m_.GameStartTick = static_cast<int32>(sv_.clock.Ticks());

    if (!rooms_.themes.Problem().empty())
        co_await TellPlayer(scheduler_, sv_.windowing, rooms_.themes.Problem());
    // A settings file that could not be read, and what becomes of it at quit.
    if (!rooms_.settings.StartNotice().empty())
        co_await TellPlayer(scheduler_, sv_.windowing, rooms_.settings.StartNotice());
}

void frmTumblor::FirstActivation() {
    if (firstActivationDone_) return;
    sound_.SoundStartup();
    firstActivationDone_ = true;
}

Task frmTumblor::QuitGame(std::optional<int> endStatus) {
    if (!endStatus) {
        co_await scheduler_.Pause(100);
        co_await canvas_.BlindWipe(Wipe::ToBlack);
        co_await scheduler_.Pause(300);
    }
    const bool saved = rooms_.settings.SaveSettings();
    if (!saved) {
        // Ended from outside, nobody may be there to close a message: the reason goes to
        // standard error.
        if (endStatus)
            std::fprintf(stderr, "tumblor: %s\n", rooms_.settings.SaveFailure().c_str());
        else
            co_await TellPlayer(scheduler_, sv_.windowing, rooms_.settings.SaveFailure());
    }
    sound_.SoundShutdown();
    // A game whose result could not be kept ends with status 1, so whoever started it can tell;
    // a signal's end keeps the signal's status.
    const int status = endStatus && *endStatus != 0 ? *endStatus : saved ? 0 : 1;
    sv_.windowing.EndProgram(status);
    scheduler_.Halt();
    co_await Scheduler::Never();
}

bool frmTumblor::KeepNow() {
    if (scheduler_.Halted() || !rooms_.settings.Loaded()) return true;
    return rooms_.settings.KeepNow();
}

bool frmTumblor::SaveBeforeExit() {
    // A quit that has run leaves nothing more to save, and a game that has not read the store
    // yet has nothing to save.
    if (scheduler_.Halted() || !rooms_.settings.Loaded()) return true;
    scheduler_.Halt();
    const bool saved = rooms_.settings.SaveSettings();
    if (!saved) std::fprintf(stderr, "tumblor: %s\n", rooms_.settings.SaveFailure().c_str());
    return saved;
}

Task frmTumblor::MenuCommand(MenuRef item) {
    // A command of a disabled menu cannot be chosen.
    if (!menus_.State(item).enabled || !menus_.State(item).visible) co_return;
    switch (item.menu) {
        case Menu::mnuConfig:
            if (menus_.State({Menu::mnuGame}).enabled) co_await rooms_.config.ConfigCommand();
            break;
        case Menu::mnuQuit:
            if (menus_.State({Menu::mnuGame}).enabled) co_await QuitGame();
            break;
        case Menu::MnuWheelTheme:
            if (menus_.State({Menu::mnuTheme}).enabled) {
                co_await rooms_.themes.MnuWheelThemeClick(item.index);
                rooms_.payTable.ThemeChanged();
            }
            break;
        case Menu::mnuAbout:
            if (menus_.State({Menu::mnuHelp}).enabled) co_await rooms_.help.AboutCommand();
            break;
        case Menu::mnuManual:
            if (menus_.State({Menu::mnuHelp}).enabled) rooms_.help.ManualCommand();
            break;
        case Menu::mnuPayTable:
            if (menus_.State({Menu::mnuHelp}).enabled) rooms_.payTable.PayTableCommand();
            break;
        default:
            break;
    }
}

}  // namespace tumblor
