// What the platform hands the game: presses, drag ends, menu commands, close, activation, paint.
// The menu bar's items are named here too, so that the window and the game share one list.
#pragma once

namespace tumblor {

// The menu bar's items. MnuWheelTheme is an array: index 1 .. 10.
enum class Menu {
    mnuGame,
    mnuConfig,
    mnuQuit,
    mnuTheme,
    MnuWheelTheme,
    mnuHelp,
    mnuAbout,
    mnuManual,
    // Beyond the machine's own menus: the View menu, between Theme and Help, and the pay table
    // after the Help menu's own items.
    mnuView,
    mnuZoomIn,
    mnuZoomOut,
    mnuFitToScreen,
    mnuFullScreen,
    mnuReduceFlashing,
    mnuShowBestHolds,
    mnuPayTable
};
inline constexpr int kMenuCount = 16;
inline constexpr int kThemeItems = 10;  // MnuWheelTheme(1 .. 10)

struct MenuRef {
    Menu menu;
    int index = 0;  // 1 .. 10 for MnuWheelTheme, 0 otherwise
    bool operator==(const MenuRef&) const = default;
};

// The keys on the machine. What a key does is decided when it is handled, by what the glass shows
// then, as for a press: Go is Space or Return, Digit one of 1 .. 9 and 0, Back Escape or Backspace.
// Back is Backspace; Escape is Back too, and on full screen with nothing on the glass to close it
// leaves full screen.
enum class Key {
    Coin,
    FiveCoins,
    Go,
    Digit,
    HighScores,
    OwnStats,
    Back,
    Door,
    SoundFx,
    Manual,
    Escape
};

struct Event {
    // End: the program is ended from outside (a signal, the desktop's session ending); the game
    // quits as Game > Quit does, without the wipe, and the program ends with `status`.
    enum class Kind { MouseDown, DragEnd, Menu, Close, Activate, Paint, Key, End };
    Kind kind = Kind::Paint;
    int button = 0;  // 1 left, 2 right, 4 middle
    int x = 0;       // pixels of the 320 x 256 picture
    int y = 0;
    bool inWindow = true;  // DragEnd: released over the window's client area
    MenuRef menu{Menu::mnuGame, 0};
    Key key = Key::Go;
    int digit = 0;   // Key::Digit: 1 .. 9, or 0
    int status = 0;  // End: the program's exit status

    static Event MouseDown(int button, int x, int y) { return {Kind::MouseDown, button, x, y}; }
    static Event DragEnd(int x, int y, bool inWindow = true) {
        return {Kind::DragEnd, 0, x, y, inWindow};
    }
    static Event MenuCommand(MenuRef item) { return {Kind::Menu, 0, 0, 0, true, item}; }
    static Event Close() { return {Kind::Close}; }
    static Event Activate() { return {Kind::Activate}; }
    static Event Paint() { return {Kind::Paint}; }
    static Event End(int status) {
        Event e{Kind::End};
        e.status = status;
        return e;
    }
    static Event KeyPress(Key key, int digit = 0) {
        Event e{Kind::Key};
        e.key = key;
        e.digit = digit;
        return e;
    }
};

}  // namespace tumblor
