// The game's windows on a Wayland desktop, where the compositor, not the program, decides where
// top-level windows go and whether one stays above the others.
#pragma once

namespace tumblor::qt {

// The program runs as a Wayland client (Qt's wayland platform, in any of its variants).
bool OnWayland();

// On Wayland every window of the program gets a title bar of the game's own instead of the one
// Qt draws there: the icon, the caption, a close box and, where the window has one, a minimize
// box, but never a maximize box. (Qt's own title bar offers maximize on every window, and a
// compositor that holds a maximized window to the size it gave, as weston does, ends a program
// whose window keeps its fixed size.) A press and drag on the bar moves the window. Does nothing
// off Wayland, or when QT_WAYLAND_DISABLE_WINDOWDECORATION asks for windows without title bars;
// runs once per program, later calls do nothing.
void UseGameTitleBarsOnWayland();

}  // namespace tumblor::qt
