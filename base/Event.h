// What the platform hands the game: presses, drag ends, menu commands, keys, commands, close,
// activation, paint.
#pragma once

#include "base/Command.h"
#include "base/MenuItems.h"

namespace tumblor {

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
    // Do: a command of the machine as it stands (what a press or a key comes to), from a front end
    // that has commands of its own.
    enum class Kind { MouseDown, DragEnd, Menu, Close, Activate, Paint, Key, End, Do };
    Kind kind = Kind::Paint;
    int button = 0;  // 1 left, 2 right, 4 middle
    int x = 0;       // pixels of the 320 x 256 picture
    int y = 0;
    bool inWindow = true;  // DragEnd: released over the window's client area
    MenuRef menu{Menu::mnuGame, 0};
    Key key = Key::Go;
    int digit = 0;      // Key::Digit: 1 .. 9, or 0
    int status = 0;     // End: the program's exit status
    Command command{};  // Do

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
    static Event Do(const Command& command) {
        Event e{Kind::Do};
        e.command = command;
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
