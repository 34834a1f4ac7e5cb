// RIFF WAVE files of 16-bit mono PCM, written byte by byte so every build gives the same file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tumblor::sfx {

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate);
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace tumblor::sfx
