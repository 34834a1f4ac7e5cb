// RIFF WAVE encoding: a "fmt " chunk for 16-bit mono PCM and one "data" chunk, little-endian.
#include "assets/sound/Wav.h"

#include <fstream>

namespace tumblor::sfx {

namespace {

void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate,
                                    const std::vector<std::size_t>& takeStarts) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // With takes, every take has a cue point, the first at sample 0.
    const auto points = takeStarts.empty() ? 0u : static_cast<std::uint32_t>(takeStarts.size() + 1);
    const std::uint32_t cueBytes = points ? 8 + 4 + 24 * points : 0;
    std::vector<std::uint8_t> b;
    b.reserve(44 + cueBytes + dataBytes + 1);
    PutTag(b, "RIFF");
    Put32(b, 36 + cueBytes + dataBytes + (dataBytes & 1));
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 1);  // mono
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate) * 2);  // bytes per second
    Put16(b, 2);                                     // bytes per sample frame
    Put16(b, 16);                                    // bits per sample
    if (points) {
        PutTag(b, "cue ");
        Put32(b, 4 + 24 * points);
        Put32(b, points);
        for (std::uint32_t i = 0; i < points; ++i) {
            const auto at = static_cast<std::uint32_t>(i == 0 ? 0 : takeStarts[i - 1]);
            Put32(b, i + 1);  // its name
            Put32(b, at);     // its place in the play order
            PutTag(b, "data");
            Put32(b, 0);  // the data chunk's start, the block's start: one plain data chunk
            Put32(b, 0);
            Put32(b, at);  // the sample it marks
        }
    }
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (std::int16_t s : samples) Put16(b, static_cast<std::uint16_t>(s));
    return b;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace tumblor::sfx
