// Services for running the real game with no window, no sound and no disk: the simulator's.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "platform/Wake.h"
#include "platform/Windowing.h"

namespace tumblor::sim {

// Time stands still until the owner moves nowNs. The three readings are derived from that one
// number, so they cannot drift apart.
class VirtualTime : public Clock {
  public:
    std::int64_t nowNs = 0;
    std::int64_t NowNs() override { return nowNs; }
    // The day starts at nine in the morning: nowNs 0 gives 32400, and nowNs 1'500'000'000 gives
    // 32401.5.
    double SecondsSinceMidnight() override {
        return 9 * 3600.0 + static_cast<double>(nowNs % (86'400'000'000'000LL)) / 1e9;
    }
    // Milliseconds cut to 32 bits, so the count starts again from 0 after about 49.7 days of
    // virtual time.
    std::uint32_t Ticks() override { return static_cast<std::uint32_t>(nowNs / 1'000'000); }
};

// Requests are dropped and nothing calls back, so the loop that runs the game must move the time
// on itself.
class NoWake : public Wake {
  public:
    void RequestWake(std::int64_t) override {}
};

class NoDisplay : public Display {
  public:
    void SurfaceChanged(const Surface&) override {}
};

// Keeps nothing, in spite of its name: a read returns the caller's fallback even straight after a
// write of the same key, and Commit still reports success.
class MemoryStore : public SettingsStore {
  public:
    std::string ReadText(const std::string&, const std::string&, const std::string&,
                         const std::string& fallback) override {
        return fallback;
    }
    void WriteText(const std::string&, const std::string&, const std::string&,
                   const std::string&) override {}
    bool Commit() override { return true; }
    std::string Describe() override { return "memory"; }
};

// No theme files: the game stands in its built-in classic theme.
class NoFiles : public Files {
  public:
    std::vector<std::string> List(const std::string&, const std::string&) override { return {}; }
    std::optional<std::string> ReadWhole(const std::string&) override { return std::nullopt; }
    std::optional<Surface> LoadPicture(const std::string&) override { return std::nullopt; }
};

// A dialog is answered inside the call that opens it. The done function therefore runs before that
// call returns, and the caller must have its state in order beforehand; an empty function would
// throw.
class NoWindows : public Windowing {
  public:
    bool ended = false;
    void SetMenuCaption(MenuRef, const std::string&) override {}
    void SetMenuVisible(MenuRef, bool) override {}
    void SetMenuEnabled(MenuRef, bool) override {}
    void SetMenuChecked(MenuRef, bool) override {}
    void SetPointer(Pointer) override {}
    bool SetTopmost(bool) override { return true; }
    std::uintptr_t NativeHandle() override { return 0; }
    void BeginCoinDrag(int) override {}
    void ShowCriticalMessage(const std::string&, const std::string&,
                             std::function<void()> done) override {
        done();
    }
    void OpenConfigDialog(const ConfigDialogState&,
                          std::function<void(std::optional<ConfigDialogResult>)> done) override {
        // Closes the dialog with no result, so no new settings are handed over.
        done(std::nullopt);
    }
    void ShowManual(const std::string&) override {}
    void OpenAbout(const AboutContent&, std::function<void()> done) override { done(); }
    void OpenLink(const std::string&) override {}
    // Sets the flag and returns to the game, so the running loop has to check ended and stop by
    // itself.
    void EndProgram(int) override { ended = true; }
};

}  // namespace tumblor::sim
