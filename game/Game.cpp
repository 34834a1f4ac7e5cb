// The game object: the rooms wired together, the platform's entry points and the routing of
// events.
#include "game/Game.h"

namespace tumblor {

frmTumblor::frmTumblor(Services services, std::string folder, Headless headless)
    : sv_(services),
      scheduler_(services.clock, services.wake),
      canvas_(scheduler_, headless.drawn),
      menus_(services.windowing),
      sound_(m_, services.sound, services.windowing, scheduler_, services.clock),
      rooms_(m_, {canvas_, sound_, scheduler_}, menus_, services, [this] { return QuitGame(); }) {
    if (headless.instantNowNs) scheduler_.SetInstantTime(*headless.instantNowNs);
    m_.ProgramFolder = std::move(folder);
    scheduler_.SetEventHandler([this](const Event& e) { return HandleEvent(e); });
    scheduler_.SetTimerHandler([this](TimerId id) { OnTimer(id); });
    scheduler_.SetBeforeYield([this] {
        rooms_.hint.Refresh();
        sv_.display.SurfaceChanged(canvas_.ScreenDC);
        canvas_.ScreenDC.changed.clear();
        Narrate();
    });
    const bool signalled = sv_.display.SetFrameShown([this] { scheduler_.FrameShown(); });
    scheduler_.SetFrames(sv_.display.FrameIntervalNs(), signalled);
    if (signalled && sv_.display.SetFrameDue([this] { scheduler_.FrameDue(); }))
        scheduler_.SetFrameTicks([this] { sv_.display.WantFrame(); });
}

void frmTumblor::Start() {
    scheduler_.Run(LoadSequence());
}

void frmTumblor::Post(const Event& event) {
    // A menu command handed in as a command is the menu's own.
    if (event.kind == Event::Kind::Do && event.command.kind == Command::Kind::MenuItem) {
        Post(Event::MenuCommand(event.command.menu));
        return;
    }
    // The View menu changes nothing of the play: its commands do not wait for a running action.
    if (event.kind == Event::Kind::Menu && ViewMenu::IsViewItem(event.menu.menu)) {
        if (!scheduler_.Halted() && menus_.State(event.menu).enabled) {
            rooms_.view.Command(event.menu);
            // The hint comes and goes with its item at once.
            if (rooms_.hint.Refresh()) {
                sv_.display.SurfaceChanged(canvas_.ScreenDC);
                canvas_.ScreenDC.changed.clear();
            }
        }
        return;
    }
    // Escape closes the list or a statistics panel; with neither on the glass it leaves full
    // screen, at once like the View menu's item.
    if (event.kind == Event::Kind::Key && event.key == Key::Escape && m_.FullScreen &&
        m_.ScreenMode != Glass::HighScores && m_.ScreenMode != Glass::Stats) {
        Post(Event::MenuCommand({Menu::mnuFullScreen}));
        return;
    }
    scheduler_.Post(event);
}

// Once nothing runs and nothing waits, the machine is told in words again if anything changed.
void frmTumblor::Narrate() {
    if (scheduler_.Busy() || scheduler_.Halted() || !sv_.windowing.MachineDescriptionWanted())
        return;
    std::string now = rooms_.narrator.Describe();
    if (now == description_) return;
    description_ = std::move(now);
    sv_.windowing.SetMachineDescription(description_);
}

MachineTip frmTumblor::TipAt(int x, int y) const {
    if (scheduler_.Busy() || scheduler_.WaitingExternally() || scheduler_.Halted() ||
        rooms_.coins.Dragging())
        return {};
    return rooms_.tips.TipAt(x, y);
}

void frmTumblor::OnWake() {
    scheduler_.OnWake();
}

void frmTumblor::OnTimer(TimerId id) {
    if (id == tmrElapsedTime) rooms_.stats.ElapsedTimeTick();
    if (id == tmrMultiCheck) rooms_.maniaPeriod.MultiCheckTick();
}

Task frmTumblor::HandleEvent(const Event& e) {
    switch (e.kind) {
        case Event::Kind::MouseDown: {
            const ClickDispatch::Press press = rooms_.dispatch.PressAt(e.button, e.x, e.y);
            if (press.onArea) return OnTheMachine(press.command);
            return press.command ? Carry(*press.command) : Nothing();
        }
        case Event::Kind::DragEnd:
            // Coins let go on the pile itself: the press was a click, and the pile says how
            // coins go in.
            if (rooms_.coins.Dragging() && e.inWindow && Coins::OnPile(e.x, e.y))
                rooms_.tips.PileClicked();
            return rooms_.coins.DragEnded(e.x, e.y, e.inWindow);
        case Event::Kind::Menu:
            return Carry(Command::Item(e.menu));
        case Event::Kind::Close:
            return QuitGame();
        case Event::Kind::End:
            return QuitGame(e.status);
        case Event::Kind::Activate:
            FirstActivation();
            return Nothing();
        case Event::Kind::Paint:
            canvas_.Repaint();
            return Nothing();
        case Event::Kind::Key:
            return KeyPress(e);
        case Event::Kind::Do:
            return Carry(e.command);
    }
    return Nothing();
}

// A key is the command it stands for on what the glass shows now.
Task frmTumblor::KeyPress(const Event& e) {
    if (rooms_.coins.Dragging()) return Nothing();  // coins in hand: only letting go counts
    const std::optional<Command> command = rooms_.dispatch.CommandOfKey(e.key, e.digit);
    return command ? Carry(*command) : Nothing();
}

}  // namespace tumblor
