// Plain stand-in pictures for engine-only builds.
#include "assets/themes/BuiltinTheme.h"

#include <vector>

namespace tumblor::art {

Picture ClassicTheme() {
    static std::vector<std::uint32_t> v;
    if (v.empty()) {
        v.resize(435 * 37);
        // Column x falls in one of 15 bands 29 pixels wide, from 0x101010 for band 0 to 0xF0F0F0
        // for band 14; rows 30 to 36 add 0xC0.
        for (int y = 0; y < 37; ++y)
            for (int x = 0; x < 435; ++x)
                v[y * 435 + x] = 0x00101010u * static_cast<std::uint32_t>((x / 29) % 15 + 1) +
                                 (y < 30 ? 0 : 0x000000c0u);
    }
    return {435, 37, v.data()};
}

}  // namespace tumblor::art
