// The Qt views of the Configuration dialog, the Manual window and the About window.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "base/DialogData.h"

class QWidget;

namespace tumblor::qt {

// The modal Configuration dialog, opened with open(); done gets the result of OK, or nothing.
void OpenConfigDialog(QWidget* mainWindow, const ConfigDialogState&,
                      std::function<void(std::optional<ConfigDialogResult>)> done);
// The Manual window, not modal: created on first use, otherwise its text is replaced and it
// comes to the front.
void ShowManual(QWidget* mainWindow, const QString& text);
// The modal About window, opened with open(); done runs when it closes.
void OpenAbout(QWidget* mainWindow, const AboutContent&, std::function<void()> done);

}  // namespace tumblor::qt
