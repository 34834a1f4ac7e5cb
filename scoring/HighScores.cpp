// The high-score list: the placement rule, the panel, the entry at quit.
#include "core/Game.h"

namespace tumblor {

void frmTumblor::InsertIntoHighScores() {}
Task frmTumblor::ShowHighScores() { co_return; }

}  // namespace tumblor
