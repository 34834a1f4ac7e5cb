// Coins: the pile, the slot, credits, the falling coin and the end panels.
#include "core/Game.h"

namespace tumblor {

void frmTumblor::PileMouseDown(int) {}
Task frmTumblor::SlotDragDrop() { co_return; }
Task frmTumblor::FormDragDrop(int, int) { co_return; }
void frmTumblor::ChangeCredit(bool) {}
Task frmTumblor::ShowNoMoneyPanel() { co_return; }
Task frmTumblor::ShowCongratsPanel() { co_return; }
Task frmTumblor::PanelQuit() { co_await QuitGame(); }
Task frmTumblor::PanelContinue() { co_return; }

}  // namespace tumblor
