// The Qt view of the Pay Table window: the machine's paying lines drawn with the theme's own
// pictures, at the machine's scale.
#pragma once

#include "base/DialogData.h"
#include "platform/qt/MainWindow.h"

class QWidget;

namespace tumblor::qt {

// Not modal: created on first use, otherwise its content is replaced and it comes to the front.
void ShowPayTable(QWidget* mainWindow, PictureScale scale, const PayTableContent& content);
// An open window shows the content where it stands; nothing when it is closed.
void RefreshPayTable(QWidget* mainWindow, PictureScale scale, const PayTableContent& content);

// An open window laid out again at another scale of the machine, with the content it shows;
// nothing when it is closed.
void RescalePayTable(QWidget* mainWindow, PictureScale scale);

// The picture of one cell as the window draws it: the theme's symbol, "any", or the symbol
// before it crossed out, at whole screen pixels per machine pixel.
QImage PayTableCellPicture(const PayTableContent& content, const PayTableRow& row, int wheel,
                           int devicePixels);

}  // namespace tumblor::qt
