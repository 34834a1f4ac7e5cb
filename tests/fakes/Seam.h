// The seam a test drives a game through: the game's own seam (its machine state, surfaces, clock,
// menu bar and cues, the marks of the best holds) and rooms of the test's own built on that
// spine, which run one room's procedure by hand on the game's state.
#pragma once

#include "game/Game.h"
#include "game/Rooms.h"

namespace tumblor::testing {

struct Seam : GameSeam, Rooms {
    // The end panels' door of these rooms quits nothing: the game's own quit is its own.
    Seam(frmTumblor& game, const Services& services)
        : GameSeam(game), Rooms(m, spine(), menus, services, [] { return Nothing(); }) {}

    // The marks that stand are the game's own hint's.
    using GameSeam::hint;
};

}  // namespace tumblor::testing
