// The View menu: how the machine is shown (its scale, full screen, steady lamps, the hint of the
// best holds). Nothing here changes the play, so its commands are taken at once, also while an
// action runs and during a Mania period.
#pragma once

#include "base/Event.h"
#include "platform/Windowing.h"
#include "spine/Machine.h"
#include "spine/Menus.h"

namespace tumblor {

// Changes: the options. Uses: the menus (check marks), the window.
class ViewMenu {
  public:
    ViewMenu(OptionsPart& options, Menus& menus, Windowing& windowing)
        : options_(options), menus_(menus), windowing_(windowing) {}

    static bool IsViewItem(Menu item) {
        return item >= Menu::mnuView && item <= Menu::mnuShowBestHolds;
    }
    void Command(MenuRef item);
    // Shows the machine as the options say (at start, once they are read); the zoom items are off
    // while the machine is alone on the screen (it is then always at the largest scale there).
    void Show();

    // The whole scale the machine's window shows now.
    int Shown() const;

  private:
    OptionsPart& options_;
    Menus& menus_;
    Windowing& windowing_;
    int shows_ = 0;  // how often the machine has been shown
    int start_ = 0;  // the window's start scale, while its first show stands
};

}  // namespace tumblor
