// The names of the fifteen symbols of each theme that comes with the game, as a player hears them
// read out (symbol number = cell number). A theme of the player's own has no names here.
#pragma once

#include <array>
#include <string_view>

namespace tumblor::themes {

struct ThemeSymbolNames {
    std::string_view theme;  // the theme's file name without ".Thm"
    std::array<std::string_view, 15> symbols;
};

inline constexpr ThemeSymbolNames kSymbolNames[] = {
    {"Classic",
     {"grapes", "horseshoe", "cherries", "lemon", "black bar", "melon", "strawberry", "orange",
      "plum", "seven", "bell", "double red bar", "triple gold bar", "apple core", "clover"}},
    {"Gems",
     {"pearl", "gold nugget", "garnet pair", "citrine", "emerald", "sapphire", "pink heart",
      "topaz", "amethyst", "diamond", "crown", "aquamarine", "ruby ring", "rock", "opal"}},
    {"Space",
     {"comet", "Neptune", "star", "moon", "alien", "galaxy", "Earth", "Mars", "Saturn", "sun",
      "rocket", "satellite", "flying saucer", "asteroid", "black hole"}},
    {"Sweets",
     {"jelly beans", "cookie", "peppermint", "gumdrop", "chocolate bar", "ice cream", "cupcake",
      "wrapped sweet", "donut", "birthday cake", "heart box", "candy cane", "rainbow lollipop",
      "broccoli", "macaron"}},
};

// The names of a built-in theme's symbols, or nullptr for any other theme.
constexpr const std::array<std::string_view, 15>* SymbolNamesOf(std::string_view theme) {
    for (const ThemeSymbolNames& t : kSymbolNames)
        if (t.theme == theme) return &t.symbols;
    return nullptr;
}

}  // namespace tumblor::themes
