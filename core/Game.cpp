// The game object: the rooms wired together, the platform's entry points and the routing of
// events.
#include "core/Game.h"

#include "base/Map.h"

namespace tumblor {

frmTumblor::frmTumblor(Services services, std::string folder)
    : sv_(services),
      scheduler_(services.clock, services.wake),
      canvas_(scheduler_),
      menus_(services.windowing),
      sound_(m_, m_, m_, m_, services.sound, services.windowing, scheduler_, services.clock),
      themes_(m_, m_, m_, m_, canvas_, menus_, services.files, services.windowing, scheduler_),
      highScores_(m_, m_, canvas_, services.clock),
      settings_(m_, data_, highScores_, menus_, services.settings),
      money_(m_, m_, canvas_, scheduler_),
      holdButtons_(m_, m_, canvas_, sound_),
      hint_(m_, m_, m_, m_, m_, m_, m_, canvas_),
      spin_(m_, m_, m_, m_, m_, m_, canvas_, sound_, scheduler_, services.random, services.clock),
      stats_(m_, m_, canvas_, scheduler_, services.clock, m_),
      maniaPeriod_(m_, m_, m_, canvas_, sound_, menus_, scheduler_, services.windowing,
                   services.random, services.clock, m_),
      coins_(m_, m_, m_, m_, m_, m_, m_, canvas_, sound_, money_, holdButtons_, themes_, menus_,
             services.windowing, scheduler_, [this] { return QuitGame(); }),
      evaluation_(m_, m_, m_, m_, m_, m_, m_, canvas_, sound_, money_, maniaPeriod_, coins_,
                  holdButtons_, scheduler_, services.random, m_),
      dispatch_(m_, canvas_, sound_, scheduler_),
      config_(m_, m_, m_, m_, m_, canvas_, sound_, data_, highScores_, scheduler_,
              services.windowing),
      help_(m_, services.files, services.windowing, scheduler_),
      view_(m_, menus_, services.windowing),
      payTable_(m_, canvas_, services.windowing),
      tips_(m_, m_, m_, m_, services.windowing),
      narrator_(m_, m_, m_, m_, m_, m_, m_, m_, m_, m_, services.clock) {
    m_.ProgramFolder = std::move(folder);
    scheduler_.SetEventHandler([this](const Event& e) { return HandleEvent(e); });
    scheduler_.SetTimerHandler([this](TimerId id) { OnTimer(id); });
    scheduler_.SetBeforeYield([this] {
        hint_.Refresh();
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
            view_.Command(event.menu);
            // The hint comes and goes with its item at once.
            if (hint_.Refresh()) {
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
    std::string now = narrator_.Describe();
    // Unchanged text is not handed to the window a second time.
    if (now == description_) return;
    description_ = std::move(now);
    sv_.windowing.SetMachineDescription(description_);
}

MachineTip frmTumblor::TipAt(int x, int y) const {
    if (scheduler_.Busy() || scheduler_.WaitingExternally() || scheduler_.Halted() ||
        coins_.Dragging())
        return {};
    return tips_.TipAt(x, y);
}

void frmTumblor::OnWake() {
    scheduler_.OnWake();
}

void frmTumblor::OnTimer(TimerId id) {
    if (id == tmrElapsedTime) stats_.ElapsedTimeTick();
    if (id == tmrMultiCheck) maniaPeriod_.MultiCheckTick();
}

namespace {
// For events that need no waiting: the handlers below are not coroutines themselves, so they must
// return some task.
Task Nothing() {
    co_return;
}
}  // namespace

Task frmTumblor::HandleEvent(const Event& e) {
    switch (e.kind) {
        case Event::Kind::MouseDown: {
            const ClickDispatch::Press press = dispatch_.PressAt(e.button, e.x, e.y);
            if (press.onArea) return OnTheMachine(press.command);
            return press.command ? Carry(*press.command) : Nothing();
        }
        case Event::Kind::DragEnd:
            // Coins let go on the pile itself: the press was a click, and the pile says how
            // coins go in.
            if (coins_.Dragging() && e.inWindow && Coins::OnPile(e.x, e.y)) tips_.PileClicked();
            return coins_.DragEnded(e.x, e.y, e.inWindow);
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
    if (coins_.Dragging()) return Nothing();  // coins in hand: only letting go counts
    const std::optional<Command> command = dispatch_.CommandOfKey(e.key, e.digit);
    return command ? Carry(*command) : Nothing();
}

}  // namespace tumblor
