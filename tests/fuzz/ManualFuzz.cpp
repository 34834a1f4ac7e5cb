// The Manual command over a manual.txt of any bytes: the window gets the whole file when it is
// within the limit, and otherwise its beginning, cut at most a character short of the limit,
// with a line saying so.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dialogs/Help.h"
#include "platform/headless/MemoryFiles.h"
#include "platform/headless/MemorySettings.h"
#include "tests/fuzz/FuzzGame.h"

using namespace tumblor;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static headless::MemorySettings store;
    static headless::MemoryFiles files;
    static fuzz::FuzzGame* game = [] {
        auto* g = new fuzz::FuzzGame(store, files, "/game");
        g->game->Start();
        g->RunUntilIdle();
        return g;
    }();

    // The first byte says whether the rest is the file, or is repeated past the size limit so the
    // cut falls at every kind of byte.
    std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) && !content.empty()) {
        const std::size_t target = kManualLimit + data[0] / 2;
        std::string big;
        big.reserve(target + content.size());
        while (big.size() < target) big += content;
        content = std::move(big);
    }
    files.files["/game/manual.txt"] = content;
    game->windowing.manualTexts.clear();
    game->seam().help.ManualCommand();
    Check(game->windowing.manualTexts.size() == 1);
    const std::string& shown = game->windowing.manualTexts[0];
    if (content.size() <= kManualLimit) {
        Check(shown == content);
        return 0;
    }
    // The beginning of the file, whole characters only, then the note on its own line.
    const std::size_t note = shown.rfind("\n[The manual is longer than");
    Check(note != std::string::npos);
    const std::size_t kept =
        content.compare(0, note + 1, shown, 0, note + 1) == 0 ? note + 1 : note;
    Check(content.compare(0, kept, shown, 0, kept) == 0);
    Check(kept + 4 >= kManualLimit && kept <= kManualLimit + 1);
    return 0;
}
