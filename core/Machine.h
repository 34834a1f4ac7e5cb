// The machine state: every variable of the game under its own name. Plain data.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
};

struct Machine {
    // Program identity and folders.
    std::string ProgramVersion;
    std::string ProgramDate;
    std::string ProductName;
    std::string GfxPath;        // with the trailing separator
    std::string SfxPath;        // with the trailing separator
    std::string ProgramFolder;  // without a trailing separator: where manual.txt is

    // Settings and sound.
    int16 SoundSetting = 0;  // 1 = on
    int32 Speed = 0;         // 0 .. 500, larger is slower
    int16 ThemeIndex = 0;    // 1 .. ThemeCount
    int16 ThemeCount = 0;    // 0 .. 10
    std::vector<std::string> ThemeNames =
        std::vector<std::string>(1);  // 1 .. ThemeCount; [0] unused
    bool SoundAvailable = false;
    bool ResetHighScoreRequest = false;

    // Game tables, built once.
    std::array<int16, 15> SymbolLeft{};
    int16 WheelCoords[3][2]{};  // [w][0] left edge, [w][1] width to the right edge of wheel 2
    int16 Strip[20][3]{};       // Strip[p][w]
    std::array<PayLine, 38> PayTable{};
    std::array<std::string, 3> ManiaSymbols;

    // Wheels and the spin.
    std::array<int16, 3> Stop{};
    std::array<int16, 3> Held{};
    int16 HeldCount = 0;
    std::array<int16, 3> HoldLock{};
    bool HoldAllowed = false;
    std::string LineText;
    std::array<int16, 3> WinWheels{};
    bool MarkedWin = false;
    int16 WinAmount = 0;

    // Money, credits and panels.
    int16 Credits = 0;
    int16 CoinsInHand = 0;
    std::array<int16, 4> MoneyDigits{};  // [0] = units
    Glass ScreenMode = Glass::Wheels;
    int16 InfoRecord = 0;
    int16 PlayerRank = 0;
    bool ManiaActive = false;
    int16 ManiaTicks = 0;
    bool CongratsPending = false;
    bool CongratsShown = false;
    int32 GameStartTick = 0;

    // Player(0) is the current game; Player(1 .. 10) the high-score list, best first.
    std::array<PlayerRecord, 11> Player{};
};

}  // namespace tumblor
