// The menu bar's items: the one list of their names, in their order. The game's menu numbers,
// the names that say which item's command failed and the window's object names all come from it.
#pragma once

#include <iterator>
#include <string_view>

// X(name) for every item, in menu-number order: the machine's own menus, then the View menu
// (shown between Theme and Help) and the Pay Table (after the Help menu's own items).
#define TUMBLOR_MENU_LIST(X) \
    X(mnuGame)               \
    X(mnuConfig)             \
    X(mnuQuit)               \
    X(mnuTheme)              \
    X(MnuWheelTheme)         \
    X(mnuHelp)               \
    X(mnuAbout)              \
    X(mnuManual)             \
    X(mnuView)               \
    X(mnuZoomIn)             \
    X(mnuZoomOut)            \
    X(mnuFitToScreen)        \
    X(mnuFullScreen)         \
    X(mnuReduceFlashing)     \
    X(mnuShowBestHolds)      \
    X(mnuPayTable)

namespace tumblor {

// The menu bar's items. MnuWheelTheme is an array: index 1 .. 10.
enum class Menu {
#define TUMBLOR_MENU_ENUMERATOR(name) name,
    TUMBLOR_MENU_LIST(TUMBLOR_MENU_ENUMERATOR)
#undef TUMBLOR_MENU_ENUMERATOR
};

// The items' names, by menu number: "mnuGame", ..., "MnuWheelTheme", ...
inline constexpr std::string_view kMenuNames[] = {
#define TUMBLOR_MENU_NAME(name) #name,
    TUMBLOR_MENU_LIST(TUMBLOR_MENU_NAME)
#undef TUMBLOR_MENU_NAME
};
inline constexpr int kMenuCount = static_cast<int>(std::size(kMenuNames));
inline constexpr int kThemeItems = 10;  // MnuWheelTheme(1 .. 10)

constexpr std::string_view MenuName(Menu menu) {
    const int i = static_cast<int>(menu);
    return i >= 0 && i < kMenuCount ? kMenuNames[i] : std::string_view("an unknown menu item");
}

struct MenuRef {
    Menu menu;
    int index = 0;  // 1 .. 10 for MnuWheelTheme, 0 otherwise
    bool operator==(const MenuRef&) const = default;
};

}  // namespace tumblor
