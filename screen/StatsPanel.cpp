// The statistics panel on the glass and its running play-time clock.
#include "core/Game.h"

namespace tumblor {

Task frmTumblor::ShowStatsPanel(int) { co_return; }
void frmTumblor::ElapsedTimeTick() {}

}  // namespace tumblor
