// The Configuration command: the dialog's opening values, OK, and the glass brought up to date.
#include "core/Game.h"

namespace tumblor {

Task frmTumblor::ConfigCommand() { co_return; }
void frmTumblor::ApplyConfigOk(const ConfigDialogResult&) {}
ConfigDialogState frmTumblor::ConfigOpening() const { return {}; }
Task frmTumblor::ResetHighScoreList() { co_return; }

}  // namespace tumblor
