// The Pay Table window: every line that pays, drawn with the theme's own pictures, with its exact
// chance worked out from the reel strips and the pay table by the game's own rule.
#pragma once

#include <optional>

#include "base/DialogData.h"
#include "platform/Windowing.h"
#include "scoring/PaySheet.h"
#include "spine/Canvas.h"
#include "spine/Machine.h"

namespace tumblor {

// What the window shows for these tables and this theme picture.
PayTableContent PayTableContentFor(const PaySheet& sheet, const TablesPart& tables,
                                   const Surface& theme);

// Reads: the game tables and the theme picture.
class PayTableWindow {
  public:
    PayTableWindow(const TablesPart& tables, const Canvas& canvas, Windowing& windowing)
        : tables_(tables), canvas_(canvas), windowing_(windowing) {}

    // Help > Pay Table: the window opens, or comes to the front.
    void PayTableCommand();
    // Another theme is on the wheels: an open window draws its pictures.
    void ThemeChanged();

  private:
    PayTableContent Content();

    const TablesPart& tables_;
    const Canvas& canvas_;
    Windowing& windowing_;
    std::optional<PaySheet> sheet_;  // the tables never change: worked out once
};

}  // namespace tumblor
