// What a player can do on the machine, however it was asked for: the click areas turn a press of
// the mouse into a command, a key is one, and a page in a browser may hand one in as it is. The
// game carries each out in its turn against what the glass shows then; a command the glass does
// not take then does nothing.
#pragma once

#include <string>

#include "base/MenuItems.h"

namespace tumblor {

struct Command {
    enum class Kind {
        Coins,         // n coins (one, or a handful of five) from the pile straight into the slot
        TakeCoins,     // n coins from the pile into the hand, to be let go where the player likes
        Lever,         // a spin: the lever pulled with a credit in
        Hold,          // wheel n (0 the left) held for the next spin, or let go
        ShowList,      // the high-score list on the glass
        ShowOwnStats,  // the statistics of the game in play
        Row,           // the statistics of the game in row n (1 .. 10) of the list on the glass
        Close,         // the list or a statistics panel closed: the wheels again
        PlayOn,        // the end panel's coins: twenty coins more, or on after the congratulations
        Door,          // the end panel's door: the game ends
        Mute,          // the sound switched off, or on again
        MenuItem,      // a command of the menu bar
        // The checked theme's picture read again from its file, where a front end has put a
        // picture of the player's own in its place (the page's Theme > Open Picture...).
        ReloadTheme,
    };
    Kind kind = Kind::Lever;
    int n = 0;
    MenuRef menu{Menu::mnuGame, 0};

    static constexpr Command Coins(int coins) { return {Kind::Coins, coins}; }
    static constexpr Command TakeCoins(int coins) { return {Kind::TakeCoins, coins}; }
    static constexpr Command Lever() { return {Kind::Lever}; }
    static constexpr Command Hold(int wheel) { return {Kind::Hold, wheel}; }
    static constexpr Command ShowList() { return {Kind::ShowList}; }
    static constexpr Command ShowOwnStats() { return {Kind::ShowOwnStats}; }
    static constexpr Command Row(int row) { return {Kind::Row, row}; }
    static constexpr Command Close() { return {Kind::Close}; }
    static constexpr Command PlayOn() { return {Kind::PlayOn}; }
    static constexpr Command Door() { return {Kind::Door}; }
    static constexpr Command Mute() { return {Kind::Mute}; }
    static constexpr Command Item(MenuRef item) { return {Kind::MenuItem, 0, item}; }
    static constexpr Command ReloadTheme() { return {Kind::ReloadTheme}; }

    bool operator==(const Command&) const = default;
};

// The command in the player's words: "the lever", "the hold button of wheel 2", "the menu
// command mnuQuit".
std::string CommandName(const Command& command);

}  // namespace tumblor
