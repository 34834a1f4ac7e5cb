// Reduce Flashing: every flash of the win show, the lamp wheel and the list keeps its length and
// its sounds, and the picture changes at most three times a second while it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;

bool Differs(const Surface& a, const Surface& b, const Rect& r) {
    for (int y = r.y; y < r.Bottom(); ++y)
        for (int x = r.x; x < r.Right(); ++x)
            if (a.pixels[static_cast<size_t>(y * a.width + x)] !=
                b.pixels[static_cast<size_t>(y * b.width + x)])
                return true;
    return false;
}

const Rect kWhole{0, 0, 320, 256};

// The lamps that flash, each with the moments its picture changed.
struct Flasher {
    const char* name;
    Rect where;
    std::vector<std::int64_t> changes;
};

struct Played {
    std::vector<std::int64_t> lengths;  // of each action, in ms
    std::vector<testing::RecordingSound::Call> sounds;
    std::vector<Surface> after;  // the window after each action
    std::vector<std::int64_t> pictureChanges;
    std::vector<Flasher> flashers;
};

// A jackpot (siren, banner, big-win lamp, the Mania period), a win in the period with the lamp
// wheel, a 50 and a 75 with their lamps, a small win, and a row of the list opened.
Played Play(bool reduce) {
    Harness h;
    h.StartGame();
    if (reduce) h.Menu({Menu::mnuReduceFlashing});
    EXPECT_EQ(h.m().ReduceFlashing, reduce);
    h.m().Credits = 9;
    h.m().HoldAllowed = true;
    h.seam().canvas.SaveScreen();
    h.sound.calls.clear();

    Played p;
    p.flashers = {{"siren", place::kSiren, {}},
                  {"banner", place::kBanner, {}},
                  {"50 lamp", place::BigWinLamp(0), {}},
                  {"75 lamp", place::BigWinLamp(1), {}},
                  {"100 lamp", place::BigWinLamp(2), {}},
                  {"lamp wheel", place::kLampWheel, {}},
                  {"list row", place::HighScoreBlink(3), {}}};
    Surface previous = h.seam().ScreenDC;
    // A frame that changes the flashing lamps and nothing else is a flash's; the wipes that
    // bring panels onto the glass change it elsewhere too.
    const auto elsewhere = [&p](const Surface& a, const Surface& b) {
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const size_t i = static_cast<size_t>(y * a.width + x);
                if (a.pixels[i] == b.pixels[i]) continue;
                if (std::none_of(p.flashers.begin(), p.flashers.end(),
                                 [x, y](const Flasher& f) { return f.where.Contains(x, y); }))
                    return true;
            }
        return false;
    };
    h.display.watch = [&](const Surface& now) {
        if (!Differs(previous, now, kWhole)) return;
        p.pictureChanges.push_back(h.NowMs());
        if (!elsewhere(previous, now))
            for (Flasher& f : p.flashers)
                if (Differs(previous, now, f.where)) f.changes.push_back(h.NowMs());
        previous = now;
    };
    const auto action = [&](const std::function<void()>& run) {
        h.RunFor(1000);  // the player's pause, or the lever and the wheels before a line
        const std::int64_t start = h.NowMs();
        run();
        h.RunUntilIdle();
        p.lengths.push_back(h.NowMs() - start);
        p.after.push_back(h.seam().ScreenDC);
    };
    for (const char* line : {"9-10-12", "3-10-3", "5-0-0", "4-4-4", "2-3-7"})
        action([&] {
            h.m().LineText = line;
            h.seam().scheduler.Run(h.seam().evaluation.EvaluateSpin());
        });
    action([&] { h.Press(1, 150, 120); });  // the list
    action([&] { h.Press(1, 150, place::HighScoreRow(3).Centre().y); });
    p.sounds = h.sound.calls;
    h.display.watch = nullptr;
    return p;
}

std::int64_t ShortestGap(const std::vector<std::int64_t>& times) {
    std::int64_t gap = 1'000'000;
    for (size_t i = 1; i < times.size(); ++i) gap = std::min(gap, times[i] - times[i - 1]);
    return gap;
}

TEST(ReduceFlashing, EveryFlashKeepsItsLengthAndSoundsAndEndsAsWithoutIt) {
    const Played off = Play(false);
    const Played on = Play(true);
    EXPECT_EQ(on.lengths, off.lengths);
    EXPECT_EQ(on.sounds, off.sounds) << "every cue at the same moment";
    ASSERT_EQ(on.after.size(), off.after.size());
    for (size_t i = 0; i < on.after.size(); ++i)
        EXPECT_EQ(on.after[i], off.after[i]) << "the window after action " << i;
}

TEST(ReduceFlashing, ThePictureChangesAtMostThreeTimesASecondWhileAnythingFlashes) {
    const Played on = Play(true);
    std::vector<std::int64_t> lamps;
    for (const Flasher& f : on.flashers) {
        // The pressed row's lit state is the row as it stands: it does not change at all.
        if (std::string(f.name) == "list row")
            EXPECT_TRUE(f.changes.empty()) << "the pressed row went dark";
        else
            EXPECT_FALSE(f.changes.empty()) << f.name << " never lit";
        lamps.insert(lamps.end(), f.changes.begin(), f.changes.end());
    }
    std::sort(lamps.begin(), lamps.end());
    lamps.erase(std::unique(lamps.begin(), lamps.end()), lamps.end());
    EXPECT_GE(ShortestGap(lamps), 333) << "between two changes of the flashing lamps";

    // While a lamp, the banner or a row is lit, nothing else on the machine changes.
    for (const Flasher& f : on.flashers) {
        if (std::string(f.name) == "lamp wheel") continue;  // lit through the Mania period
        ASSERT_EQ(f.changes.size() % 2, 0u) << f.name << " is left lit";
        for (size_t i = 0; i + 1 < f.changes.size(); i += 2) {
            const std::int64_t lit = f.changes[i], out = f.changes[i + 1];
            EXPECT_GE(out - lit, 333) << f.name;
            for (std::int64_t t : on.pictureChanges)
                EXPECT_FALSE(t > lit && t < out) << f.name << " lit at " << lit << " .. " << out
                                                 << ", the picture changed at " << t;
        }
    }

    // Without the option the same play flashes several times a second.
    const Played off = Play(false);
    for (const Flasher& f : off.flashers)
        if (std::string(f.name) != "75 lamp" && std::string(f.name) != "50 lamp") {
            EXPECT_LT(ShortestGap(f.changes), 333) << f.name;
        }
}

}  // namespace
}  // namespace tumblor
