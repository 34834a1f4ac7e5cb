// The machine artwork, the sprite sheet and the classic theme, compiled into the page's program
// from the same pixel files the generators write for the desktop (little-endian 0x00RRGGBB words,
// rows top to bottom). WebAssembly is little-endian, and its assembler takes the files in with
// the same .incbin in a data section of its own form.
#include <cstddef>
#include <cstdint>

#include "assets/art/BuiltinArt.h"
#include "assets/themes/BuiltinTheme.h"
#include "base/Map.h"

#define TUMBLOR_EMBED(symbol, file)   \
    ".section .rodata." symbol        \
    ",\"\",@\n"                       \
    ".globl " symbol                  \
    "\n"                              \
    ".hidden " symbol                 \
    "\n"                              \
    ".p2align 4\n" symbol             \
    ":\n"                             \
    ".incbin \"" file                 \
    "\"\n"                            \
    ".globl " symbol                  \
    "_end\n"                          \
    ".hidden " symbol "_end\n" symbol \
    "_end:\n"                         \
    ".size " symbol                   \
    "_end, 0\n"                       \
    ".size " symbol ", " symbol "_end - " symbol "\n"

asm(TUMBLOR_EMBED("tumblor_machine_pixels", TUMBLOR_ART_DIR "/machine.rgba")
        TUMBLOR_EMBED("tumblor_sheet_pixels", TUMBLOR_ART_DIR "/sheet.rgba")
            TUMBLOR_EMBED("tumblor_classic_theme", TUMBLOR_CLASSIC_THEME_RAW));

extern "C" {
extern const std::uint32_t tumblor_machine_pixels[];
extern const std::uint32_t tumblor_sheet_pixels[];
extern const std::uint32_t tumblor_classic_theme[];
extern const std::uint32_t tumblor_classic_theme_end[];
}

namespace tumblor::art {

Picture MachineArt() {
    return {place::kMachineWidth, place::kMachineHeight, tumblor_machine_pixels};
}
Picture SpriteSheet() {
    return {sheet::kWidth, sheet::kHeight, tumblor_sheet_pixels};
}
Picture ClassicTheme() {
    constexpr int kWidth = theme::kWidth;
    const auto count = static_cast<std::size_t>(tumblor_classic_theme_end - tumblor_classic_theme);
    return {kWidth, static_cast<int>(count / kWidth), tumblor_classic_theme};
}

}  // namespace tumblor::art
