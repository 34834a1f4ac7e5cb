// The Help menu: the Manual window and the About window.
#include "core/Game.h"

namespace tumblor {

void frmTumblor::ManualCommand() {}
Task frmTumblor::AboutCommand() { co_return; }

}  // namespace tumblor
