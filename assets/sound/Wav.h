// RIFF WAVE files of 16-bit mono PCM, written byte by byte so every build gives the same file. A
// cue of several takes marks the start of each take after the first with a cue point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tumblor::sfx {

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate,
                                    const std::vector<std::size_t>& takeStarts = {});
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace tumblor::sfx
