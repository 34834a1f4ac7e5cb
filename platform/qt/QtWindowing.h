// The windows around the machine on Qt widgets: menus, pointer, topmost, messages, dialogs, links.
#pragma once

#include <QCursor>
#include <functional>

#include "platform/Windowing.h"

namespace tumblor::qt {

class MainWindow;

class QtWindowing : public Windowing {
  public:
    // onEnd runs when the program ends (before the event loop is told to stop), so the caller
    // can cut the game off from further events and wakes.
    explicit QtWindowing(MainWindow& window, std::function<void()> onEnd = {});

    void SetMenuCaption(MenuRef item, const std::string& caption) override;
    void SetMenuVisible(MenuRef item, bool visible) override;
    void SetMenuEnabled(MenuRef item, bool enabled) override;
    void SetMenuChecked(MenuRef item, bool checked) override;

    void SetPointer(Pointer pointer) override;
    void SetMachineDescription(const std::string& text) override;
    bool MachineDescriptionWanted() override;
    bool SetTopmost(bool topmost) override;
    std::uintptr_t NativeHandle() override;
    void ShowMachine(int scale, bool fullScreen) override;
    int StartScale() override;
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

    // The program is being ended from outside: every dialog and message box open now is answered
    // as its Cancel or close box would answer it, and any opened from now on is answered so at
    // once, without being shown.
    void AnswerDialogs();

    // The pointer shown while coins are carried: the built-in pictures, or a coin drawn here,
    // `factor` times their 32 x 32 by whole pixels.
    static QCursor CoinCursor(int coins, double factor = 1);
    bool Ended() const { return ended_; }

  private:
    MainWindow& window_;
    std::function<void()> onEnd_;
    bool ended_ = false;
    bool answering_ = false;
};

// A message box of the program's own, before there is a game (another game holds the store):
// the critical-error icon, one OK button and the caption "Tumblor"; done runs when it closes.
void ShowProgramMessage(const std::string& text, std::function<void()> done);

}  // namespace tumblor::qt
