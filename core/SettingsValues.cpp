// Numbers of the settings store are plain decimal text; anything else is not a number. Names are
// cut to whole characters.
#include "core/SettingsValues.h"

#include "base/Utf8.h"

namespace tumblor {

std::string FirstCharacters(std::string_view text, std::size_t most) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < most && end < text.size(); ++n) DecodeUtf8(text, end);
    return std::string(text.substr(0, end));
}

std::optional<std::int64_t> ParseWhole(std::string_view text, std::int64_t lowest,
                                       std::int64_t highest) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > (std::int64_t{1} << 40)) return std::nullopt;  // far beyond any range we read
    }
    if (negative) value = -value;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

}  // namespace tumblor
