// A windowing stand-in that records what the game asks and answers dialogs from a script.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Windowing.h"

namespace tumblor::testing {

// Keeps what the game asks for in vectors, counters and last-value fields, so a test can run the
// game and then read back the requests in order. Questions are answered from plain fields the test
// may set beforehand. The critical message, the Configuration dialog and About carry a callback,
// which either runs inside the call or is parked in a pending member for the test to run later.
// Nothing here clears a record, so entries pile up until the test empties them.
class RecordingWindowing : public Windowing {
  public:
    std::vector<Pointer> pointers;
    std::string description;  // the machine's description as last told
    int descriptionsTold = 0;
    std::vector<bool> topmost;
    // The answer SetTopmost gives. The request is recorded even when this is false, so topmost
    // lists what was asked, not what took effect.
    bool topmostWorks = true;
    int coinDrags = 0;
    int lastDragCoins = 0;

    struct Message {
        std::string caption, text;
    };
    std::vector<Message> messages;
    bool answerMessagesAtOnce = true;
    // Holds one callback: a second unanswered message replaces the first. Running it does not
    // empty it, so a filled value alone does not prove that a message still waits.
    std::function<void()> pendingMessage;

    // The Configuration dialog: the state it opened with, and how it is answered.
    std::vector<ConfigDialogState> configOpenings;
    // Empty at first, so unlike the message and About, this dialog waits in pendingConfig until
    // the test answers.
    std::function<std::optional<ConfigDialogResult>(const ConfigDialogState&)> configAnswer;
    std::function<void(std::optional<ConfigDialogResult>)>
        pendingConfig;  // when not answered at once

    std::vector<std::string> manualTexts;
    std::vector<PayTableContent> payTables;  // each opening of the Pay Table window
    std::vector<PayTableContent> payTableRefreshes;
    std::vector<MachineTip> tips;  // tips shown at once
    std::vector<AboutContent> abouts;
    bool answerAboutAtOnce = true;
    std::function<void()> pendingAbout;
    std::vector<std::string> links;
    // Stays empty until EndProgram, which tells an exit with status 0 from no exit at all.
    std::optional<int> endedWith;

    struct MenuCall {
        MenuRef item;
        std::string what;
    };
    std::vector<MenuCall> menuCalls;

    void SetMenuCaption(MenuRef item, const std::string& caption) override {
        // All four setters share one list, which keeps the order between kinds; a caption "Spin"
        // is stored as "caption Spin".
        menuCalls.push_back({item, "caption " + caption});
    }
    void SetMenuVisible(MenuRef item, bool v) override {
        menuCalls.push_back({item, v ? "visible" : "hidden"});
    }
    void SetMenuEnabled(MenuRef item, bool e) override {
        menuCalls.push_back({item, e ? "enabled" : "disabled"});
    }
    void SetMenuChecked(MenuRef item, bool c) override {
        menuCalls.push_back({item, c ? "checked" : "unchecked"});
    }
    void SetPointer(Pointer p) override { pointers.push_back(p); }
    bool descriptionWanted = true;
    bool MachineDescriptionWanted() override { return descriptionWanted; }
    // Records even when descriptionWanted is false, so descriptionsTold reveals a description sent
    // unasked.
    void SetMachineDescription(const std::string& text) override {
        description = text;
        ++descriptionsTold;
    }
    bool SetTopmost(bool t) override {
        topmost.push_back(t);
        return topmostWorks;
    }
    std::uintptr_t NativeHandle() override { return 0x7001; }

    // A screen on which the machine's window fits up to `largest` times.
    struct Shown {
        int scale;  // as asked (0 = fit)
        bool fullScreen;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shows;
    int largest = 4;
    int windowScale = 1;  // the scale the window shows
    void ShowMachine(int scale, bool fullScreen) override {
        shows.push_back({scale, fullScreen});
        // Full screen leaves windowScale at the last windowed result, while shows keeps the scale
        // as asked, 0 included.
        if (!fullScreen) windowScale = ShownScale(scale, largest);
    }
    int LargestScale() override { return largest; }
    void BeginCoinDrag(int coins) override {
        // Only noted: no drop follows by itself, so the test posts the DragEnd event, as
        // Harness::DragCoins does.
        ++coinDrags;
        lastDragCoins = coins;
    }
    void ShowCriticalMessage(const std::string& caption, const std::string& text,
                             std::function<void()> done) override {
        // Recorded before done runs, since done may re-enter the game and open another message
        // before this call returns.
        messages.push_back({caption, text});
        if (answerMessagesAtOnce)
            done();
        else
            pendingMessage = std::move(done);
    }
    void OpenConfigDialog(const ConfigDialogState& state,
                          std::function<void(std::optional<ConfigDialogResult>)> done) override {
        configOpenings.push_back(state);
        if (configAnswer)
            done(configAnswer(state));
        else
            pendingConfig = std::move(done);
    }
    void ShowManual(const std::string& text) override { manualTexts.push_back(text); }
    void ShowPayTable(const PayTableContent& c) override { payTables.push_back(c); }
    void RefreshPayTable(const PayTableContent& c) override { payTableRefreshes.push_back(c); }
    void ShowTip(const MachineTip& tip) override { tips.push_back(tip); }
    void OpenAbout(const AboutContent& content, std::function<void()> done) override {
        abouts.push_back(content);
        if (answerAboutAtOnce)
            done();
        else
            pendingAbout = std::move(done);
    }
    void OpenLink(const std::string& address) override { links.push_back(address); }
    void EndProgram(int status) override { endedWith = status; }
};

}  // namespace tumblor::testing
