// The machine state: every variable of the game under its own name. Plain data.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Map.h"

namespace tumblor {

using int16 = std::int16_t;
using int32 = std::int32_t;

// What the glass shows (ScreenMode).
enum class Glass : int16 { Wheels = 0, HighScores = 1, Stats = 2, NoMoney = 3, Congrats = 4 };

struct PlayerRecord {
    std::string Name;
    int16 Score = 0;
    std::array<int16, 12> Stat{};  // winning spins per win category 0 .. 11
    int32 ETime = 0;               // play time in milliseconds
    int16 Played = 0;              // spins played
    int16 Wun = 0;                 // winning spins
    bool operator==(const PlayerRecord&) const = default;
};

struct PayLine {
    std::string Pattern;  // "3-0-3"
    int16 Pay = 0;
    int16 Level = 0;  // win category 2 .. 11
    // The pattern's three symbol numbers (-1 where it names none), for judging without text.
    std::array<int16, kWheels> Symbols{-1, -1, -1};
};

// The machine state comes in parts, one for each room that changes it; a room is handed the parts
// it may change by reference and the parts it only reads by const reference. Machine joins the
// parts into the one plain record that the settings store mirrors and a test sets up in a line.

// Program identity and folders (the start-up).
struct ProgramPart {
    std::string ProgramVersion;
    std::string ProgramDate;
    std::string ProductName;
    std::string GfxPath;        // with the trailing separator
    std::string SfxPath;        // with the trailing separator
    std::string ProgramFolder;  // without a trailing separator: where manual.txt is
};

// What the player set in the Configuration dialog.
struct PreferencesPart {
    int16 SoundSetting = 0;  // 1 = on
    int32 Speed = 0;         // 0 .. 500, larger is slower
    bool ResetHighScoreRequest = false;
};

// The player's options beyond the machine's own settings, kept in the store's [Options] section.
// At their defaults the game looks, sounds and times exactly as the machine always did.
inline constexpr int kMaxScale = 64;  // the largest Scale a store may hold

struct OptionsPart {
    int16 Scale = 0;              // pixels of the screen per pixel of the machine; 0 = fit
    bool FullScreen = false;      // the machine alone on the screen
    bool ReduceFlashing = false;  // every flash shows its lit state steadily
    int16 Volume = 80;            // the whole mix, 0 .. 100
    bool HoldHint = false;        // a marker beside the hold buttons of the best holds
};

// The themes found and the one chosen.
struct ThemeListPart {
    int16 ThemeIndex = 0;  // 1 .. ThemeCount
    int16 ThemeCount = 0;  // 0 .. 10
    std::vector<std::string> ThemeNames =
        std::vector<std::string>(1);  // 1 .. ThemeCount; [0] unused
};

// Whether the machine can sound: a sound device opened.
struct AudioPart {
    bool SoundAvailable = false;
};

// A reel strip's places: each wheel shows 20 symbols in turn.
inline constexpr int kStripLength = 20;
// The place of a strip that the glass shows in row `row` (0 the top one) while the wheel stands at
// `stop`: the top row shows the place behind the stop, each row below one more behind.
constexpr int GlassRowPlace(int stop, int row) {
    return (stop + kStripLength - 1 - row) % kStripLength;
}
// The place of a strip on the pay line (the middle row the glass shows) while the wheel stands at
// `stop`: two places behind the one that entered at the top.
constexpr int PayLineRow(int stop) {
    return GlassRowPlace(stop, 1);
}

// The symbols that win the lamp wheel's prize during a Mania period.
inline constexpr std::size_t kManiaSymbols = 3;

// The game tables, built once at start and only read after.
struct TablesPart {
    std::array<int16, 15> SymbolLeft{};
    int16 WheelCoords[kWheels][2]{};  // [w][0] left edge, [w][1] width to the right edge of wheel 2
    int16 Strip[kStripLength][kWheels]{};  // Strip[p][w]
    // The symbol on the pay line of wheel w standing at `stop`.
    int16 PayLineSymbol(int w, int stop) const { return Strip[PayLineRow(stop)][w]; }
    std::array<PayLine, 38> PayTable{};
    std::array<std::string, kManiaSymbols> ManiaSymbols;
    std::array<int16, kManiaSymbols> ManiaSymbolNumbers{-1, -1, -1};  // the same as numbers
    // The first pay-table row of each line of symbols 0 .. 14 (LineIndex), -1 none.
    static constexpr int kSymbolCount = 15;
    static constexpr size_t kLineCount = size_t{kSymbolCount} * kSymbolCount * kSymbolCount;
    static constexpr size_t LineIndex(int a, int b, int c) {
        return (static_cast<size_t>(a) * kSymbolCount + static_cast<size_t>(b)) * kSymbolCount +
               static_cast<size_t>(c);
    }
    std::array<int16, kLineCount> PayRowOf = [] {
        std::array<int16, kLineCount> none{};
        none.fill(-1);
        return none;
    }();
};

// The wheels and the pay line the last spin left.
struct WheelsPart {
    std::array<int16, kWheels> Stop{};
    std::string LineText;
};

// The hold buttons.
struct HoldsPart {
    std::array<int16, kWheels> Held{};
    int16 HeldCount = 0;
    std::array<int16, kWheels> HoldLock{};
    bool HoldAllowed = false;
};

// The last spin's win.
struct WinPart {
    std::array<int16, kWheels> WinWheels{};
    bool MarkedWin = false;
    int16 WinAmount = 0;
    bool CongratsPending = false;
    bool CongratsShown = false;
};

// The credits in the machine and the coins in the hand.
struct CreditsPart {
    int16 Credits = 0;
    int16 CoinsInHand = 0;
};

struct CounterPart {
    std::array<int16, 4> MoneyDigits{};  // [0] = units
};

// What the glass shows and which entry of the list.
struct GlassPart {
    Glass ScreenMode = Glass::Wheels;
    int16 InfoRecord = 0;
    int16 PlayerRank = 0;
};

struct ManiaPart {
    bool ManiaActive = false;
    int16 ManiaTicks = 0;
};

// The current game and the high-score list.
struct RecordsPart {
    int32 GameStartTick = 0;
    // Player(0) is the current game; Player(1 .. 10) the high-score list, best first.
    std::array<PlayerRecord, 11> Player{};
};

struct Machine : ProgramPart,
                 PreferencesPart,
                 OptionsPart,
                 ThemeListPart,
                 AudioPart,
                 TablesPart,
                 WheelsPart,
                 HoldsPart,
                 WinPart,
                 CreditsPart,
                 CounterPart,
                 GlassPart,
                 ManiaPart,
                 RecordsPart {};

}  // namespace tumblor
