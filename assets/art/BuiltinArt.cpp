// The machine artwork and the sprite sheet, embedded from the pictures painted at build time.
#include "assets/art/BuiltinArt.h"

#include <cstdint>

#include "base/Map.h"

// Both files hold little-endian 32-bit pixels 0x00RRGGBB, rows top to bottom, no header.
asm(".section .rodata\n"
    ".balign 16\n"
    ".globl tumblor_machine_pixels\n"
    ".hidden tumblor_machine_pixels\n"
    ".type tumblor_machine_pixels, @object\n"
    "tumblor_machine_pixels:\n"
    ".incbin \"" TUMBLOR_ART_DIR
    "/machine.rgba\"\n"
    ".size tumblor_machine_pixels, . - tumblor_machine_pixels\n"
    ".balign 16\n"
    ".globl tumblor_sheet_pixels\n"
    ".hidden tumblor_sheet_pixels\n"
    ".type tumblor_sheet_pixels, @object\n"
    "tumblor_sheet_pixels:\n"
    ".incbin \"" TUMBLOR_ART_DIR
    "/sheet.rgba\"\n"
    ".size tumblor_sheet_pixels, . - tumblor_sheet_pixels\n"
    ".previous\n");

extern "C" {
extern const std::uint32_t tumblor_machine_pixels[];
extern const std::uint32_t tumblor_sheet_pixels[];
}

namespace tumblor::art {

Picture MachineArt() {
    return {place::kMachineWidth, place::kMachineHeight, tumblor_machine_pixels};
}
Picture SpriteSheet() {
    return {sheet::kWidth, sheet::kHeight, tumblor_sheet_pixels};
}

}  // namespace tumblor::art
