// The machine counts in 16-bit numbers: money, spins, wins and win counts stop at the top instead
// of wrapping round to negative numbers.
#pragma once

#include <cstdint>

namespace tumblor {

// The most any 16-bit counter of the machine holds.
inline constexpr std::int16_t kMost16 = 32767;

// value + amount, held within the 16-bit range.
constexpr std::int16_t SaturatingAdd(std::int16_t value, std::int32_t amount) {
    const std::int32_t sum = static_cast<std::int32_t>(value) + amount;
    if (sum > kMost16) return kMost16;
    if (sum < -32768) return -32768;
    return static_cast<std::int16_t>(sum);
}

// value + amount, held within 0 .. 32767: the money and the counters are never negative.
constexpr std::int16_t AddWithin0AndMost(std::int16_t value, std::int32_t amount) {
    const std::int16_t sum = SaturatingAdd(value, amount);
    return sum < 0 ? std::int16_t{0} : sum;
}

// One more spin, win or win of a category; a counter at 32767 stays there.
constexpr void CountOne(std::int16_t& counter) {
    if (counter < kMost16) ++counter;
}

}  // namespace tumblor
