// The classic theme compiled into the program, for when no theme file can be read.
// The theme generator writes its pixels at build time as little-endian 0x00RRGGBB words,
// row by row, 435 pixels to a row; the assembler takes the file in as it is.
#include "assets/themes/BuiltinTheme.h"

#include <bit>
#include <cstddef>
#include <vector>

#include "base/Map.h"

asm(".pushsection .rodata\n"
    ".balign 4\n"
    ".hidden tumblor_classic_theme_begin\n"
    ".hidden tumblor_classic_theme_end\n"
    "tumblor_classic_theme_begin:\n"
    ".incbin \"" TUMBLOR_CLASSIC_THEME_RAW
    "\"\n"
    "tumblor_classic_theme_end:\n"
    ".popsection\n");

extern "C" const std::uint32_t tumblor_classic_theme_begin[];
extern "C" const std::uint32_t tumblor_classic_theme_end[];

namespace tumblor::art {

namespace {
constexpr int kWidth = theme::kWidth;
}

Picture ClassicTheme() {
    const std::size_t count =
        static_cast<std::size_t>(tumblor_classic_theme_end - tumblor_classic_theme_begin);
    const int height = static_cast<int>(count / kWidth);
    if constexpr (std::endian::native == std::endian::little) {
        return {kWidth, height, tumblor_classic_theme_begin};
    } else {
        static const std::vector<std::uint32_t> swapped = [&] {
            std::vector<std::uint32_t> v(tumblor_classic_theme_begin,
                                         tumblor_classic_theme_begin + count);
            for (std::uint32_t& px : v)
                px = (px >> 24) | ((px >> 8) & 0xFF00u) | ((px << 8) & 0xFF0000u) | (px << 24);
            return v;
        }();
        return {kWidth, height, swapped.data()};
    }
}

}  // namespace tumblor::art
