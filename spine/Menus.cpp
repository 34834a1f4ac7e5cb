// The menu bar's items: what the game last set, handed on to the window.
#include "spine/Menus.h"

namespace tumblor {

// Goes through the setters, so the window and items_ get the same start values. For the items
// outside the theme list only the caption is sent; their flags rest on the defaults of
// MenuItemState.
Menus::Menus(Windowing& windowing) : windowing_(windowing) {
    SetCaption({Menu::mnuGame}, "&Game");
    SetCaption({Menu::mnuConfig}, "&Configuration");
    SetCaption({Menu::mnuQuit}, "&Quit Tumblor");
    SetCaption({Menu::mnuTheme}, "&Theme");
    SetCaption({Menu::mnuHelp}, "&Help");
    SetCaption({Menu::mnuAbout}, "&About Tumblor");
    SetCaption({Menu::mnuManual}, "&Manual For Tumblor");
    SetCaption({Menu::mnuView}, "&View");
    SetCaption({Menu::mnuZoomIn}, "Zoom &In");
    SetCaption({Menu::mnuZoomOut}, "Zoom &Out");
    SetCaption({Menu::mnuFitToScreen}, "Fit To &Screen");
    SetCaption({Menu::mnuFullScreen}, "&Full Screen");
    SetCaption({Menu::mnuReduceFlashing}, "&Reduce Flashing");
    SetCaption({Menu::mnuShowBestHolds}, "Show &Best Holds");
    SetCaption({Menu::mnuPayTable}, "&Pay Table");
    // Theme items count from 1, and only the first starts out visible and enabled.
    for (int i = 1; i <= kThemeItems; ++i) {
        MenuRef item{Menu::MnuWheelTheme, i};
        SetCaption(item, "&Theme" + std::to_string(i));
        SetVisible(item, i == 1);
        SetEnabled(item, i == 1);
        SetChecked(item, false);
    }
}

const MenuItemState& Menus::State(MenuRef item) const {
    // The index counts for MnuWheelTheme alone, where it must lie within 0 .. kThemeItems; an item
    // of another menu lands in slot 0 whatever its index.
    return items_[static_cast<int>(item.menu)][item.menu == Menu::MnuWheelTheme ? item.index : 0];
}

// Private, so a change from outside has to take a setter, which also tells the window.
MenuItemState& Menus::Item(MenuRef item) {
    return items_[static_cast<int>(item.menu)][item.menu == Menu::MnuWheelTheme ? item.index : 0];
}

void Menus::SetCaption(MenuRef item, const std::string& caption) {
    // Stored and passed on even when nothing changed, so a repeated call reaches the window again.
    Item(item).caption = caption;
    windowing_.SetMenuCaption(item, caption);
}
void Menus::SetVisible(MenuRef item, bool visible) {
    Item(item).visible = visible;
    windowing_.SetMenuVisible(item, visible);
}
void Menus::SetEnabled(MenuRef item, bool enabled) {
    Item(item).enabled = enabled;
    windowing_.SetMenuEnabled(item, enabled);
}
void Menus::SetChecked(MenuRef item, bool checked) {
    Item(item).checked = checked;
    windowing_.SetMenuChecked(item, checked);
}

}  // namespace tumblor
