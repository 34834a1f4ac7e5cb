// The main window frmTumblor: the machine picture under the menu bar, fixed in size.
#include "platform/qt/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/qt/MachineAccessible.h"
#include "platform/qt/MachineKeys.h"
#include "platform/qt/PayTableView.h"
#include "platform/qt/WaylandWindows.h"
#include "platform/qt/WindowScale.h"

namespace tumblor::qt {

namespace {

// Room left around the window for its frame, the desktop's panels and the player's eye.
constexpr double kScreenShare = 0.9;
constexpr int kFrameAllowance = 60;  // menu bar and title bar, in logical pixels

int ForcedScale() {
    bool ok = false;
    const int scale = qEnvironmentVariableIntValue("TUMBLOR_SCALE", &ok);
    return ok && scale >= 1 && scale <= 64 ? scale : 0;
}

int Ceil(double v) {
    return static_cast<int>(std::ceil(v - 1e-9));
}

}  // namespace

PictureScale ChooseScale(const QScreen* screen) {
    PictureScale s;
    if (screen) s.devicePixelRatio = std::max(1e-3, screen->devicePixelRatio());
    if (const int forced = ForcedScale()) {
        s.devicePixels = forced;
        return s;
    }
    const int least = std::max(1, static_cast<int>(std::lround(s.devicePixelRatio)));
    s.devicePixels = least;
    if (!screen) return s;
    const QRect room = screen->availableGeometry();
    for (int k = least + 1; k <= 64; ++k) {
        const double logical = k / s.devicePixelRatio;
        if (PictureWidget::kWidth * logical > room.width() * kScreenShare ||
            PictureWidget::kHeight * logical + kFrameAllowance > room.height() * kScreenShare)
            break;
        s.devicePixels = k;
    }
    return s;
}

QString MenuCaption(const std::string& caption) {
    QString text = QString::fromStdString(caption);
    const qsizetype key = text.indexOf(u'&');
    if (key < 0) return text;
    return text.left(key + 1) +
           text.mid(key + 1).replace(QStringLiteral("&"), QStringLiteral("&&"));
}

// --- The machine picture ---

PictureWidget::PictureWidget(PictureScale scale, QWidget* parent)
    : QWidget(parent),
      scale_(scale),
      presenter_(kWidth, kHeight, parent && parent->screen() ? parent->screen()->refreshRate() : 0,
                 [this](const QRegion& fresh) { RepaintMachine(fresh); }) {
    setObjectName("picture");
    setFixedSize(Ceil(kWidth * scale_.Logical()), Ceil(kHeight * scale_.Logical()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

void PictureWidget::SurfaceChanged(const Surface& window) {
    // Shown at the next display frame, at most one a refresh: the presenter gathers them. The
    // next paint shows them, whichever comes first.
    if (presenter_.Changed(window)) ownUpdate_ = true;
}

bool PictureWidget::SetFrameShown(const std::function<void()>& shown) {
    presenter_.SetShown(shown);
    return true;
}

bool PictureWidget::SetFrameDue(const std::function<void()>& due) {
    presenter_.SetDue(due);
    return true;
}

const QImage& PictureWidget::Picture() {
    RepaintMachine(presenter_.Convert());
    return presenter_.Image();
}

QRect PictureWidget::ToWidget(const QRect& machine) const {
    const double s = scale_.Logical();
    const QPointF o = Origin();  // full screen: the machine stands in the middle
    const int x0 = static_cast<int>(std::floor(o.x() + machine.left() * s));
    const int y0 = static_cast<int>(std::floor(o.y() + machine.top() * s));
    const int x1 = Ceil(o.x() + (machine.right() + 1) * s);
    const int y1 = Ceil(o.y() + (machine.bottom() + 1) * s);
    return {x0, y0, x1 - x0, y1 - y0};
}

void PictureWidget::RepaintMachine(const QRegion& machine) {
    if (machine.isEmpty()) return;
    ownUpdate_ = true;
    for (const QRect& r : machine) update(ToWidget(r));
}

void PictureWidget::SetScale(PictureScale scale, bool fill) {
    scale_ = scale;
    fill_ = fill;
    const QSize size(Ceil(kWidth * scale_.Logical()), Ceil(kHeight * scale_.Logical()));
    if (fill) {
        setMinimumSize(size);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size);
    }
    update();
}

QPointF PictureWidget::Origin() const {
    if (!fill_) return {0, 0};
    // In the middle of the room, on a whole screen pixel.
    const double ratio = scale_.devicePixelRatio;
    const double s = scale_.Logical();
    const double x = std::floor((width() * ratio - kWidth * s * ratio) / 2) / ratio;
    const double y = std::floor((height() * ratio - kHeight * s * ratio) / 2) / ratio;
    return {std::max(0.0, x), std::max(0.0, y)};
}

QPoint PictureWidget::ToMachine(QPointF position) const {
    const double s = scale_.Logical();
    position -= Origin();
    return {static_cast<int>(std::floor(position.x() / s)),
            static_cast<int>(std::floor(position.y() / s))};
}

namespace {

// A tip in the game's words at the machine's scale: a short one on one line, a longer one
// wrapped at a width that keeps it a few lines tall (the toolkit alone would make it a narrow
// column).
QString TipHtml(const std::string& text, double scale) {
    const int pixels = std::max(1, static_cast<int>(std::lround(11 * scale)));
    const QString words = QString::fromStdString(text).toHtmlEscaped();
    if (text.size() <= 48)
        return QString("<p style=\"font-size:%1px; white-space:pre\">%2</p>")
            .arg(pixels)
            .arg(words);
    const int width = static_cast<int>(std::lround(200 * scale));
    return QString("<table width=\"%1\"><tr><td style=\"font-size:%2px\">%3</td></tr></table>")
        .arg(width)
        .arg(pixels)
        .arg(words);
}

}  // namespace

QRect PictureWidget::ToWidget(const Rect& area) const {
    return ToWidget(QRect(area.x, area.y, area.w, area.h));
}

bool PictureWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    // The hover delay is over: the game says what the place under the pointer is, unless an
    // action runs or coins are carried.
    auto* help = static_cast<QHelpEvent*>(event);
    const QPoint p = ToMachine(help->pos());
    const MachineTip tip = tips_ && !dragging_ ? tips_(p.x(), p.y()) : MachineTip{};
    if (tip.text.empty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), TipHtml(tip.text, scale_.Logical()), this,
                       ToWidget(tip.area));
    return true;
}

void PictureWidget::ShowTip(const MachineTip& tip) {
    if (tip.text.empty()) return;
    const QRect area = ToWidget(tip.area);
    QPoint at = mapFromGlobal(QCursor::pos());
    if (!area.contains(at)) at = area.center();
    QToolTip::showText(mapToGlobal(at), TipHtml(tip.text, scale_.Logical()), this, area);
}

namespace {

// The screen pixels a paint goes to, when they are plain 32-bit pixels reached by whole screen
// pixels (a window of the raster backing store at a whole pixel ratio): the picture is then
// written there with each machine pixel a block of k x k, in one pass, rather than scaled by
// the painter.
struct DirectPixels {
    QImage* pixels = nullptr;
    int k = 1;      // screen pixels per machine pixel
    int ratio = 1;  // screen pixels per logical pixel
    QPoint shift;   // the screen pixel of the widget's logical (0, 0)
    QRect machine;  // the picture's screen pixels

    static DirectPixels Of(const QPainter& painter, int k, QPointF origin) {
        DirectPixels d;
        QPaintEngine* engine = painter.paintEngine();
        QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image) return d;
        auto* image = static_cast<QImage*>(device);
        const QImage::Format f = image->format();
        if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
            f != QImage::Format_ARGB32_Premultiplied)
            return d;
        const QTransform t = painter.deviceTransform();
        const double ratio = t.m11();
        if (t.type() > QTransform::TxScale || t.m22() != ratio || ratio < 1 ||
            ratio != std::floor(ratio) || t.dx() != std::floor(t.dx()) ||
            t.dy() != std::floor(t.dy()))
            return d;
        d.ratio = static_cast<int>(ratio);
        d.shift = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
        const QPointF o = origin * ratio;
        if (o.x() != std::floor(o.x()) || o.y() != std::floor(o.y())) return d;
        d.machine = QRect(d.shift + o.toPoint(),
                          QSize(PictureWidget::kWidth * k, PictureWidget::kHeight * k));
        d.k = k;
        d.pixels = image;
        return d;
    }

    // The part of the picture (the game's pixels, rows of width) under r (logical pixels of
    // the widget).
    void Put(const std::uint32_t* picture, int width, const QRect& r) const {
        const QRect on =
            QRect(shift + r.topLeft() * ratio, r.size() * ratio) & machine & pixels->rect();
        if (on.isEmpty()) return;
        const int ox = machine.left(), oy = machine.top();
        const size_t bytes = static_cast<size_t>(on.width()) * sizeof(QRgb);
        for (int y = on.top(); y <= on.bottom();) {
            const int my = (y - oy) / k;
            const int rows = std::min(on.bottom() + 1, oy + (my + 1) * k) - y;
            const std::uint32_t* src = picture + static_cast<size_t>(my) * width;
            QRgb* first = reinterpret_cast<QRgb*>(pixels->scanLine(y)) + on.left();
            // The first and last machine pixels may be cut by the rectangle's edges.
            QRgb* out = first;
            const int mx0 = (on.left() - ox) / k, mx1 = (on.right() - ox) / k;
            for (int mx = mx0, x = on.left(); mx <= mx1; ++mx) {
                const int n = std::min(on.right() + 1, ox + (mx + 1) * k) - x;
                out = std::fill_n(out, n, src[mx] | 0xFF000000u);
                x += n;
            }
            for (int i = 1; i < rows; ++i)
                std::memcpy(reinterpret_cast<QRgb*>(pixels->scanLine(y + i)) + on.left(), first,
                            bytes);
            y += rows;
        }
    }
};

}  // namespace

void PictureWidget::paintEvent(QPaintEvent* event) {
    // A repaint the window system asks for (the window uncovered) is the game's Paint: the
    // backing store goes back onto the window, after any action that is running.
    if (!ownUpdate_ && post_) post_(Event::Paint());
    ownUpdate_ = false;
    // Pixels handed over since the last frame are shown here too; where this paint does not
    // reach them, a repaint of their own follows.
    const double s = scale_.Logical();
    QPainter painter(this);
    // Whole screen pixels per machine pixel, no smoothing: the pixels stay sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QPointF o = Origin();  // full screen: the machine stands in the middle
    const QSize size = presenter_.Size();
    const QRect picture = ToWidget(QRect(QPoint(0, 0), size));
    for (const QRect& r : event->region().subtracted(picture)) painter.fillRect(r, Qt::black);
    // Written straight from the game's surface where the window's pixels allow; else the
    // painter scales the converted picture.
    const DirectPixels direct = DirectPixels::Of(painter, scale_.devicePixels, o);
    const Surface* source = direct.pixels ? presenter_.Source() : nullptr;
    const QRegion fresh = source ? presenter_.Take() : presenter_.Convert();
    for (const QRect& r : event->region().intersected(picture)) {
        // The machine pixels under r, drawn whole.
        const int x0 = std::max(0, static_cast<int>(std::floor((r.left() - o.x()) / s)));
        const int y0 = std::max(0, static_cast<int>(std::floor((r.top() - o.y()) / s)));
        const int x1 = std::min(size.width(), Ceil((r.right() + 1 - o.x()) / s));
        const int y1 = std::min(size.height(), Ceil((r.bottom() + 1 - o.y()) / s));
        if (x0 >= x1 || y0 >= y1) continue;
        if (source) {
            direct.Put(source->pixels.data(), source->width, r);
            continue;
        }
        const QImage& image = presenter_.Image();
        painter.drawImage(QRectF(o.x() + x0 * s, o.y() + y0 * s, (x1 - x0) * s, (y1 - y0) * s),
                          image, QRect(x0, y0, x1 - x0, y1 - y0));
    }
    painter.end();
    QRegion left;
    for (const QRect& r : fresh) left += ToWidget(r);
    left -= event->region();
    if (!left.isEmpty()) {
        ownUpdate_ = true;
        update(left);
    }
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    held_ = event->buttons();
    event->accept();
    if (dragging_) return;  // the coins are in hand: only letting go counts
    int button = 0;
    switch (event->button()) {
        case Qt::LeftButton:
            button = 1;
            break;
        case Qt::RightButton:
            button = 2;
            break;
        case Qt::MiddleButton:
            button = 4;
            break;
        default:
            return;
    }
    const QPoint p = ToMachine(event->position());
    if (p.x() < 0 || p.y() < 0 || p.x() >= kWidth || p.y() >= kHeight) return;
    Post(Event::MouseDown(button, p.x(), p.y()));
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    held_ = event->buttons();
    event->accept();
    if (dragging_ && held_ == Qt::NoButton) EndDrag(event->position());
}

void PictureWidget::BeginCoinDrag(const QCursor& cursor) {
    if (held_ == Qt::NoButton) {
        // The button was let go before the game took the press: the coins drop where the
        // pointer is now.
        QTimer::singleShot(0, this, [this] { EndDrag(mapFromGlobal(QCursor::pos().toPointF())); });
        dragging_ = true;
        return;
    }
    dragging_ = true;
    if (OnWayland()) {
        // The compositor already sends every pointer event to this window while a button is
        // down (Wayland lets a program hold the pointer only for its pop-up menus): the coins
        // are shown and the letting go comes here without a grab.
        QGuiApplication::setOverrideCursor(cursor);
        coinCursor_ = true;
        return;
    }
    grabMouse(cursor);
}

void PictureWidget::EndDrag(QPointF position) {
    if (!dragging_) return;
    dragging_ = false;
    if (coinCursor_) {
        QGuiApplication::restoreOverrideCursor();
        coinCursor_ = false;
    } else {
        releaseMouse();
    }
    const QPoint p = ToMachine(position);
    const bool inside = rect().contains(position.toPoint()) && p.x() >= 0 && p.y() >= 0 &&
                        p.x() < kWidth && p.y() < kHeight;
    Post(Event::DragEnd(p.x(), p.y(), inside));
}

// --- The window ---

MainWindow::MainWindow(int scale, QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmTumblor");
    setWindowTitle("Tumblor");
    UseGameTitleBarsOnWayland();

    PictureScale chosen = ChooseScale(screen());
    if (scale > 0) chosen.devicePixels = scale;
    InstallMachineAccessible();
    forcedScale_ = scale > 0 ? scale : ForcedScale();
    windowScale_ = chosen.devicePixels;
    picture_ = new PictureWidget(chosen, this);
    // The machine explains its places also while another of the game's windows is in front.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setCentralWidget(picture_);
    // The machine takes the keys: the picture holds the focus (its keys come on to the window).
    picture_->setFocusPolicy(Qt::StrongFocus);
    picture_->setFocus();

    // The menu bar belongs to the window, above the picture, on every desktop.
    menuBar()->setNativeMenuBar(false);
    BuildMenus();
    ScaleMenus(std::max(1.0, chosen.Logical()));

    // Not sizable: the window is exactly the menu bar over the picture.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

namespace {
// An item's object name is its name in the game's list of menus ("MnuWheelTheme3" for an item of
// the array).
QString ObjectName(MenuRef item) {
    const std::string_view name = MenuName(item.menu);
    QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (item.menu == Menu::MnuWheelTheme) text += QString::number(item.index);
    return text;
}
}  // namespace

QMenu* MainWindow::AddMenu(Menu top) {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(ObjectName({top}));
    menu->menuAction()->setObjectName(ObjectName({top}));
    actions_[static_cast<int>(top)][0] = menu->menuAction();
    return menu;
}

void MainWindow::BuildMenus() {
    QMenu* game = AddMenu(Menu::mnuGame);
    AddItem(game, {Menu::mnuConfig});
    game->addSeparator()->setObjectName("mnuLine");
    AddItem(game, {Menu::mnuQuit});

    QMenu* theme = AddMenu(Menu::mnuTheme);
    for (int i = 1; i <= kThemeItems; ++i) AddItem(theme, {Menu::MnuWheelTheme, i}, true);

    // The View menu: how the machine is shown, nothing of the play.
    QMenu* view = AddMenu(Menu::mnuView);
    AddItem(view, {Menu::mnuZoomIn})
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    AddItem(view, {Menu::mnuZoomOut})->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    AddItem(view, {Menu::mnuFitToScreen})->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    AddItem(view, {Menu::mnuFullScreen}, true)->setShortcut(QKeySequence(Qt::Key_F11));
    view->addSeparator()->setObjectName("mnuViewLine");
    AddItem(view, {Menu::mnuReduceFlashing}, true);
    AddItem(view, {Menu::mnuShowBestHolds}, true);

    QMenu* help = AddMenu(Menu::mnuHelp);
    AddItem(help, {Menu::mnuAbout});
    AddItem(help, {Menu::mnuManual});
    AddItem(help, {Menu::mnuPayTable});
}

QAction* MainWindow::AddItem(QMenu* menu, MenuRef item, bool checkable) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(ObjectName(item));
    action->setCheckable(checkable);
    // Items stay where the game put them (no moving of About or Quit into an application menu).
    action->setMenuRole(QAction::NoRole);
    actions_[static_cast<int>(item.menu)][item.index] = action;
    connect(action, &QAction::triggered, this, [this, action, item] {
        // The check mark is the game's to set: undo the toggle of the click itself.
        if (action->isCheckable())
            action->setChecked(checked_[static_cast<int>(item.menu)][item.index]);
        Post(Event::MenuCommand(item));
    });
    return action;
}

QAction* MainWindow::Action(MenuRef item) const {
    const int menu = static_cast<int>(item.menu);
    const int index = item.menu == Menu::MnuWheelTheme ? item.index : 0;
    if (menu < 0 || menu >= static_cast<int>(actions_.size()) || index < 0 || index > 10)
        return nullptr;
    return actions_[menu][index];
}

void MainWindow::RememberChecked(MenuRef item, bool checked) {
    const int index = item.menu == Menu::MnuWheelTheme ? item.index : 0;
    if (index >= 0 && index <= 10) checked_[static_cast<int>(item.menu)][index] = checked;
}

void MainWindow::SetPost(std::function<void(const Event&)> post) {
    post_ = post;
    picture_->SetPost(std::move(post));
}

void MainWindow::EndEvents() {
    ending_ = true;
    picture_->StopShowing();
    post_ = nullptr;
    picture_->SetPost(nullptr);
    picture_->SetTips(nullptr);
}

void MainWindow::CentreOnScreen() {
    adjustSize();
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        move(room.center() - QPoint(width() / 2, height() / 2));
    }
}

// --- The scale ---

double MainWindow::PixelRatio() const {
    const QScreen* s = screen();
    return s ? std::max(1e-3, s->devicePixelRatio()) : 1.0;
}

void MainWindow::ScaleMenus(double factor) {
    // The menu bar and every menu: the font at the scaled size, the room around the captions
    // scaled with it. A menu never scaled stays exactly as the toolkit made it.
    QList<QWidget*> menus{menuBar()};
    for (QMenu* m : menuBar()->findChildren<QMenu*>()) menus.push_back(m);
    if (fullScreenBar_) menus.push_back(fullScreenBar_);
    for (QWidget* w : menus) {
        QVariant base = w->property("tumblorBaseFont");
        if (!base.isValid()) {
            if (factor == 1) continue;
            base = w->font();
            w->setProperty("tumblorBaseFont", base);
        }
        const QFont font = FontAtScale(base.value<QFont>(), factor);
        w->setStyle(factor == 1 ? nullptr : StyleAtScale(factor));
        w->setFont(font);
    }
    setProperty(kUiScaleProperty, factor);
}

void MainWindow::ApplyScale(int devicePixels, bool fill) {
    PictureScale s;
    s.devicePixels = devicePixels;
    s.devicePixelRatio = PixelRatio();
    picture_->SetScale(s, fill);
    ScaleMenus(std::max(1.0, s.Logical()));
    FollowMainWindow(this);
    RescalePayTable(this, s);
}

QSize MainWindow::WindowSizeAt(int devicePixels) const {
    const double logical = devicePixels / PixelRatio();
    const double factor = std::max(1.0, logical);
    // The frame the window system draws around the window: known once the window is on the
    // screen; before, room for a title bar and a thin border is kept.
    QMargins frame(4, 30, 4, 4);
    if (isVisible() && windowHandle()) frame = windowHandle()->frameMargins();
    int menu = MenuBarHeightAt(factor);
    // The game's own title bar (Wayland) is part of the window.
    if (const QWidget* bar = findChild<QWidget*>("gameTitleBar", Qt::FindDirectChildrenOnly))
        menu += bar->height();
    return {Ceil(PictureWidget::kWidth * logical) + frame.left() + frame.right(),
            Ceil(PictureWidget::kHeight * logical) + menu + frame.top() + frame.bottom()};
}

void MainWindow::ShowTitleBar(bool shown) {
    // Full screen has no title bar: the game's own (Wayland) goes with the room kept for it.
    QWidget* bar = findChild<QWidget*>("gameTitleBar", Qt::FindDirectChildrenOnly);
    if (!bar) return;
    bar->setVisible(shown);
    QMargins margins = contentsMargins();
    margins.setTop(shown ? bar->height() : 0);
    setContentsMargins(margins);
}

int MainWindow::MenuBarHeightAt(double factor) const {
    // The menu bar grows with its font and the room around its captions: in step with the scale.
    const double now = UiScaleOf(this);
    return Ceil(menuBar()->sizeHint().height() * factor / now) + 1;
}

int MainWindow::LargestScale() const {
    const QScreen* s = screen();
    if (!s) return 1;
    const QRect room = s->availableGeometry();
    int largest = 1;
    for (int k = 2; k <= 64; ++k) {
        const QSize size = WindowSizeAt(k);
        if (size.width() > room.width() || size.height() > room.height()) break;
        largest = k;
    }
    return largest;
}

int MainWindow::LargestFullScreenScale() const {
    // The machine has the whole screen: the menu bar shows over it only when asked for.
    const QScreen* s = screen();
    if (!s) return windowScale_;
    const QSize room = s->geometry().size();
    const double ratio = PixelRatio();
    int largest = 1;
    for (int k = 2; k <= 64; ++k) {
        const double logical = k / ratio;
        if (Ceil(PictureWidget::kWidth * logical) > room.width() ||
            Ceil(PictureWidget::kHeight * logical) > room.height())
            break;
        largest = k;
    }
    return largest;
}

void MainWindow::UseFullScreenBar(bool fullScreen) {
    if (fullScreen && !fullScreenBar_) {
        // The same menus on a bar of their own over the picture, out of sight above the screen
        // until it is asked for; shown all the while, so its access keys, Alt and the menus'
        // shortcuts work as on the window's own bar, which stands hidden meanwhile.
        fullScreenBar_ = new QMenuBar(this);
        fullScreenBar_->setObjectName("fullScreenMenuBar");
        fullScreenBar_->setNativeMenuBar(false);
        for (const Menu menu : {Menu::mnuGame, Menu::mnuTheme, Menu::mnuView, Menu::mnuHelp}) {
            auto* top = actions_[static_cast<int>(menu)][0]->menu<QMenu*>();
            if (!top) continue;
            fullScreenBar_->addMenu(top);
            connect(top, &QMenu::aboutToShow, this, [this] { RevealFullScreenBar(true); });
            connect(top, &QMenu::aboutToHide, this,
                    [this] { QTimer::singleShot(0, this, [this] { TuckFullScreenBarAway(); }); });
        }
        fullScreenBar_->installEventFilter(this);
        picture_->installEventFilter(this);
    }
    menuBar()->setVisible(!fullScreen);
    if (!fullScreenBar_) return;
    fullScreenBar_->setStyle(menuBar()->style());
    fullScreenBar_->setFont(menuBar()->font());
    fullScreenBar_->setVisible(fullScreen);
    picture_->setMouseTracking(fullScreen);
    if (fullScreen) RevealFullScreenBar(false);
}

void MainWindow::RevealFullScreenBar(bool shown) {
    if (!fullScreenBar_ || !fullScreen_) return;
    const int h = fullScreenBar_->sizeHint().height();
    fullScreenBar_->setGeometry(0, shown ? 0 : -h, width(), h);
    if (shown) fullScreenBar_->raise();
}

void MainWindow::TuckFullScreenBarAway() {
    if (!fullScreenBar_ || !fullScreen_ || fullScreenBar_->y() < 0) return;
    // Not while a menu is open, the bar takes the keys or the pointer is on it.
    if (QApplication::activePopupWidget() || fullScreenBar_->hasFocus()) return;
    if (fullScreenBar_->rect().contains(fullScreenBar_->mapFromGlobal(QCursor::pos()))) return;
    RevealFullScreenBar(false);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (fullScreen_ && fullScreenBar_) {
        if (watched == picture_ && event->type() == QEvent::MouseMove) {
            // The pointer at the screen's top edge brings the menu bar; away from it, it goes.
            const auto* move = static_cast<QMouseEvent*>(event);
            const QScreen* s = screen();
            if (s && move->globalPosition().y() <= s->geometry().top())
                RevealFullScreenBar(true);
            else if (move->position().y() >= fullScreenBar_->height())
                TuckFullScreenBarAway();
        }
        if (watched == fullScreenBar_ &&
            (event->type() == QEvent::Leave || event->type() == QEvent::FocusOut))
            QTimer::singleShot(0, this, [this] { TuckFullScreenBarAway(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ShowMachine(int scale, bool fullScreen) {
    const bool first = !shownMachine_;
    shownMachine_ = true;
    // The scale the environment asks for stands for the window's at start.
    const int windowed = ShownScale(scale, LargestScale(), first ? forcedScale_ : 0);
    if (fullScreen) {
        if (!fullScreen_) normalPlace_ = frameGeometry();
        windowScale_ = windowed;
        fullScreen_ = true;
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        ApplyScale(LargestFullScreenScale(), true);
        ShowTitleBar(false);
        UseFullScreenBar(true);
        // Without a window manager (a bare X server) nobody else puts the window on the whole
        // screen; a Wayland compositor does it itself.
        if (const QScreen* s = screen(); s && !OnWayland()) setGeometry(s->geometry());
        showFullScreen();
        return;
    }
    const bool wasFull = fullScreen_;
    fullScreen_ = false;
    if (wasFull) {
        showNormal();
        ShowTitleBar(true);
        UseFullScreenBar(false);
    }
    const bool keepPlace =
        wasFull || (isVisible() && windowHandle() && windowHandle()->isExposed());
    const QPoint corner = wasFull ? normalPlace_.topLeft() : frameGeometry().topLeft();
    windowScale_ = windowed;
    ApplyScale(windowed, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (!keepPlace) {
        // Not on the screen yet: in the middle of it, as at every start.
        CentreOnScreen();
        return;
    }
    // The top-left corner stays where it was, unless the window would then leave its screen.
    QPoint place = corner;
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        const QSize frame = frameGeometry().size();
        place.setX(std::max(room.left(), std::min(place.x(), room.right() + 1 - frame.width())));
        place.setY(std::max(room.top(), std::min(place.y(), room.bottom() + 1 - frame.height())));
    }
    move(place);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    // Closing the window is the game's quit: it saves, blacks the machine out and ends.
    event->ignore();
    Post(Event::Close());
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const bool first = repeats_.FirstPress(*event);
    const std::optional<Event> key = MachineKey(*event);
    if (!key) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    // The coins are in hand: only letting go counts.
    if (first && !picture_->Dragging()) Post(*key);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    repeats_.Released(*event);
    QMainWindow::keyReleaseEvent(event);
}

void MainWindow::SetIcon() {
    if (iconSet_) return;
    iconSet_ = true;
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = QString(":/icons/tumblor-%1.png").arg(size);
        if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
    }
    if (!icon.isNull()) setWindowIcon(icon);
}

bool MainWindow::event(QEvent* event) {
    // The icon comes once the first frame is on the screen: the toolkit decodes every size of
    // it at once and hands them all to the window system, which the first frame need not wait
    // for. A window that is not painted (started minimised) gets it a moment after it is shown.
    if (!iconSet_ && (event->type() == QEvent::Paint || event->type() == QEvent::Show))
        QTimer::singleShot(event->type() == QEvent::Paint ? 0 : 1000, this, [this] { SetIcon(); });
    // Alt, or an access key, brings the menu bar in full screen.
    if (fullScreen_ && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt || (key->modifiers() & Qt::AltModifier))
            RevealFullScreenBar(true);
    }
    if (event->type() == QEvent::WindowActivate) Post(Event::Activate());
    if (event->type() == QEvent::WindowDeactivate) repeats_.Forget();
    return QMainWindow::event(event);
}

}  // namespace tumblor::qt
