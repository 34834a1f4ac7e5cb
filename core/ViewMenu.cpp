// The View menu's commands.
#include "core/ViewMenu.h"

namespace tumblor {

// The answer depends on start_, which Show sets, so it can change after a second Show even when
// the options stay the same.
int ViewMenu::Shown() const {
    return ShownScale(options_.Scale, windowing_.LargestScale(), start_);
}

void ViewMenu::Show() {
    // The window's start scale stands for its first show only.
    start_ = shows_++ == 0 ? windowing_.StartScale() : 0;
    windowing_.ShowMachine(options_.Scale, options_.FullScreen);
    for (Menu zoom : {Menu::mnuZoomIn, Menu::mnuZoomOut, Menu::mnuFitToScreen})
        if (menus_.State({zoom}).enabled == options_.FullScreen)
            menus_.SetEnabled({zoom}, !options_.FullScreen);
}

void ViewMenu::Command(MenuRef item) {
    switch (item.menu) {
        case Menu::mnuZoomIn:
        case Menu::mnuZoomOut: {
            // One whole step from the scale shown, within 1 .. the largest that fits.
            const int shown = Shown();
            // The step starts from the shown scale because options_.Scale may be 0 after
            // mnuFitToScreen. With 0 stored and 3 shown, zooming in stores 4; if the largest is 3,
            // the command ends here and the 0 stays.
            const int next = shown + (item.menu == Menu::mnuZoomIn ? 1 : -1);
            if (options_.FullScreen || next < 1 || next > windowing_.LargestScale()) break;
            options_.Scale = static_cast<int16>(next);
            Show();
            break;
        }
        case Menu::mnuFitToScreen:
            if (options_.FullScreen) break;
            // Zooming stores 1 or more, so 0 stays distinct from every chosen step.
            options_.Scale = 0;
            Show();
            break;
        case Menu::mnuFullScreen:
            // Scale is left alone, so leaving full screen passes the earlier scale to ShowMachine
            // again.
            options_.FullScreen = !options_.FullScreen;
            menus_.SetChecked(item, options_.FullScreen);
            Show();
            break;
        case Menu::mnuReduceFlashing:
            options_.ReduceFlashing = !options_.ReduceFlashing;
            menus_.SetChecked(item, options_.ReduceFlashing);
            break;
        case Menu::mnuShowBestHolds:
            options_.HoldHint = !options_.HoldHint;
            menus_.SetChecked(item, options_.HoldHint);
            break;
        default:
            break;
    }
}

}  // namespace tumblor
