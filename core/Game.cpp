// The game object: the rooms wired together, the platform's entry points and the routing of
// events.
#include "core/Game.h"

namespace tumblor {

frmTumblor::frmTumblor(Services services, std::string folder)
    : sv_(services),
      scheduler_(services.clock, services.wake),
      canvas_(scheduler_),
      menus_(services.windowing),
      sound_(m_, m_, m_, services.sound, services.windowing),
      themes_(m_, m_, m_, m_, canvas_, menus_, services.files, services.windowing, scheduler_),
      highScores_(m_, m_, canvas_, services.clock),
      settings_(m_, data_, highScores_, menus_, services.settings),
      money_(m_, m_, canvas_, scheduler_),
      holds_(m_, m_, canvas_, sound_),
      spin_(m_, m_, m_, m_, m_, m_, canvas_, sound_, scheduler_, services.random, services.clock),
      stats_(m_, m_, canvas_, scheduler_, services.clock),
      mania_(m_, m_, m_, canvas_, sound_, menus_, scheduler_, services.windowing, services.random,
             services.clock),
      coins_(m_, m_, m_, m_, m_, m_, m_, canvas_, sound_, money_, holds_, themes_, menus_,
             services.windowing, scheduler_, [this] { return QuitGame(); }),
      evaluation_(m_, m_, m_, m_, m_, m_, m_, canvas_, sound_, money_, mania_, coins_, holds_,
                  scheduler_, services.random),
      dispatch_(m_, m_, m_, m_, m_, canvas_, sound_, menus_, scheduler_, services.windowing,
                {holds_, spin_, evaluation_, coins_, highScores_, stats_, themes_}),
      config_(m_, m_, m_, m_, canvas_, data_, highScores_, scheduler_, services.windowing),
      help_(m_, services.files, services.windowing, scheduler_),
      view_(m_, menus_, services.windowing) {
    m_.ProgramFolder = std::move(folder);
    scheduler_.SetEventHandler([this](const Event& e) { return HandleEvent(e); });
    scheduler_.SetTimerHandler([this](TimerId id) { OnTimer(id); });
    scheduler_.SetBeforeYield([this] {
        sv_.display.SurfaceChanged(canvas_.ScreenDC);
        canvas_.ScreenDC.changed.clear();
    });
    const bool signalled = sv_.display.SetFrameShown([this] { scheduler_.FrameShown(); });
    scheduler_.SetFrames(sv_.display.FrameIntervalNs(), signalled);
}

void frmTumblor::Start() {
    scheduler_.Run(LoadSequence());
}

void frmTumblor::Post(const Event& event) {
    // The View menu changes nothing of the play: its commands do not wait for a running action.
    if (event.kind == Event::Kind::Menu && ViewMenu::IsViewItem(event.menu.menu)) {
        if (!scheduler_.Halted() && menus_.State(event.menu).enabled) view_.Command(event.menu);
        return;
    }
    scheduler_.Post(event);
}

void frmTumblor::OnWake() {
    scheduler_.OnWake();
}

void frmTumblor::OnTimer(TimerId id) {
    if (id == tmrElapsedTime) stats_.ElapsedTimeTick();
    if (id == tmrMultiCheck) mania_.MultiCheckTick();
}

namespace {
Task Nothing() {
    co_return;
}
}  // namespace

Task frmTumblor::HandleEvent(const Event& e) {
    switch (e.kind) {
        case Event::Kind::MouseDown:
            if (Coins::OnPile(e.x, e.y)) return coins_.PileMouseDown(e.button);
            if (Coins::OnSlot(e.x, e.y)) return Nothing();
            return dispatch_.FormMouseDown(e.button, e.x, e.y);
        case Event::Kind::DragEnd:
            return coins_.DragEnded(e.x, e.y, e.inWindow);
        case Event::Kind::Menu:
            return MenuCommand(e.menu);
        case Event::Kind::Close:
            return QuitGame();
        case Event::Kind::Activate:
            FirstActivation();
            return Nothing();
        case Event::Kind::Paint:
            canvas_.Repaint();
            return Nothing();
    }
    return Nothing();
}

}  // namespace tumblor
