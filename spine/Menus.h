// The menu bar as the game last set it: each item's caption and its visible, enabled and checked
// flags, kept here and handed on to the window.
#pragma once

#include <string>

#include "base/Event.h"
#include "platform/Windowing.h"

namespace tumblor {

struct MenuItemState {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
};

class Menus {
  public:
    // Sets up the menu bar as it stands before start-up.
    explicit Menus(Windowing& windowing);
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    const MenuItemState& State(MenuRef item) const;
    void SetCaption(MenuRef item, const std::string& caption);
    void SetVisible(MenuRef item, bool visible);
    void SetEnabled(MenuRef item, bool enabled);
    void SetChecked(MenuRef item, bool checked);

  private:
    MenuItemState& Item(MenuRef item);

    Windowing& windowing_;
    MenuItemState items_[kMenuCount][kThemeItems + 1];
};

}  // namespace tumblor
