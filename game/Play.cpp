// The play cycle: each command of the machine carried out against what the glass shows then.
#include "game/Game.h"

#include "spine/Holds.h"

namespace tumblor {

// Carries out commands and routes them by what they touch. Coins, mute, menu items and theme
// reloads go straight to their handlers; the rest must pass the dispatcher's Takes check, then go
// through OnTheMachine, which wraps Play between a repaint and a save of the window. Play leads on
// to a spin, a panel or a hold. Each longer step is awaited, so the next one starts on its
// finished result.
Task frmTumblor::Carry(Command c) {
    switch (c.kind) {
        case Command::Kind::Coins:
            return rooms_.coins.InsertCoins(c.n);
        case Command::Kind::TakeCoins:
            return rooms_.coins.TakeFromPile(c.n);
        case Command::Kind::Mute:
            // Any setting other than 1 becomes 1, so 1 gives 0 and 0 gives 1.
            m_.SoundSetting = m_.SoundSetting == 1 ? 0 : 1;
            return Nothing();
        case Command::Kind::MenuItem:
            return MenuCommand(c.menu);
        case Command::Kind::ReloadTheme:
            return ReloadTheme();
        default:
            // The commands of the machine's face, as a press there would give them.
            return rooms_.dispatch.Takes(c) ? OnTheMachine(c) : Nothing();
    }
}

Task frmTumblor::OnTheMachine(std::optional<Command> command) {
    canvas_.Repaint();
    // Awaited, so the save below takes in what the command drew; a press without a command is
    // still repainted and saved.
    if (command) co_await Play(*command);
    canvas_.SaveScreen();
}

Task frmTumblor::Play(Command c) {
    switch (c.kind) {
        case Command::Kind::Lever:
            co_await PlayASpin();
            break;
        case Command::Kind::Hold:
            if (Refused(HoldAnswerFor(m_, m_, c.n)))
                sound_.PlaySfx(Wrong, CueMode::Once);
            else
                rooms_.holdButtons.ToggleHold(c.n);
            break;
        case Command::Kind::ShowList:
        case Command::Kind::ShowOwnStats:
            // Stays off while the panel is up, which also blocks ReloadTheme; ClosePanel turns it
            // on again.
            menus_.SetEnabled({Menu::mnuTheme}, false);
            sound_.PlaySfx(Click, CueMode::Once);
            if (c.kind == Command::Kind::ShowList)
                co_await rooms_.highScores.ShowHighScores();
            else
                co_await rooms_.stats.ShowStatsPanel(0);
            break;
        case Command::Kind::Row:
            sound_.PlaySfx(Click, CueMode::Once);
            // The row number picks the panel; 0 is the one ShowOwnStats asks for.
            co_await rooms_.stats.ShowStatsPanel(c.n);
            break;
        case Command::Kind::Close:
            sound_.PlaySfx(Click, CueMode::Once);
            // The current game's own panel has a running clock.
            if (m_.ScreenMode == Glass::Stats) scheduler_.EnableTimer(tmrElapsedTime, false, 1000);
            // Comes after the timer check, because ClosePanel overwrites the ScreenMode which that
            // check reads.
            co_await ClosePanel();
            break;
        case Command::Kind::PlayOn:
            co_await rooms_.coins.PanelContinue();
            break;
        case Command::Kind::Door:
            co_await rooms_.coins.PanelQuit();
            break;
        default:
            break;
    }
}

Task frmTumblor::PlayASpin() {
    // Tested before the pointer turns busy, so this early return has no pointer to restore.
    if (m_.Credits <= 0) {
        sound_.PlaySfx(Wrong, CueMode::Once);
        co_return;
    }
    sv_.windowing.SetPointer(Pointer::Busy);
    rooms_.hint.LeverPulled();
    co_await rooms_.dispatch.PullLever();
    co_await rooms_.spin.SpinWheels();
    co_await rooms_.evaluation.EvaluateSpin();
    rooms_.hint.SpinEnded();
    sv_.windowing.SetPointer(Pointer::Default);
    if (m_.CongratsPending) co_await rooms_.coins.ShowCongratsPanel();
}

Task frmTumblor::ReloadTheme() {
    // As a choice of the Theme menu: not while it is off (a panel on the glass, a Mania period).
    if (!menus_.State({Menu::mnuTheme}).enabled) co_return;
    // Awaited first: ThemeChanged copies its symbols from the canvas's theme surface at the moment
    // it is called.
    co_await rooms_.themes.ReloadTheme();
    rooms_.payTable.ThemeChanged();
}

Task frmTumblor::ClosePanel() {
    co_await rooms_.themes.RestoreWheelWindow();
    // A Mania period keeps the Theme menu off even after the panel closes.
    if (!m_.ManiaActive) menus_.SetEnabled({Menu::mnuTheme}, true);
    m_.ScreenMode = Glass::Wheels;
}

}  // namespace tumblor
