// The wheel spin: its logic, and the animation that shows it.
#include "core/Game.h"

namespace tumblor {

SpinPlan frmTumblor::PlanSpin() { return {}; }
void frmTumblor::ApplySpin(const SpinPlan&) {}
Task frmTumblor::SpinWheels() { co_return; }

}  // namespace tumblor
