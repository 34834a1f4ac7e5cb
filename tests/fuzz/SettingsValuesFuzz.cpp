// A stored number as the game parses it: whatever the text, the result is a whole number inside
// the range asked for, and it reads back the same when the game writes it out again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/SettingsValues.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first two bytes pick one of the ranges the game reads its keys in.
    static constexpr std::int64_t kRanges[][2] = {
        {-32768, 32767},   {0, 32767}, {-2147483648LL, 2147483647LL},
        {0, 2147483647LL}, {1, 10},    {0, 0}};
    const auto& range = kRanges[data[0] % (sizeof kRanges / sizeof kRanges[0])];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto value = tumblor::ParseWhole(text, range[0], range[1]);
    if (!value) return 0;
    Check(*value >= range[0] && *value <= range[1]);
    // What SaveSettings writes for the value parses back to it.
    const std::string written = std::to_string(*value);
    const auto again = tumblor::ParseWhole(written, range[0], range[1]);
    Check(again && *again == *value);
    // Only digits, a sign and surrounding blanks make a number.
    for (char c : text)
        Check((c >= '0' && c <= '9') || c == '-' || c == '+' || c == ' ' || c == '\t' ||
              c == '\r' || c == '\n');
    // The same text parsed by the C library gives the same number (when the digits alone fit).
    std::string trimmed(text);
    const char* p = trimmed.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (std::strlen(p) < 18) Check(std::strtoll(p, nullptr, 10) == *value);
    return 0;
}
