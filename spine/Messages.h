// A message box with the caption "Tumblor"; the action that tells the player goes on when the
// player closes it.
#pragma once

#include <string>

#include "platform/Windowing.h"
#include "spine/Scheduler.h"
#include "spine/Task.h"

namespace tumblor {

Task TellPlayer(Scheduler& scheduler, Windowing& windowing, std::string text);

}  // namespace tumblor
