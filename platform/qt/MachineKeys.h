// The keys of the machine: which key press on the main window stands for which of the game's keys.
#pragma once

#include <optional>
#include <set>

#include "base/Event.h"

class QKeyEvent;

namespace tumblor::qt {

// The game's key for a key press, or nothing for a key the machine does not take (the menus'
// Alt+letter, the View menu's Ctrl shortcuts, a key held down repeating).
std::optional<Event> MachineKey(const QKeyEvent& event);

// Tells a key's first press from the presses a window system repeats while the key is held
// down: a press of a key not let go since, or one that comes with the very moment of the key's
// last letting go (the repeat of a window system that lets the key go before each press).
class KeyRepeats {
  public:
    // True for a press that counts; the key is down from now on.
    bool FirstPress(const QKeyEvent& press);
    void Released(const QKeyEvent& release);
    // The window lost the keyboard: no key is down any more.
    void Forget();

  private:
    std::set<int> down_;
    int lastReleased_ = 0;
    unsigned long lastReleaseTime_ = 0;
};

}  // namespace tumblor::qt
