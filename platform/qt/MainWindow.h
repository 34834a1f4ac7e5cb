// The main window frmTumblor: the machine picture under the menu bar, fixed in size.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QWidget>
#include <array>
#include <functional>

#include "base/DialogData.h"
#include "base/Event.h"
#include "base/Map.h"
#include "base/Surface.h"
#include "platform/Display.h"
#include "platform/Windowing.h"
#include "platform/qt/FramePresenter.h"
#include "platform/qt/MachineKeys.h"

class QAction;
class QMenu;
class QMenuBar;
class QScreen;

namespace tumblor::qt {

// How large the machine is drawn: a whole number of screen pixels for each pixel of the picture.
struct PictureScale {
    int devicePixels = 1;         // screen pixels per machine pixel, across and down
    double devicePixelRatio = 1;  // screen pixels per logical pixel of the window system
    double Logical() const { return devicePixels / devicePixelRatio; }
};

// The largest whole scale at which the window fits comfortably on the screen, at least 1 and at
// least the screen's own pixel ratio (rounded), so the picture is never smaller than the window
// system's idea of its size. TUMBLOR_SCALE (a whole number of screen pixels per machine pixel)
// overrides it.
PictureScale ChooseScale(const QScreen* screen);

// The machine picture: shows the window surface, turns presses into the game's events and runs
// the coin drag (the pointer is held by the picture until the button is let go).
class PictureWidget : public QWidget, public Display {
    Q_OBJECT
  public:
    static constexpr int kWidth = place::kMachineWidth;
    static constexpr int kHeight = place::kMachineHeight;

    PictureWidget(PictureScale scale, QWidget* parent);

    void SurfaceChanged(const Surface& window) override;
    std::int64_t FrameIntervalNs() const override { return presenter_.FrameIntervalNs(); }
    bool SetFrameShown(const std::function<void()>& shown) override;
    bool SetFrameDue(const std::function<void()>& due) override;
    void WantFrame() override { presenter_.WantFrame(); }
    // The game is gone: its surface is read no more.
    void StopShowing() { presenter_.Stop(); }
    void SetPost(std::function<void(const Event&)> post) { post_ = std::move(post); }
    // Where the machine's tips come from: the game's word on the place under the pointer.
    void SetTips(std::function<MachineTip(int x, int y)> tips) { tips_ = std::move(tips); }
    // A tip shown at once beside the pointer (or under its place when the pointer is elsewhere).
    void ShowTip(const MachineTip& tip);

    // The coin drag: from now until every button is up, the picture holds the pointer and shows
    // the coin; then the game is told where the coins were let go.
    void BeginCoinDrag(const QCursor& cursor);
    bool Dragging() const { return dragging_; }

    // The picture as the window shows it, brought up to date with the game's last pixels.
    const QImage& Picture();
    PictureScale Scale() const { return scale_; }
    // A new scale; `fill`: the picture stands in the middle of whatever room the window gives
    // it (full screen), on black; otherwise the widget is exactly the picture's size.
    void SetScale(PictureScale scale, bool fill = false);
    // A widget position in machine pixels (may lie outside 0..319, 0..255).
    QPoint ToMachine(QPointF position) const;
    // A place on the machine in the widget's coordinates.
    QRect ToWidget(const Rect& area) const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Post(const Event& e) {
        if (post_) post_(e);
    }
    void EndDrag(QPointF position);
    // Where the picture starts in the widget.
    QPointF Origin() const;
    // A rectangle of machine pixels in the widget's own (logical) pixels, covering it wholly.
    QRect ToWidget(const QRect& machine) const;
    void RepaintMachine(const QRegion& machine);

    PictureScale scale_;
    bool fill_ = false;
    FramePresenter presenter_;
    bool ownUpdate_ = false;  // the next paint shows new pixels of the game's own
    std::function<void(const Event&)> post_;
    std::function<MachineTip(int, int)> tips_;
    Qt::MouseButtons held_;
    bool dragging_ = false;
    bool coinCursor_ = false;  // the coins are shown without a grab (Wayland)
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // scale: 0 chooses one for the screen the window opens on.
    explicit MainWindow(int scale = 0, QWidget* parent = nullptr);

    // Where the window's events go: the game's Post.
    void SetPost(std::function<void(const Event&)> post);
    void SetTips(std::function<MachineTip(int x, int y)> tips) {
        picture_->SetTips(std::move(tips));
    }
    // The program is ending: no more events go to the game and the close box closes for real.
    void EndEvents();

    PictureWidget* Picture() const { return picture_; }
    QAction* Action(MenuRef item) const;
    // The game's last word on an item's check mark, which a click must not change by itself.
    void RememberChecked(MenuRef item, bool checked);
    // Put the window in the middle of its screen.
    void CentreOnScreen();

    // The machine in a window at `scale` (0, or too large for the screen: the largest that fits)
    // or alone on its screen at the largest whole scale there, under its menu bar.
    void ShowMachine(int scale, bool fullScreen);
    // The window's scale, and the largest whole scale whose window fits its screen's free area.
    int MachineScale() const { return windowScale_; }
    // The scale the environment asks the window to start at (TUMBLOR_SCALE), or the one it was
    // made with; 0 for none.
    int StartScale() const { return forcedScale_; }
    int LargestScale() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void BuildMenus();
    // The window's icon, in all its sizes.
    void SetIcon();
    // The picture at `devicePixels` and everything around it at the same scale.
    void ApplyScale(int devicePixels, bool fill);
    void ScaleMenus(double factor);
    double PixelRatio() const;
    // The window's size at a scale, frame included, in logical pixels.
    QSize WindowSizeAt(int devicePixels) const;
    int LargestFullScreenScale() const;
    // Full screen: the menu bar over the picture, out of sight until the pointer rests at the
    // screen's top edge or Alt or an access key is pressed.
    void UseFullScreenBar(bool fullScreen);
    void RevealFullScreenBar(bool shown);
    void TuckFullScreenBarAway();
    bool eventFilter(QObject* watched, QEvent* event) override;
    int MenuBarHeightAt(double factor) const;
    void ShowTitleBar(bool shown);
    // A menu of the menu bar, and an item of a menu, named as the game names them.
    QMenu* AddMenu(Menu top);
    QAction* AddItem(QMenu* menu, MenuRef item, bool checkable = false);
    void Post(const Event& e) {
        if (post_) post_(e);
    }

    PictureWidget* picture_ = nullptr;
    std::function<void(const Event&)> post_;
    bool ending_ = false;
    KeyRepeats repeats_;       // a key held down presses once
    int windowScale_ = 1;      // whole screen pixels per machine pixel in the window
    int forcedScale_ = 0;      // TUMBLOR_SCALE: the window's scale at start
    bool fullScreen_ = false;  // the machine alone on its screen
    bool shownMachine_ = false;
    bool iconSet_ = false;
    int menuBarHeight_ = 0;              // the menu bar at 1x, logical pixels
    QRect normalPlace_;                  // the window's frame before full screen
    QMenuBar* fullScreenBar_ = nullptr;  // the menus over the picture in full screen
    // [menu][index]: the actions of the game's menu items; top menus are their menus' actions.
    std::array<std::array<QAction*, kThemeItems + 1>, kMenuCount> actions_{};
    std::array<std::array<bool, kThemeItems + 1>, kMenuCount> checked_{};
};

// A caption of the game's ("&" marks the access key) as Qt shows it: the first "&" still marks
// the key, any later "&" is part of the name and shows as itself.
QString MenuCaption(const std::string& caption);

}  // namespace tumblor::qt
