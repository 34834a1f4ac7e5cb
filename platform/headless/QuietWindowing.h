// A windowing stand-in for a game nobody watches: no menus or pointer to show, every message and
// dialog answered at once (the Configuration dialog with Cancel), the end of the program noted.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Windowing.h"

namespace tumblor::headless {

class QuietWindowing : public Windowing {
  public:
    bool ended = false;
    void SetMenuCaption(MenuRef, const std::string&) override {}
    void SetMenuVisible(MenuRef, bool) override {}
    void SetMenuEnabled(MenuRef, bool) override {}
    void SetMenuChecked(MenuRef, bool) override {}
    void SetPointer(Pointer) override {}
    void SetMachineDescription(const std::string&) override {}
    bool MachineDescriptionWanted() override { return false; }
    bool SetTopmost(bool) override { return true; }
    std::uintptr_t NativeHandle() override { return 0; }
    void BeginCoinDrag(int) override {}
    void ShowCriticalMessage(const std::string&, const std::string&,
                             std::function<void()> done) override {
        done();
    }
    void OpenConfigDialog(const ConfigDialogState&,
                          std::function<void(std::optional<ConfigDialogResult>)> done) override {
        done(std::nullopt);
    }
    void ShowManual(const std::string&) override {}
    void ShowPayTable(const PayTableContent&) override {}
    void RefreshPayTable(const PayTableContent&) override {}
    void ShowTip(const MachineTip&) override {}
    void OpenAbout(const AboutContent&, std::function<void()> done) override { done(); }
    void OpenLink(const std::string&) override {}
    void EndProgram(int) override { ended = true; }
};

}  // namespace tumblor::headless
