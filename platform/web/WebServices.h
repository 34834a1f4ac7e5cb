// The engine's platform services in a web page: the page's clock and timers, its canvas, Web
// Audio, the browser's storage, and HTML for the windows around the machine. Each hands its
// calls to the page's script through Bridge.h.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/SettingsStore.h"
#include "platform/SoundDevice.h"
#include "platform/Wake.h"
#include "platform/Windowing.h"
#include "platform/headless/MemoryFiles.h"
#include "platform/ini/IniDocument.h"

namespace tumblor::web {

// The page's clock (performance.now()), from the page's start, read once at every call into the
// game (an input, a wake, a frame, a dialog's answer): the whole call runs at that moment, so a
// record of the calls with their readings plays back on the desktop's engine to the same
// moments. In the test mode of the page it is exact: a wake reads the very moment it was asked
// for, and only the player's input and the page's answers take the page's time, so every wait of
// an action ends exactly at its deadline, as the desktop's harness plays on virtual time.
class WebClock : public Clock {
  public:
    explicit WebClock(bool exact) : exact_(exact) {}
    std::int64_t NowNs() override;
    double SecondsSinceMidnight() override;
    std::uint32_t Ticks() override {
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(NowNs() / 1'000'000));
    }
    bool Exact() const { return exact_; }
    // A call into the game: the clock reads the page's time.
    void Catch();
    // A wake asked for atNs is being handled: an exact clock reads that moment, the page's
    // clock its time.
    void WakeAt(std::int64_t atNs);
    // The page's own time (performance.now(), ns) of a moment on this clock: the same moment,
    // or for an exact clock as far from the page's time now as it is from its own reading.
    std::int64_t PageNsOf(std::int64_t atNs) const;

  private:
    static std::int64_t PageNs();
    bool exact_;
    std::int64_t now_ = 0;
};

class WebWake : public Wake {
  public:
    void RequestWake(std::int64_t atNs) override;
    std::optional<std::int64_t> requested;
};

// The canvas: the page shows the machine's pixels at its next animation frame.
class WebDisplay : public Display {
  public:
    explicit WebDisplay(bool frames) : frames_(frames) {}
    void SurfaceChanged(const Surface& window) override;
    bool SetFrameShown(const std::function<void()>& shown) override;
    bool SetFrameDue(const std::function<void()>& due) override;
    void WantFrame() override;
    void FrameDue() {
        if (due_) due_();
    }
    void FrameShown() {
        if (shown_) shown_();
    }

  private:
    bool frames_;
    std::function<void()> shown_, due_;
};

// Web Audio: every cue is handed over with its moment on the game's clock, which the page
// starts it at on the audio clock, one constant latency later.
class WebSound : public SoundDevice {
  public:
    explicit WebSound(WebClock& clock) : clock_(clock) {}
    void Attach(std::uintptr_t) override {}
    int Open() override;
    void Load(int cue, const std::string& path) override;
    using SoundDevice::Play;
    using SoundDevice::PlayLoop;
    using SoundDevice::StopLoop;
    void Play(int cue, std::int64_t atNs) override { Hand(cue, 0, atNs); }
    void PlayLoop(int cue, std::int64_t atNs) override { Hand(cue, 1, atNs); }
    void StopLoop(int cue, std::int64_t atNs) override { Hand(cue, 2, atNs); }
    void SetVolume(int volume) override;
    void Close() override;

  private:
    // mode 0 once, 1 repeating, 2 the repeating copy stopped; atNs on the game's clock.
    void Hand(int cue, int mode, std::int64_t atNs);
    WebClock& clock_;
    bool open_ = false;
};

// The settings and high scores in the browser's localStorage: the same Tumblor.conf text the
// desktop writes, read and written by the same document code, one character of the stored text
// for each byte of the file.
class WebStore : public SettingsStore {
  public:
    enum class Found { Nothing, Store, Unreadable };
    // The text kept in the browser (found), or what was wrong with it (unreadable).
    WebStore(Found found, std::string bytes, std::string because);

    std::string ReadText(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) override;
    void WriteText(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
    bool Commit() override;
    std::string Describe() override;
    std::string StartNotice() override { return notice_; }
    std::string WhyNotSaved() override { return why_; }

    // The text the store holds now.
    std::string Text() const { return doc_.Text(); }

  private:
    ini::IniDocument doc_;
    std::map<std::pair<std::string, std::string>, std::string> written_;
    Found found_;
    std::string notice_, why_;
};

// The menu bar, the pointer, the dialogs and messages of the page.
class WebWindowing : public Windowing {
  public:
    void SetMenuCaption(MenuRef item, const std::string& caption) override;
    void SetMenuVisible(MenuRef item, bool visible) override;
    void SetMenuEnabled(MenuRef item, bool enabled) override;
    void SetMenuChecked(MenuRef item, bool checked) override;
    void SetPointer(Pointer pointer) override;
    void SetMachineDescription(const std::string& text) override;
    bool MachineDescriptionWanted() override { return true; }
    // A page cannot keep its window above the others.
    bool SetTopmost(bool) override { return false; }
    std::uintptr_t NativeHandle() override { return 0; }
    void ShowMachine(int scale, bool fullScreen) override;
    int LargestScale() override;
    void BeginCoinDrag(int coins) override;
    void ShowCriticalMessage(const std::string& caption, const std::string& text,
                             std::function<void()> done) override;
    void OpenConfigDialog(const ConfigDialogState& state,
                          std::function<void(std::optional<ConfigDialogResult>)> done) override;
    void ShowManual(const std::string& text) override;
    void ShowPayTable(const PayTableContent& content) override;
    void RefreshPayTable(const PayTableContent& content) override;
    void ShowTip(const MachineTip& tip) override;
    void OpenAbout(const AboutContent& content, std::function<void()> done) override;
    void OpenLink(const std::string& address) override;
    void EndProgram(int status) override;

    // The page's answers.
    void MessageClosed(int id);
    void ConfigAnswered(int id, std::optional<ConfigDialogResult> result);
    void AboutClosed(int id);
    bool Ended() const { return ended_; }

  private:
    int next_ = 1;
    std::map<int, std::function<void()>> closed_;
    std::map<int, std::function<void(std::optional<ConfigDialogResult>)>> configs_;
    bool ended_ = false;
};

// The program's folder as the page fetched it: the pictures decoded by the browser, and what a
// picture too large to decode says of its size.
class WebFiles : public headless::MemoryFiles {
  public:
    std::map<std::string, std::pair<int, int>> sizes;
    std::optional<std::pair<int, int>> PictureSize(const std::string& path) override {
        const auto it = sizes.find(path);
        if (it == sizes.end()) return std::nullopt;
        return it->second;
    }
};

// The Pay Table window's content as the page reads it (its symbols go beside it as pixels).
std::string PayTableJson(const PayTableContent& content);

}  // namespace tumblor::web
