// The keys of the machine: which key press on the main window stands for which of the game's keys.
#include "platform/qt/MachineKeys.h"

#include <QKeyEvent>

namespace tumblor::qt {

std::optional<Event> MachineKey(const QKeyEvent& event) {
    // Holding a key down presses once.
    if (event.isAutoRepeat()) return std::nullopt;
    // Dropping these two flags lets keypad digits and Enter count like the main ones.
    const Qt::KeyboardModifiers mods =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (mods & ~Qt::ShiftModifier) return std::nullopt;  // Ctrl, Alt and Meta are the menus'
    const bool shift = mods & Qt::ShiftModifier;
    const int key = event.key();
    // The digit codes are consecutive, so Key_7 gives 7. With Shift a digit falls through to the
    // default and is not taken.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !shift)
        return Event::KeyPress(Key::Digit, key - Qt::Key_0);
    switch (key) {
        case Qt::Key_C:
            return Event::KeyPress(shift ? Key::FiveCoins : Key::Coin);
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Event::KeyPress(Key::Go);
        case Qt::Key_H:
            return Event::KeyPress(Key::HighScores);
        case Qt::Key_S:
            return Event::KeyPress(Key::OwnStats);
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
            return Event::KeyPress(Key::Back);
        case Qt::Key_Q:
            return Event::KeyPress(Key::Door);
        case Qt::Key_M:
            return Event::KeyPress(Key::SoundFx);
        case Qt::Key_F1:
            return Event::KeyPress(Key::Manual);
        default:
            return std::nullopt;
    }
}

bool KeyRepeats::FirstPress(const QKeyEvent& press) {
    const int key = press.key();
    // The third test is for a release that came without the auto-repeat flag and emptied down_:
    // released at 5000 and pressed at 5000 is a repeat, pressed at 5001 is a new press.
    const bool repeat = press.isAutoRepeat() || down_.count(key) != 0 ||
                        (key == lastReleased_ && press.timestamp() == lastReleaseTime_);
    // Entered for repeats as well, since the key is down again either way.
    down_.insert(key);
    return !repeat;
}

void KeyRepeats::Released(const QKeyEvent& release) {
    // A repeat's release leaves the key in down_, so the press after it still counts as held.
    if (release.isAutoRepeat()) return;
    down_.erase(release.key());
    lastReleased_ = release.key();
    lastReleaseTime_ = release.timestamp();
}

void KeyRepeats::Forget() {
    // A key let go in another window sends no release here; left in down_, its next real press
    // would be taken for a repeat.
    down_.clear();
    lastReleased_ = 0;
}

}  // namespace tumblor::qt
