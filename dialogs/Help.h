// What the Manual window shows for the manual file as it was read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tumblor {

// A manual longer than this shows its beginning and a line saying so.
inline constexpr std::size_t kManualLimit = 4 * 1024 * 1024;

// content: the manual file's bytes, or nothing when it could not be read from path. The result
// is UTF-8 as far as the file is; the window shows any broken bytes as replacement characters.
std::string ManualWindowText(std::optional<std::string> content, const std::string& path);

}  // namespace tumblor
