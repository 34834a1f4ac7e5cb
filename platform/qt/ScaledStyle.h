// The toolkit's style made bigger as a whole: every part of a widget at the machine's scale.
#pragma once

class QStyle;

namespace tumblor::qt {

// A style whose widgets are the toolkit's own drawn `factor` times as large: the room around
// texts, the frames, focus rectangles, check marks, slider grooves and handles, tick marks, scroll
// bars and tab shapes are drawn as the toolkit draws them at 1x, every stroke and fill made
// `factor` times as large, so a line one pixel wide at 1x is `factor` pixels wide and nothing is
// enlarged by whole pixels. Texts are in the widgets' own (scaled) fonts.
QStyle* NewScaledStyle(double factor);

}  // namespace tumblor::qt
