// The game object: construction, the platform's entry points and the routing of events.
#include "core/Game.h"

#include "assets/art/BuiltinArt.h"
#include "base/Map.h"

namespace tumblor {

frmTumblor::frmTumblor(Services services, std::string folder)
    : scheduler(services.clock, services.wake), sv(services) {
    m.ProgramFolder = std::move(folder);
    scheduler.SetEventHandler([this](const Event& e) { return HandleEvent(e); });
    scheduler.SetTimerHandler([this](TimerId id) {
        if (id == tmrElapsedTime) ElapsedTimeTick();
        if (id == tmrMultiCheck) MultiCheckTick();
    });
    scheduler.SetBeforeYield([this] { sv.display.SurfaceChanged(ScreenDC); });

    // The menu bar as it stands before start-up.
    SetMenuCaption({Menu::mnuGame}, "&Game");
    SetMenuCaption({Menu::mnuConfig}, "&Configuration");
    SetMenuCaption({Menu::mnuQuit}, "&Quit Tumblor");
    SetMenuCaption({Menu::mnuTheme}, "&Theme");
    SetMenuCaption({Menu::mnuHelp}, "&Help");
    SetMenuCaption({Menu::mnuAbout}, "&About Tumblor");
    SetMenuCaption({Menu::mnuManual}, "&Manual For Tumblor");
    for (int i = 1; i <= 10; ++i) {
        MenuRef item{Menu::MnuWheelTheme, i};
        SetMenuCaption(item, "&Theme" + std::to_string(i));
        SetMenuVisible(item, i == 1);
        SetMenuEnabled(item, i == 1);
        SetMenuChecked(item, false);
    }
}

void frmTumblor::Start() {
    scheduler.Run(LoadSequence());
}

void frmTumblor::Post(const Event& event) {
    scheduler.Post(event);
}

void frmTumblor::OnWake() {
    scheduler.OnWake();
}

frmTumblor::MenuItemState& frmTumblor::MenuState(MenuRef item) {
    return menus_[static_cast<int>(item.menu)][item.menu == Menu::MnuWheelTheme ? item.index : 0];
}

void frmTumblor::SetMenuCaption(MenuRef item, const std::string& caption) {
    MenuState(item).caption = caption;
    sv.windowing.SetMenuCaption(item, caption);
}
void frmTumblor::SetMenuVisible(MenuRef item, bool visible) {
    MenuState(item).visible = visible;
    sv.windowing.SetMenuVisible(item, visible);
}
void frmTumblor::SetMenuEnabled(MenuRef item, bool enabled) {
    MenuState(item).enabled = enabled;
    sv.windowing.SetMenuEnabled(item, enabled);
}
void frmTumblor::SetMenuChecked(MenuRef item, bool checked) {
    MenuState(item).checked = checked;
    sv.windowing.SetMenuChecked(item, checked);
}

// The two invisible controls over the machine picture take their own presses and drops.
namespace {
bool InPile(int x, int y) {
    return place::kCoinPile.Contains(x, y);
}
bool InSlot(int x, int y) {
    return place::kSlot.Contains(x, y);
}
Task Nothing() {
    co_return;
}
}  // namespace

Task frmTumblor::HandleEvent(const Event& e) {
    switch (e.kind) {
        case Event::Kind::MouseDown:
            if (InPile(e.x, e.y)) return PileMouseDown(e.button);
            if (InSlot(e.x, e.y)) return Nothing();
            return FormMouseDown(e.button, e.x, e.y);
        case Event::Kind::DragEnd: {
            if (!dragActive) return Nothing();
            dragActive = false;
            sv.windowing.SetPointer(Pointer::Default);
            if (!e.inWindow || InPile(e.x, e.y)) return Nothing();
            if (InSlot(e.x, e.y)) return SlotDragDrop();
            return FormDragDrop(e.x, e.y);
        }
        case Event::Kind::Menu:
            return MenuCommand(e.menu);
        case Event::Kind::Close:
            return QuitGame();
        case Event::Kind::Activate:
            FirstActivation();
            return Nothing();
        case Event::Kind::Paint:
            Repaint();
            return Nothing();
    }
    return Nothing();
}

}  // namespace tumblor
