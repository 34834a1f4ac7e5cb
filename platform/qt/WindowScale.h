// Everything around the machine at the machine's scale: the menus, the dialogs, the message
// boxes and the pointers grow with the picture, so a window on a large screen is the same small
// machine made bigger, not a big picture among tiny controls.
#pragma once

#include <QCursor>
#include <QFont>
#include <QMargins>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <functional>

class QLabel;
class QStyle;
class QWidget;

namespace tumblor::qt {

// The factor of the windows around the machine: logical pixels of the window system per pixel of
// the layout the windows were drawn for. 1 leaves a window exactly as it was built.
inline constexpr char kUiScaleProperty[] = "tumblorUiScale";

// The main window's factor (1 when it has none set).
double UiScaleOf(const QWidget* mainWindow);

// A font `factor` times as large as `base`, its letters at least that many times as tall.
QFont FontAtScale(const QFont& base, double factor);

// A style whose room around texts, frames, indicators and scroll bars is `factor` times the
// toolkit's own; shared by every widget at that factor and kept for the whole run.
QStyle* StyleAtScale(double factor);

// Lays a window built at 1x out again at `factor`: its fixed size, every placed child's place,
// its fonts, pictures and pointers. The 1x layout is remembered at the first call, so the window
// can go to any factor and back; at 1 a window never scaled is left alone.
void ScaleWindow(QWidget* window, double factor);

// A window of the game beside the machine: its frame at `twips` (15 to a pixel of the 1x layout,
// times the machine's scale) from the main window's frame, scaled and placed now and again
// whenever the machine's scale changes. It lies wholly on the machine's screen: where it does
// not fit at the machine's scale it is shown at the largest whole scale at which it does (never
// below 1), and where it does not fit at its offset it moves the least distance that puts it
// inside the screen's free area.
void AttachBeside(QWidget* window, QWidget* mainWindow, QPoint twips);
// Every window attached to the main window follows its factor and stays at its offset.
void FollowMainWindow(QWidget* mainWindow);

// Lays a window out at `factor` with `layOut`, and again at each whole scale below it until its
// frame fits the free area of the machine's screen (at 1 at the least).
void ScaleDownToFit(QWidget* window, QWidget* mainWindow, double factor,
                    const std::function<void(double)>& layOut);

// The free area of the screen the machine is on (without the desktop's panels).
QRect RoomOnScreen(const QWidget* mainWindow);
// The margins the window system's frame puts around the game's windows: the machine's own once
// it is on the screen (the others have the same title bar and border), none before.
QMargins FrameMargins(const QWidget* mainWindow);
// The top-left corner nearest `wanted` at which a frame of `size` lies wholly in `room`; a frame
// larger than the room starts at the room's top-left corner.
QPoint NearestInside(const QRect& room, QPoint wanted, QSize size);

// A picture of a window at 1x from the program's resources: at a larger scale the window shows
// the same picture painted for that size (the resource with "@2x" .. "@8x" before its ending).
void SetBasePicture(QLabel* label, const QString& file);

// A pointer picture made `factor` times bigger by whole pixels, its hot spot with it.
QCursor ScaledCursor(const QPixmap& picture, QPoint hotSpot, double factor);
// A widget's pointer kept at its 1x picture, so ScaleWindow can scale it.
void SetBaseCursor(QWidget* widget, const QPixmap& picture, QPoint hotSpot);
// The busy pointer at a factor: the window system's own at 1, an hourglass drawn at the size
// otherwise.
QCursor BusyCursor(double factor);

}  // namespace tumblor::qt
