// The application icon, the dialog window icons and the coin drag pointers.
#pragma once

#include <QImage>

namespace tumblor::art {

QImage AppIcon(int size);       // a little fruit machine showing a cherry pair
QImage ConfigIcon();            // 32 x 32: a chrome gear
QImage ManualIcon();            // 32 x 32: an open book
QImage AboutIcon();             // 32 x 32: the information sign
QImage CoinPointer(int coins);  // 32 x 32 with transparency: one coin, or five in a row

// Plain stand-ins for the About window's pictures and the hand pointer, used only when the
// panel painter does not provide its own.
QImage SpareAboutPicture(const char* name);

}  // namespace tumblor::art
