// The Mania period: the thermometer, the lamp wheel, the menus and the topmost window.
#include "core/Game.h"

namespace tumblor {

void frmTumblor::StartMania() {}
void frmTumblor::MultiCheckTick() {}
Task frmTumblor::ManiaWheel() { co_return; }

}  // namespace tumblor
