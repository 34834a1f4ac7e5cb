// Commands in the player's words, for the line that says which one failed.
#include "base/Command.h"

namespace tumblor {

// Each kind reads only the fields it uses: n is a coin count, a wheel or a row depending on the
// kind, and the menu reference counts for MenuItem alone.
std::string CommandName(const Command& c) {
    const std::string n = std::to_string(c.n);
    switch (c.kind) {
        case Command::Kind::Coins:
            // Only exactly 1 takes the singular, so 0 gives "0 coins".
            return n + (c.n == 1 ? " coin" : " coins") + " into the slot";
        case Command::Kind::TakeCoins:
            return n + (c.n == 1 ? " coin" : " coins") + " taken from the pile";
        case Command::Kind::Lever:
            return "the lever";
        case Command::Kind::Hold:
            // Wheels are numbered from 0 in the command but from 1 for the player, so n = 1 reads
            // "wheel 2"; a row already counts from 1 and is printed unchanged.
            return "the hold button of wheel " + std::to_string(c.n + 1);
        case Command::Kind::ShowList:
            return "the high-score list";
        case Command::Kind::ShowOwnStats:
            return "the game's own statistics";
        case Command::Kind::Row:
            return "the statistics of row " + n;
        case Command::Kind::Close:
            return "closing the panel";
        case Command::Kind::PlayOn:
            return "playing on";
        case Command::Kind::Door:
            return "the door";
        case Command::Kind::Mute:
            return "the sound switch";
        case Command::Kind::ReloadTheme:
            return "the theme's picture read again";
        case Command::Kind::MenuItem:
            // The index is added for the wheel theme entry alone, as in "(2)".
            return "the menu command " + std::string(MenuName(c.menu.menu)) +
                   (c.menu.menu == Menu::MnuWheelTheme ? "(" + std::to_string(c.menu.index) + ")"
                                                       : std::string());
    }
    // Reached only by a value outside the enumerators, since every kind returns above.
    return "a command";
}

}  // namespace tumblor
