// The hold buttons under the wheels.
#include "core/Game.h"

namespace tumblor {

void frmTumblor::ToggleHold(int) {}
void frmTumblor::SetHoldLock(int, int) {}

}  // namespace tumblor
