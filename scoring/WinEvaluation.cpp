// Judging a spin, the win show and the payout.
#include "core/Game.h"

namespace tumblor {

Task frmTumblor::EvaluateSpin() { co_return; }
std::string frmTumblor::NextSymbolToken(const std::string&) { return {}; }
Task frmTumblor::RunSiren(int) { co_return; }
Task frmTumblor::PayOut(int) { co_return; }

}  // namespace tumblor
