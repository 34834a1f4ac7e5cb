// What the game's dialogs open with and what they give back: plain data that the game's dialog
// logic fills and reads and the platform's views show.
#pragma once

#include <string>

namespace tumblor {

// What the Configuration dialog opens with.
struct ConfigDialogState {
    std::string name;
    bool soundAvailable = false;
    bool soundChecked = false;
    int slider = 450;  // 0 (slow) .. 500 (fast)
};

// What the player left in it when pressing OK.
struct ConfigDialogResult {
    std::string name;
    bool soundChecked = false;
    int slider = 450;
    bool resetChecked = false;
};

struct AboutContent {
    std::string text;      // "Version 5.1 - ..."
    std::string mailLink;  // opened by the mail picture
    std::string webLink;   // opened by the web picture
};

}  // namespace tumblor
