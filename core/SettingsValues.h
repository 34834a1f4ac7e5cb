// Reading numbers back from the settings store: whole decimal numbers within a range, or nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tumblor {

// A whole decimal number ("50", "-3", " 7 ") within [lowest, highest]; nothing for anything else
// (empty, "5x", "1e3", "3.5", out of range).
std::optional<std::int64_t> ParseWhole(std::string_view text, std::int64_t lowest,
                                       std::int64_t highest);

}  // namespace tumblor
