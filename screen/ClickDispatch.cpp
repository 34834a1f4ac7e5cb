// Presses on the machine: click areas by screen mode and the dispatch table.
#include "core/Game.h"

namespace tumblor {

int16 frmTumblor::HitTest(int, int) const { return 0; }
Task frmTumblor::FormMouseDown(int, int, int) { co_return; }
Task frmTumblor::PullLever() { co_return; }
Task frmTumblor::ClosePanel() { co_return; }

}  // namespace tumblor
