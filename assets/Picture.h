// A built-in picture compiled into the program: rows top to bottom, pixels 0x00RRGGBB.
#pragma once

#include <cstdint>

namespace tumblor::art {

struct Picture {
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr;  // width * height pixels, row-major
};

}  // namespace tumblor::art
