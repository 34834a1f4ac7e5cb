// Reading a pay line's text as its symbol numbers.
#include "spine/PayLine.h"

namespace tumblor {

// The symbol numbers of a pattern "a-b-c": plain decimal numbers of one or two digits, each; -1
// for a part that is no such number (the pattern then matches no line).
namespace {
bool IsDigit(char c) {
    return static_cast<unsigned>(c - '0') <= 9;
}
}  // namespace

std::array<int16, kWheels> PatternSymbols(const std::string& pattern) {
    std::array<int16, kWheels> out{-1, -1, -1};
    // A pay line as a spin writes it, quickly: three numbers of one digit or of two not starting
    // with 0, between two dashes.
    {
        const char* p = pattern.data();
        const char* const end = p + pattern.size();
        bool plain = true;
        int numbers[kWheels] = {0, 0, 0};
        for (size_t w = 0; w < kWheels && plain; ++w) {
            if (w > 0) {
                plain = p != end && *p == '-';
                if (plain) ++p;
            }
            if (!plain || p == end || !IsDigit(*p)) {
                plain = false;
                break;
            }
            const bool two = p + 1 != end && IsDigit(p[1]);
            if (two && *p == '0') plain = false;
            numbers[w] = two ? (p[0] - '0') * 10 + (p[1] - '0') : p[0] - '0';
            p += two ? 2 : 1;
        }
        if (plain && p == end)
            return {static_cast<int16>(numbers[0]), static_cast<int16>(numbers[1]),
                    static_cast<int16>(numbers[2])};
    }
    // Anything else, part by part: a part that is no such number is -1.
    const char* c = pattern.data();
    const char* const end = c + pattern.size();
    for (size_t w = 0;; ++w) {
        // One part, up to the next '-' or the end.
        int value = 0;
        int digits = 0;
        bool bad = false;
        for (; c != end && *c != '-'; ++c) {
            if (*c < '0' || *c > '9')
                bad = true;
            else if (++digits <= 2)
                value = value * 10 + (*c - '0');
        }
        if (w < kWheels)
            out[w] = !bad && digits >= 1 && digits <= 2 && (digits == 1 || value >= 10)
                         ? static_cast<int16>(value)
                         : int16{-1};
        if (c == end) {
            if (w != kWheels - 1) out = {-1, -1, -1};  // not one part for each wheel
            return out;
        }
        ++c;  // the '-'
    }
}

}  // namespace tumblor
