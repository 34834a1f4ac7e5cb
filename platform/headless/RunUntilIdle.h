// Running a game on virtual time: every moment it waits for comes at once.
#pragma once

#include <cstdint>

namespace tumblor::headless {

// Runs until no action runs and no event waits (the window timers do not count), or until the
// game waits for a dialog to be answered. nowNs is the virtual clock the game reads. (A template
// so that the services' layer does not include the game.)
template <class Game>
void RunUntilIdle(Game& game, std::int64_t& nowNs) {
    for (int guard = 0; guard < 10'000'000; ++guard) {
        if (game.Ended() || !game.Busy()) return;
        if (game.WaitingForPlayer()) return;
        auto next = game.NextWakeNs();
        if (!next) return;
        if (*next > nowNs) nowNs = *next;
        game.OnWake();
    }
}

// The same with a display that has a refresh of its own (CountingDisplay with refreshNs): its
// frames come between the game's wakes, at their moments.
template <class Game, class TickingDisplay>
void RunUntilIdle(Game& game, std::int64_t& nowNs, TickingDisplay& display) {
    for (int guard = 0; guard < 10'000'000; ++guard) {
        if (game.Ended() || !game.Busy()) return;
        if (game.WaitingForPlayer()) return;
        const auto next = game.NextWakeNs();
        const auto frame = display.NextFrameNs();
        if (frame && (!next || *frame <= *next)) {
            if (*frame > nowNs) nowNs = *frame;
            display.ShowFrame(nowNs);
            continue;
        }
        if (!next) return;
        if (*next > nowNs) nowNs = *next;
        game.OnWake();
    }
}

}  // namespace tumblor::headless
