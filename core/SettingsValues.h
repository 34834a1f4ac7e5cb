// Reading values back from the settings store: whole decimal numbers within a range, or nothing;
// names as long as the Configuration dialog lets them be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumblor {

// A whole decimal number ("50", "-3", " 7 ") within [lowest, highest]; nothing for anything else
// (empty, "5x", "1e3", "3.5", out of range).
std::optional<std::int64_t> ParseWhole(std::string_view text, std::int64_t lowest,
                                       std::int64_t highest);

// The most characters of a name, as the Configuration dialog takes them.
inline constexpr std::size_t kNameCharacters = 10;

// The first `most` characters of a text (UTF-8), cut between two characters; a byte that is not
// part of a well-formed UTF-8 sequence is a character of its own and is kept as it is.
std::string FirstCharacters(std::string_view text, std::size_t most);

}  // namespace tumblor
