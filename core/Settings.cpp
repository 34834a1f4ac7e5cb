// The settings and statistics store: read once at start, written once at quit.
#include "core/Game.h"

namespace tumblor {

void frmTumblor::LoadSettings() {
    m.SoundSetting = 1;
    m.ThemeIndex = 1;
    m.Speed = 50;
    m.Player[0].Name = "NoName";
}
bool frmTumblor::SaveSettings() { return sv.settings.Commit(); }

}  // namespace tumblor
