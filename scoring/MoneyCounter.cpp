// The four-digit money counter: one coin taken, or coins counted in.
#include "core/Game.h"

namespace tumblor {

Task frmTumblor::UpdateMoney(int amount) {
    m.Player[0].Score = static_cast<int16>(m.Player[0].Score + (amount == 1 ? -1 : amount));
    co_return;
}

}  // namespace tumblor
