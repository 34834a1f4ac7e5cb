// The View menu's commands.
#include "core/ViewMenu.h"

namespace tumblor {

void ViewMenu::Command(MenuRef item) {
    switch (item.menu) {
        case Menu::mnuFullScreen:
            options_.FullScreen = !options_.FullScreen;
            menus_.SetChecked(item, options_.FullScreen);
            break;
        case Menu::mnuReduceFlashing:
            options_.ReduceFlashing = !options_.ReduceFlashing;
            menus_.SetChecked(item, options_.ReduceFlashing);
            break;
        case Menu::mnuShowBestHolds:
            options_.HoldHint = !options_.HoldHint;
            menus_.SetChecked(item, options_.HoldHint);
            break;
        default:  // the zoom items: the window's own business, told to it as they come
            break;
    }
}

}  // namespace tumblor
