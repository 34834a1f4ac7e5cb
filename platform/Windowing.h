// The windows around the machine: menus, pointer, topmost state, messages, dialogs, links, the end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/DialogData.h"
#include "base/Event.h"

namespace tumblor {

enum class Pointer { Default, Busy, CoinOne, CoinFive };

// The whole scale a window shows the machine at when asked for `asked` (0: Fit To Screen) on a
// screen where its window fits at most `largest` times: the asked one where it fits, otherwise the
// largest that fits. A start scale (at the window's first show, where its environment asks for
// one) stands for the asked one, even beyond the largest.
constexpr int ShownScale(int asked, int largest, int start = 0) {
    if (start > 0) return start;
    return asked > 0 && asked <= largest ? asked : largest;
}

class Windowing {
  public:
    virtual ~Windowing() = default;

    virtual void SetMenuCaption(MenuRef item, const std::string& caption) = 0;
    virtual void SetMenuVisible(MenuRef item, bool visible) = 0;
    virtual void SetMenuEnabled(MenuRef item, bool enabled) = 0;
    virtual void SetMenuChecked(MenuRef item, bool checked) = 0;

    virtual void SetPointer(Pointer pointer) = 0;
    // The machine in words for a screen reader, told again whenever it changes: the machine's
    // picture carries it as its description and announces the change.
    virtual void SetMachineDescription(const std::string& text) = 0;
    // Whether anything reads that description now (a screen reader runs); the game does not
    // put the machine into words for nobody.
    virtual bool MachineDescriptionWanted() = 0;
    // Keep the main window above other windows, or not, without moving it. False where the
    // windowing system cannot do it (the game goes on either way).
    virtual bool SetTopmost(bool topmost) = 0;
    virtual std::uintptr_t NativeHandle() = 0;

    // How the machine is shown: in a window at ShownScale(scale, LargestScale(), StartScale() at
    // the first show) whole screen pixels per machine pixel, or alone on its screen at the
    // largest whole scale there. A windowing without a screen shows nothing.
    virtual void ShowMachine(int scale, bool fullScreen) {
        (void)scale;
        (void)fullScreen;
    }
    // The largest whole scale whose window fits the screen the machine is on.
    virtual int LargestScale() { return 1; }
    // The scale the window's first show takes whatever is asked, where its environment asks for
    // one; 0 where it does not.
    virtual int StartScale() { return 0; }

    // A coin drag from the pile: the pointer shows the coins until the button is released, and
    // the platform then posts a DragEnd with the release position.
    virtual void BeginCoinDrag(int coins) = 0;

    // A message box with the critical-error icon and one OK button; done runs when it closes.
    virtual void ShowCriticalMessage(const std::string& caption, const std::string& text,
                                     std::function<void()> done) = 0;
    // The modal Configuration dialog, opened without a nested event loop. done gets the result
    // of OK, or nothing for Cancel and the close box.
    virtual void OpenConfigDialog(const ConfigDialogState& state,
                                  std::function<void(std::optional<ConfigDialogResult>)> done) = 0;
    // The Manual window, not modal: created on first use, otherwise its text is replaced and it
    // comes to the front.
    virtual void ShowManual(const std::string& text) = 0;
    // The Pay Table window, not modal: created on first use, otherwise its content is replaced
    // and it comes to the front.
    virtual void ShowPayTable(const PayTableContent& content) = 0;
    // An open Pay Table window shows this content where it stands; a closed one stays closed.
    virtual void RefreshPayTable(const PayTableContent& content) = 0;
    // The tip of a place on the machine, shown at once beside the pointer; it goes when the
    // pointer leaves the place or a button is pressed.
    virtual void ShowTip(const MachineTip& tip) = 0;
    // The modal About window; done runs when it closes.
    virtual void OpenAbout(const AboutContent& content, std::function<void()> done) = 0;
    // Hand an address to the desktop's default handler for its scheme.
    virtual void OpenLink(const std::string& address) = 0;
    // End the program now with this exit status; other windows close without their own steps.
    virtual void EndProgram(int status) = 0;
};

}  // namespace tumblor
