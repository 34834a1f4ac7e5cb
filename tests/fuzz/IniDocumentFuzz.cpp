// The INI reader and writer under any bytes (nested serialized values, binary junk, odd line
// ends): a document written back unchanged is the same bytes; the game's values set into it
// read back as set; every line that holds no '=' (headings, comments, blank lines, junk) is still
// there, in its order; and writing the same values again changes nothing.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini/IniDocument.h"

using namespace tumblor::ini;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        out.push_back(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size()) pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    IniDocument doc(bytes);
    Check(doc.Text() == bytes);

    // Values made from the input's last bytes, so they hold any characters too.
    const std::string tail = bytes.substr(bytes.size() > 12 ? bytes.size() - 12 : 0);
    const std::array<std::array<std::string, 3>, 7> sets = {{
        {"GameCfg", "Name", tail},
        {"GameCfg", "Speed", "50"},
        {"GameCfg", "Sound", tail.substr(0, 3)},
        {"High-01", "Name", " " + tail + " "},
        {"High-01", "Score", "150"},
        {"Options", "Zoom", "@" + tail},
        {"PrgInfo", "Version", "5.1"},
    }};
    for (const auto& [section, key, text] : sets) doc.Set(section, key, text);
    const std::string written = doc.Text();
    const IniDocument reread(written);
    for (const auto& [section, key, text] : sets) Check(reread.Get(section, key) == text);

    const std::vector<std::string_view> before = Lines(bytes), after = Lines(written);
    std::size_t at = 0;
    for (std::string_view line : before) {
        if (line.find('=') != std::string_view::npos) continue;
        while (at < after.size() && after[at] != line) ++at;
        Check(at < after.size());
        ++at;
    }

    IniDocument again(written);
    for (const auto& [section, key, text] : sets) again.Set(section, key, text);
    Check(again.Text() == written);
    return 0;
}
