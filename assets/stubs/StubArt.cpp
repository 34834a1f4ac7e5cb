// Plain stand-in pictures for engine-only builds.
#include <cstddef>
#include <vector>
#include "assets/art/BuiltinArt.h"
#include "base/Map.h"
using std::size_t;
namespace tumblor::art {
namespace {
// The buffers are static and filled only once, so the data() pointers handed out in the pictures
// stay valid.
const std::vector<std::uint32_t>& Filled(int w, int h, std::uint32_t base) {
    static std::vector<std::uint32_t> store[2];
    // The lowest bit of base picks the buffer: 0x00402000 takes 0, 0x00204001 takes 1. Bases of
    // equal parity would share the first one's pixels and size.
    auto& v = store[base & 1];
    if (v.empty()) {
        v.resize(static_cast<size_t>(w) * h);
        // The pattern adds 0 to 63, so 0x00204001 reaches at most 0x00204040 and only the low byte
        // changes.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                v[static_cast<size_t>(y) * w + x] =
                    base + static_cast<std::uint32_t>((x ^ y) & 0x3f);
    }
    return v;
}
}  // namespace
Picture MachineArt() {
    return {place::kMachineWidth, place::kMachineHeight,
            Filled(place::kMachineWidth, place::kMachineHeight, 0x00402000).data()};
}
Picture SpriteSheet() {
    return {sheet::kWidth, sheet::kHeight,
            Filled(sheet::kWidth, sheet::kHeight, 0x00204001).data()};
}
}  // namespace tumblor::art
