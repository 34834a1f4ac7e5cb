// The drawing context every room draws through: the four surfaces, the bitmap text, and the steps
// that work on the whole machine (saving the window into the backing store, the repaint, the
// wipes).
#pragma once

#include <string>
#include <utility>

#include "base/Map.h"
#include "base/Surface.h"
#include "spine/Scheduler.h"
#include "spine/Task.h"

namespace tumblor {

// The two wipes of the whole machine: everything to black, or the backing store revealed.
enum class Wipe { ToBlack = 0, Reveal = 1 };

// The bitmap font's two colours, and whether a text is drawn with its background or over what
// lies beneath.
enum class Ink { White = 0, Yellow = 1 };
enum class Backing { Opaque = 0, Transparent = 1 };

class Canvas {
  public:
    // drawn false: a canvas nobody watches (the simulator's), with no window surface and no
    // backing store, so no copy onto them is any call at all.
    explicit Canvas(Scheduler& scheduler, bool drawn = true) : scheduler_(scheduler) {
        if (drawn) {
            ScreenDC.TrackChanges();
        } else {
            ScreenDC = Surface();
            BufferDC = Surface();
        }
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Surface ScreenDC{place::kMachineWidth, place::kMachineHeight};  // the window surface
    Surface BufferDC{place::kMachineWidth, place::kMachineHeight};  // the backing store
    Surface ItemsDC;                                                // the sprite sheet
    Surface ThemeDC;                                                // the theme picture

    // No window surface and time that does not wait (the simulator): nothing of an animation is
    // seen, so a spin need not roll its rows one by one; its waits pass as they do on instant
    // time, the clock moving to each deadline.
    bool Unseen() const { return ScreenDC.pixels.empty() && scheduler_.InstantTime(); }

    // The machine's artwork as the backing store (a canvas nobody watches keeps none).
    void SetMachineArt(Surface machine) {
        if (!BufferDC.pixels.empty()) BufferDC = std::move(machine);
    }
    // The window into the backing store, and the backing store onto the window.
    void SaveScreen();
    void Repaint();
    // Eight interlaced passes over the whole window, like a venetian blind.
    Task BlindWipe(Wipe mode);
    // text from (x, y) in the sheet's bitmap font, one 7-pixel cell a character.
    void DrawBitmapText(int x, int y, const std::string& text, Ink colour, Surface& surface,
                        Backing backing);

  private:
    Scheduler& scheduler_;
};

// Rounds to the nearest whole number, a half going to the even neighbour.
int RoundHalfEven(double value);
// hh:mm:ss of a play time in milliseconds.
std::string FormatElapsed(std::int32_t ms);
// The x of a text of this many cells centred on the machine and moved by offset.
int CentredX(int cells, double offset);

}  // namespace tumblor
