// The game's random source in the program: the standard library's 64-bit Mersenne twister,
// reseeded from the full bits of the time of day plus a count of reseeds, so no two reseeds share
// a seed, and fractions in [0, 1) from the top 53 bits of a draw.
#pragma once

#include "platform/StdRandom.h"

namespace tumblor::qt {

using QtRandom = StdRandom;

}  // namespace tumblor::qt
