// The machine's sound cues: the one list of their names, in the order they are numbered. The
// engine's cue numbers, the file names in the Sfx folder ("<name>.wav"), the generator that
// synthesises them and the build's list of files all come from it.
#pragma once

#include <array>
#include <string>
#include <string_view>

// X(name) for every cue, in cue-number order.
#define TUMBLOR_CUE_LIST(X) \
    X(Activate)             \
    X(CircHigh)             \
    X(CircLow)              \
    X(Click)                \
    X(Coin)                 \
    X(Congrats)             \
    X(Door)                 \
    X(Lever)                \
    X(Mania)                \
    X(NoMoney)              \
    X(Pay)                  \
    X(Pick)                 \
    X(Siren4)               \
    X(Siren8)               \
    X(Tick)                 \
    X(WhlRun)               \
    X(WinHigh)              \
    X(WinLow)               \
    X(Wrong)                \
    X(klonk1)               \
    X(klonk2)               \
    X(klonk3)

namespace tumblor {

// The sound cues, numbered as they are loaded into the sound device.
enum Cue : int {
#define TUMBLOR_CUE_ENUMERATOR(name) name,
    TUMBLOR_CUE_LIST(TUMBLOR_CUE_ENUMERATOR)
#undef TUMBLOR_CUE_ENUMERATOR
        kCueCount
};

// The cues' names, by cue number.
inline constexpr std::array<std::string_view, kCueCount> kCueNames = {
#define TUMBLOR_CUE_NAME(name) #name,
    TUMBLOR_CUE_LIST(TUMBLOR_CUE_NAME)
#undef TUMBLOR_CUE_NAME
};

// The cue's file in the Sfx folder.
inline std::string CueFile(int cue) {
    return std::string(kCueNames[static_cast<std::size_t>(cue)]) + ".wav";
}

}  // namespace tumblor
