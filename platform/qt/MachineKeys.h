// The keys of the machine: which key press on the main window stands for which of the game's keys.
#pragma once

#include <optional>

#include "base/Event.h"

class QKeyEvent;

namespace tumblor::qt {

// The game's key for a key press, or nothing for a key the machine does not take (the menus'
// Alt+letter, the View menu's Ctrl shortcuts, a key held down repeating).
std::optional<Event> MachineKey(const QKeyEvent& event);

}  // namespace tumblor::qt
