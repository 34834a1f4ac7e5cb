// Themes: finding the theme files, the theme menu, loading and drawing a theme.
#include "assets/themes/BuiltinTheme.h"
#include "core/Game.h"

namespace tumblor {

Task frmTumblor::EnumerateThemes() { co_return; }
void frmTumblor::LoadTheme(const std::string&) {
    const art::Picture p = art::ClassicTheme();
    ThemeDC = Surface(p.width, p.height, p.pixels);
}
void frmTumblor::DrawThemeArt() {}
Task frmTumblor::RestoreWheelWindow() { co_await BlindWipe(1); }
Task frmTumblor::MnuWheelThemeClick(int) { co_return; }

}  // namespace tumblor
