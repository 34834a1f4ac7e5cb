// The play cycle: each command of the machine carried out against what the glass shows then.
#include "core/Game.h"

#include "core/Holds.h"

namespace tumblor {

namespace {
// Carries out the player's commands. Coins, sound and menu commands go straight to their handlers;
// the others must pass the dispatch check, then run between a repaint and a save of the screen.
// That play step branches to a spin, a hold, a panel or its closing. A command with nothing to
// await returns an empty task, so the caller can await the result either way.
Task Nothing() {
    co_return;
}
}  // namespace

Task frmTumblor::Carry(Command c) {
    switch (c.kind) {
        case Command::Kind::Coins:
            return coins_.InsertCoins(c.n);
        case Command::Kind::TakeCoins:
            return coins_.TakeFromPile(c.n);
        case Command::Kind::Mute:
            // Any value but 1 counts as off and becomes 1. Carry is no coroutine, so the switch
            // happens at the call, before the task is awaited.
            m_.SoundSetting = m_.SoundSetting == 1 ? 0 : 1;
            return Nothing();
        case Command::Kind::MenuItem:
            return MenuCommand(c.menu);
        default:
            // The commands of the machine's face, as a press there would give them.
            return dispatch_.Takes(c) ? OnTheMachine(c) : Nothing();
    }
}

// Taken by value so that the coroutine owns its copy: Carry's argument is gone once Carry has
// returned the task.
Task frmTumblor::OnTheMachine(std::optional<Command> command) {
    canvas_.Repaint();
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
                holdButtons_.ToggleHold(c.n);
            break;
        case Command::Kind::ShowList:
        case Command::Kind::ShowOwnStats:
            // The theme menu stays disabled while the panel is open; ClosePanel enables it again.
            menus_.SetEnabled({Menu::mnuTheme}, false);
            sound_.PlaySfx(Click, CueMode::Once);
            if (c.kind == Command::Kind::ShowList)
                co_await highScores_.ShowHighScores();
            else
                co_await stats_.ShowStatsPanel(0);
            break;
        case Command::Kind::Row:
            sound_.PlaySfx(Click, CueMode::Once);
            co_await stats_.ShowStatsPanel(c.n);
            break;
        case Command::Kind::Close:
            sound_.PlaySfx(Click, CueMode::Once);
            // The current game's own panel has a running clock.
            if (m_.ScreenMode == Glass::Stats) scheduler_.EnableTimer(tmrElapsedTime, false, 1000);
            // Must follow the timer check, because it sets ScreenMode back to Wheels.
            co_await ClosePanel();
            break;
        case Command::Kind::PlayOn:
            co_await coins_.PanelContinue();
            break;
        case Command::Kind::Door:
            co_await coins_.PanelQuit();
            break;
        default:
            break;
    }
}

Task frmTumblor::PlayASpin() {
    // Without a credit the pull ends here, before the pointer or the hint changes.
    if (m_.Credits <= 0) {
        sound_.PlaySfx(Wrong, CueMode::Once);
        co_return;
    }
    sv_.windowing.SetPointer(Pointer::Busy);
    hint_.LeverPulled();
    co_await dispatch_.PullLever();
    co_await spin_.SpinWheels();
    co_await evaluation_.EvaluateSpin();
    hint_.SpinEnded();
    sv_.windowing.SetPointer(Pointer::Default);
    if (m_.CongratsPending) co_await coins_.ShowCongratsPanel();
}

Task frmTumblor::ClosePanel() {
    co_await themes_.RestoreWheelWindow();
    // During Mania the theme menu stays disabled even after the panel closes.
    if (!m_.ManiaActive) menus_.SetEnabled({Menu::mnuTheme}, true);
    m_.ScreenMode = Glass::Wheels;
}

}  // namespace tumblor
