// What the game's dialogs open with and what they give back: plain data that the game's dialog
// logic fills and reads and the platform's views show.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Map.h"
#include "base/Surface.h"

namespace tumblor {

// What the Configuration dialog opens with.
struct ConfigDialogState {
    std::string name;
    bool soundAvailable = false;
    bool soundChecked = false;
    int slider = 450;  // 0 (slow) .. 500 (fast)
    int volume = 80;   // the whole mix, 0 .. 100
};

// What the player left in it when pressing OK.
struct ConfigDialogResult {
    std::string name;
    bool soundChecked = false;
    int slider = 450;
    bool resetChecked = false;
    int volume = 80;
};

struct AboutContent {
    std::string text;      // "Version 5.1 - ..."
    std::string mailLink;  // opened by the mail picture
    std::string webLink;   // opened by the web picture
};

// One line of the Pay Table window: what the pay line must show, left wheel to right, and what
// it pays, with its exact chance per spin.
struct PayTableRow {
    static constexpr int kAny = -1;         // whatever the wheel shows
    static constexpr int kNotThisOne = -2;  // anything but the symbol on the wheel before
    std::array<int, kWheels> cells{};       // a symbol number, kAny or kNotThisOne
    std::string pay;                        // "10"
    std::string chance;                     // "0.3750 %"
    std::string oneIn;                      // "1 in 266.7"
};

// What the Pay Table window shows.
struct PayTableContent {
    Surface symbols;                // the theme's wheel symbols in a row, each 29 x 30
    std::vector<PayTableRow> rows;  // the two fixed rules, then the pay table in its order
    std::string returnPerCoin;      // "148.50 %": coins paid back per coin, spins without holds
    std::string hitFrequency;       // "20.30 %": spins that win
    std::string jackpot;            // "1 in 1000"
    std::array<int, 3> maniaSymbols{};
    std::vector<int> maniaPrizes;  // 20, 30, 40, 50
    int maniaSeconds = 0;          // how long a period lasts
};

// What the machine says about the place under the pointer: the text and the place it belongs to
// (machine pixels); no text, no tip.
struct MachineTip {
    std::string text;
    Rect area;
};

}  // namespace tumblor
