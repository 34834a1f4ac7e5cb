// The game's LoadSettings over a store whose every value is fuzzed: the machine starts with
// values inside their ranges, and what SaveSettings writes back loads again as the same machine.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/MemoryFiles.h"
#include "platform/headless/MemorySettings.h"
#include "tests/fuzz/FuzzGame.h"

using namespace tumblor;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

std::vector<std::pair<std::string, std::string>> Keys() {
    std::vector<std::pair<std::string, std::string>> keys = {{"GameCfg", "Sound"},
                                                             {"GameCfg", "Theme"},
                                                             {"GameCfg", "ThmNr"},
                                                             {"GameCfg", "Name"},
                                                             {"GameCfg", "Speed"}};
    for (int n = 1; n <= 10; ++n) {
        const std::string s = std::string("High-") + (n < 10 ? "0" : "") + std::to_string(n);
        for (const char* k : {"Name", "Score", "ETime", "Played", "Wun"}) keys.push_back({s, k});
        for (int c = 0; c < 12; ++c)
            keys.push_back({s, std::string("Stat-") + (c < 10 ? "0" : "") + std::to_string(c)});
    }
    return keys;
}

void CheckMachine(const Machine& m) {
    Check(m.ThemeIndex >= 1 && m.ThemeIndex <= std::max<int>(1, m.ThemeCount));
    Check(m.Speed >= 0 && m.Speed <= 500);
    for (int n = 1; n <= 10; ++n) {
        const PlayerRecord& r = m.Player[static_cast<size_t>(n)];
        Check(r.Score >= 0 && r.ETime >= 0 && r.Played >= 0 && r.Wun >= 0);
        for (auto s : r.Stat) Check(s >= 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto keys = Keys();
    headless::MemorySettings store;
    headless::MemoryFiles files;
    // One to three theme files, as the first byte says.
    const int themes = size ? 1 + data[0] % 3 : 1;
    for (int t = 0; t < themes; ++t)
        files.pictures["/game/Gfx/T" + std::to_string(t) + ".Thm"] = Surface(435, 37);

    // The rest: values separated by newlines, one per key in the order above; a value of a
    // single 0x7F byte leaves the key out.
    std::string value;
    size_t key = 0;
    for (size_t i = 1; i <= size && key < keys.size(); ++i) {
        if (i == size || data[i] == '\n') {
            if (value != "\x7f") store.Set(keys[key].first, keys[key].second, value);
            value.clear();
            ++key;
        } else {
            value += static_cast<char>(data[i]);
        }
    }

    fuzz::FuzzGame first(store, files, "/game");
    first.game->Start();
    first.RunUntilIdle();
    CheckMachine(first.seam().m);
    Check(first.seam().settings.SaveSettings());

    // Everything written is a valid value, and the next run starts with the same machine.
    fuzz::FuzzGame second(store, files, "/game");
    second.game->Start();
    second.RunUntilIdle();
    const Machine& a = first.seam().m;
    const Machine& b = second.seam().m;
    CheckMachine(b);
    Check(a.SoundSetting == b.SoundSetting && a.ThemeIndex == b.ThemeIndex && a.Speed == b.Speed);
    Check(a.Player[0].Name == b.Player[0].Name);
    for (int n = 1; n <= 10; ++n) {
        const PlayerRecord& x = a.Player[static_cast<size_t>(n)];
        const PlayerRecord& y = b.Player[static_cast<size_t>(n)];
        Check(x.Name == y.Name && x.Score == y.Score && x.ETime == y.ETime &&
              x.Played == y.Played && x.Wun == y.Wun && x.Stat == y.Stat);
    }
    return 0;
}
