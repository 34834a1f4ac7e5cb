// The game's windows on a Wayland desktop: a title bar of the game's own on each of them.
#include "platform/qt/WaylandWindows.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tumblor::qt {

namespace {

// Puts a self-drawn title bar on the program's windows under Wayland. An event filter on the
// application catches a window's Show event, strips the native frame, makes room at the top and
// adds a bar as a direct child. From then on the bar watches its window through a second filter
// and turns mouse input into close, minimize or a compositor move. The object name marks a window
// that already has its bar, and the scaling code finds the bar by the same name. Installation
// needs a running application, and windows shown before it stay unframed until their next Show.
constexpr char kTitleBarName[] = "gameTitleBar";

// The bar across the top of a window: icon and caption, then the minimize and close boxes at the
// right end. It follows its window's size, caption, icon and activation.
class TitleBar : public QWidget {
  public:
    enum class Box { None, Minimize, Close };

    TitleBar(QWidget* window, bool minimizeBox) : QWidget(window), minimizeBox_(minimizeBox) {
        setObjectName(kTitleBarName);
        // Without tracking, moves arrive only while a button is down, and the boxes would not
        // light up under a passing pointer.
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        window->installEventFilter(this);
        setGeometry(0, 0, window->width(), Height(window));
        raise();
        // The window is already being shown when the bar is added, and a child added that late
        // stays hidden until shown itself.
        show();
    }

    // Static because the room must be known before a bar exists. A font 16 pixels high gives 26;
    // one of 11 gives the least, 22. The scaling code repeats this formula, so both must change
    // together.
    static int Height(const QWidget* window) {
        return std::max(22, QFontMetrics(window->font()).height() + 10);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent()) {
            switch (event->type()) {
                case QEvent::Resize:
                    setGeometry(0, 0, parentWidget()->width(), height());
                    break;
                case QEvent::WindowTitleChange:
                case QEvent::WindowIconChange:
                case QEvent::ActivationChange:
                    update();
                    break;
                default:
                    break;
            }
        }
        // The bar only watches; the window still handles the event itself.
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPalette& pal = palette();
        const bool active = window()->isActiveWindow();
        p.fillRect(rect(), pal.color(QPalette::Window).darker(active ? 112 : 104));
        p.setPen(pal.color(QPalette::Mid));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);

        const int h = height();
        int textLeft = 6;
        const QIcon icon = window()->windowIcon();
        if (!icon.isNull()) {
            const int side = h - 8;
            icon.paint(&p, QRect(6, 4, side, side));
            textLeft += side + 6;
        }
        // The caption ends 4 pixels before the leftmost box. With a bar 300 wide and 26 high, an
        // icon and both boxes, text runs from 30 to 244.
        const int textRight = BoxRect(minimizeBox_ ? Box::Minimize : Box::Close).left() - 4;
        p.setPen(pal.color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        const QRect text(textLeft, 0, std::max(0, textRight - textLeft), h);
        p.drawText(
            text, Qt::AlignCenter,
            QFontMetrics(bold).elidedText(window()->windowTitle(), Qt::ElideRight, text.width()));

        for (Box box : {Box::Minimize, Box::Close}) {
            if (box == Box::Minimize && !minimizeBox_) continue;
            const QRect r = BoxRect(box);
            // The pressed shade needs the pointer over the box too, so dragging off a held box
            // shows that letting go will do nothing.
            if (box == hover_)
                p.fillRect(r.adjusted(2, 2, -2, -2), box == pressed_
                                                         ? pal.color(QPalette::Dark)
                                                         : pal.color(QPalette::Midlight));
            QPen pen(
                pal.color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            pen.setWidthF(std::max(1.5, h / 14.0));
            p.setPen(pen);
            p.setRenderHint(QPainter::Antialiasing);
            const QPointF c = QRectF(r).center();
            const double a = h / 6.0;
            if (box == Box::Close) {
                p.drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
                p.drawLine(c + QPointF(-a, a), c + QPointF(a, -a));
            } else {
                p.drawLine(c + QPointF(-a, a), c + QPointF(a, a));
            }
            p.setRenderHint(QPainter::Antialiasing, false);
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        if (e->button() != Qt::LeftButton) return;
        pressed_ = BoxAt(e->position().toPoint());
        if (pressed_ == Box::None) {
            // The compositor moves the window for as long as the button stays down.
            if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
            return;
        }
        update();
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        const Box now = BoxAt(e->position().toPoint());
        if (now != hover_) {
            hover_ = now;
            update();
        }
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        if (e->button() != Qt::LeftButton) return;
        // The press is forgotten before the window is asked to do anything. Pressing one box and
        // releasing over the other, or outside both, has no effect.
        const Box pressed = pressed_;
        pressed_ = Box::None;
        update();
        if (pressed == Box::None || pressed != BoxAt(e->position().toPoint())) return;
        if (pressed == Box::Close) {
            // The window's own close request, as any close box makes it.
            window()->close();
        } else if (QWindow* handle = window()->windowHandle()) {
            handle->showMinimized();
        }
    }

    void leaveEvent(QEvent*) override {
        // No more moves come once the pointer is gone, so the highlight has to be dropped here.
        hover_ = Box::None;
        update();
    }

  private:
    // Boxes are squares as wide as the bar is high, counted from the right: at 300 by 26, close
    // starts at 274 and minimize at 248.
    QRect BoxRect(Box box) const {
        const int side = height();
        const int right = width() - (box == Box::Close ? 0 : side);
        return QRect(right - side, 0, side, side);
    }
    Box BoxAt(QPoint p) const {
        if (BoxRect(Box::Close).contains(p)) return Box::Close;
        // Where there is no minimize box, its place counts as bar and drags the window.
        if (minimizeBox_ && BoxRect(Box::Minimize).contains(p)) return Box::Minimize;
        return Box::None;
    }

    bool minimizeBox_;
    Box hover_ = Box::None;
    Box pressed_ = Box::None;
};

// Under CustomizeWindowHint the flags name their buttons one by one and are taken at their word;
// otherwise plain windows get the box and dialogs do not.
bool HasMinimizeBox(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags & Qt::CustomizeWindowHint) return flags.testFlag(Qt::WindowMinimizeButtonHint);
    return window->windowType() == Qt::Window;
}

// Puts the game's title bar on a window about to be shown for the first time: the window's own
// frame goes, its contents move down by the bar's height and the window grows by as much.
void Frame(QWidget* window) {
    // setWindowFlags() would hide the window in the middle of being shown, so the widget's flags
    // are overridden and the native window, if there is one, is told separately.
    window->overrideWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
    if (QWindow* handle = window->windowHandle()) handle->setFlags(window->windowFlags());
    const int h = TitleBar::Height(window);
    if (QLayout* layout = window->layout()) {
        QMargins margins = window->contentsMargins();
        margins.setTop(margins.top() + h);
        window->setContentsMargins(margins);
        layout->activate();
    } else {
        for (QObject* child : window->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            // Child windows such as dialogs have positions of their own and are not shifted.
            if (w && !w->isWindow()) w->move(w->pos() + QPoint(0, h));
        }
        const QSize grown = window->size() + QSize(0, h);
        // With equal limits a plain resize would be held to the old size, so the limits grow too:
        // 300 by 200 becomes 300 by 226 under a bar of 26.
        if (window->minimumSize() == window->maximumSize())
            window->setFixedSize(grown);
        else
            window->resize(grown);
    }
    // Added last, or the loop above would push the bar down with the contents. The window owns it.
    new TitleBar(window, HasMinimizeBox(window));
}

// Frames every window of the program as it is first shown.
class Framer : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow()) return false;
        const Qt::WindowType type = window->windowType();
        // Popups, tooltips and the like are left alone. The frameless test passes over windows
        // built without a frame as well as those already framed; the search by name still finds a
        // bar if the flags were reset later.
        if ((type != Qt::Window && type != Qt::Dialog) ||
            window->windowFlags().testFlag(Qt::FramelessWindowHint) ||
            window->findChild<QWidget*>(kTitleBarName, Qt::FindDirectChildrenOnly))
            return false;
        Frame(window);
        return false;
    }
};

}  // namespace

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void UseGameTitleBarsOnWayland() {
    static bool installed = false;
    // A call made too early leaves the flag unset, so a later one can still install the filter.
    if (installed || !OnWayland() || !qApp) return;
    installed = true;
    // Being set is enough, whatever the value, even an empty one.
    if (qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION")) return;
    qApp->installEventFilter(new Framer(qApp));
}

}  // namespace tumblor::qt
