// The pay line's text: a line as a spin writes it ("9-10-12"), or a pay-table pattern, read as the
// symbol numbers it shows.
#pragma once

#include <array>
#include <string>

#include "spine/Machine.h"

namespace tumblor {

// The symbol numbers of a pay-table pattern or a pay line "a-b-c" (-1 for a part no line can
// show).
std::array<int16, kWheels> PatternSymbols(const std::string& pattern);

}  // namespace tumblor
