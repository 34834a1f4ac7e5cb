// The settings and statistics store: read once at start, written once at quit.
#pragma once

#include <string>

#include "core/GameData.h"
#include "platform/SettingsStore.h"
#include "scoring/HighScores.h"
#include "spine/Machine.h"
#include "spine/Menus.h"

namespace tumblor {

// Changes and reads: the whole stored state (the program's identity, the preferences, the chosen
// theme, the player's name and the high-score list), which the store mirrors. The high-score list
// takes the finished game at quit; the theme menu shows the chosen theme's check mark.
class Settings {
  public:
    Settings(Machine& m, GameData& data, HighScores& highScores, Menus& menus, SettingsStore& store)
        : m(m), data_(data), highScores_(highScores), menus_(menus), store_(store) {}

    void LoadSettings();
    // The store has been read into the machine.
    bool Loaded() const { return loaded_; }
    bool SaveSettings();  // false when the store could not be written
    // The store written now as SaveSettings writes it, the game in play entered into the list it
    // holds, while the machine's own list stays as it is (so the game enters it once, when it
    // ends). False when the store could not be written.
    bool KeepNow();
    // What the player is told when the store could not be written.
    std::string SaveFailure();
    // What the player is told once at start about a store that could not be read (and what
    // becomes of it at quit); empty when all is well.
    std::string StartNotice() { return store_.StartNotice(); }

  private:
    // The player's options beyond the machine's own settings: the [Options] section.
    void LoadOptions();
    void SaveOptions();

    Machine& m;  // named as the game names its state: this room reads and writes all of it
    GameData& data_;
    HighScores& highScores_;
    Menus& menus_;
    SettingsStore& store_;
    bool loaded_ = false;
};

}  // namespace tumblor
