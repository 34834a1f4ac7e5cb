// Everything around the machine at the machine's scale.
#include "platform/qt/WindowScale.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QStyleOption>
#include <QTabBar>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/qt/ScaledStyle.h"

namespace tumblor::qt {

namespace {

constexpr char kBaseSize[] = "tumblorBaseSize";
constexpr char kBaseRect[] = "tumblorBaseRect";
constexpr char kBaseFont[] = "tumblorBaseFont";
constexpr char kBasePixmap[] = "tumblorBasePixmap";
constexpr char kBaseCursor[] = "tumblorBaseCursor";
constexpr char kBaseHotSpot[] = "tumblorBaseHotSpot";
constexpr char kOffset[] = "tumblorOffset";
constexpr char kBaseStyle[] = "tumblorBaseStyle";
constexpr char kPictureFile[] = "tumblorPictureFile";
constexpr char kFactor[] = "tumblorFactor";  // the scale a window is shown at
// The pictures of the game's windows are painted again at up to this many times their size.
constexpr int kLargestPaintedScale = 8;

int Times(int v, double factor) {
    return static_cast<int>(std::lround(v * factor));
}

// The tips of a scaled window's controls in the type of its scale (the toolkit shows them in its
// 1x type): the control's own tip, or a tab's.
class TipsAtScale : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        const double factor = w ? w->window()->property(kFactor).toDouble() : 1;
        if (factor <= 1) return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        QString tip = w->toolTip();
        QRect area = w->rect();
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            const int tab = tabs->tabAt(help->pos());
            tip = tab >= 0 ? tabs->tabToolTip(tab) : QString();
            area = tab >= 0 ? tabs->tabRect(tab) : QRect();
        }
        if (tip.isEmpty()) return false;
        const int pixels = FontAtScale(QToolTip::font(), factor).pixelSize();
        QToolTip::showText(help->globalPos(),
                           QString("<p style=\"font-size:%1px; white-space:pre\">%2</p>")
                               .arg(pixels)
                               .arg(tip.toHtmlEscaped()),
                           w, area);
        return true;
    }
};

QObject* Tips() {
    static QPointer<QObject> tips;
    if (!tips) tips = new TipsAtScale(qApp);
    return tips;
}

// A child whose place its parent sets itself (a scroll area's viewport, a tab bar's buttons, a
// widget in a layout) keeps being placed by its parent.
bool PlacedByItsParent(const QWidget* child, const QWidget* window) {
    const QWidget* parent = child->parentWidget();
    if (!parent) return true;
    if (parent != window && parent->layout()) return true;
    return parent->inherits("QAbstractScrollArea") || parent->inherits("QTabBar") ||
           parent->inherits("QAbstractSpinBox") || parent->inherits("QComboBox");
}

void Remember(QWidget* window) {
    if (window->layout()) {
        // A window laid out by the toolkit (a message box): its layout at 1x is taken as it
        // stands and is not done again, so the window grows as one picture.
        window->layout()->setGeometry(window->rect());
    }
    window->setProperty(kBaseSize, window->size());
    window->setProperty(kBaseFont, window->font());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow()) continue;
        if (!PlacedByItsParent(w, window)) w->setProperty(kBaseRect, w->geometry());
        if (w->testAttribute(Qt::WA_SetFont)) w->setProperty(kBaseFont, w->font());
        if (w->testAttribute(Qt::WA_SetStyle))
            w->setProperty(kBaseStyle, QVariant::fromValue<QObject*>(w->style()));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QPixmap picture = label->pixmap();
            if (!picture.isNull()) label->setProperty(kBasePixmap, picture);
        }
    }
    if (window->layout()) window->layout()->setEnabled(false);
}

// A picture of the game at `factor`: the one painted for that size where there is one (`file`
// with "@kx" before its ending), else the nearest larger one made smaller, else the largest
// made larger; a picture without painted sizes is made larger by whole pixels.
QPixmap PictureAt(const QPixmap& base, const QString& file, double factor) {
    if (factor == 1) return base;
    const QSize size(Times(base.width(), factor), Times(base.height(), factor));
    if (!file.isEmpty()) {
        const QString stem = file.left(file.lastIndexOf('.'));
        const QString ending = file.mid(stem.size());
        const auto painted = [&](int k) {
            QPixmap p(QString("%1@%2x%3").arg(stem).arg(k).arg(ending));
            p.setDevicePixelRatio(1);  // shown at its own size in the scaled window
            return p;
        };
        const int first = std::max(2, static_cast<int>(std::ceil(factor - 1e-9)));
        for (int k = first; k <= kLargestPaintedScale; ++k) {
            const QPixmap p = painted(k);
            if (p.isNull()) continue;
            return p.size() == size ? p
                                    : p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        for (int k = std::min(first - 1, kLargestPaintedScale); k >= 2; --k) {
            const QPixmap p = painted(k);
            if (!p.isNull()) return p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
    }
    const bool whole = factor == std::floor(factor);
    return base.scaled(size, Qt::KeepAspectRatio,
                       whole ? Qt::FastTransformation : Qt::SmoothTransformation);
}

void ApplyTo(QWidget* w, double factor, bool isWindow) {
    QStyle* style = factor == 1 ? qobject_cast<QStyle*>(w->property(kBaseStyle).value<QObject*>())
                                : StyleAtScale(factor);
    if (w->style() != (style ? style : QApplication::style())) w->setStyle(style);
    const QVariant font = w->property(kBaseFont);
    if (font.isValid()) w->setFont(FontAtScale(font.value<QFont>(), factor));
    if (!isWindow) {
        const QVariant rect = w->property(kBaseRect);
        if (rect.isValid()) {
            const QRect r = rect.toRect();
            w->setGeometry(Times(r.x(), factor), Times(r.y(), factor), Times(r.width(), factor),
                           Times(r.height(), factor));
        }
    }
    const QVariant picture = w->property(kBasePixmap);
    if (picture.isValid()) {
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setPixmap(PictureAt(picture.value<QPixmap>(),
                                       label->property(kPictureFile).toString(), factor));
    }
    const QVariant cursor = w->property(kBaseCursor);
    if (cursor.isValid())
        w->setCursor(
            ScaledCursor(cursor.value<QPixmap>(), w->property(kBaseHotSpot).toPoint(), factor));
}

// A window's place beside the machine: its frame at its offset from the main window's frame
// (the offset at the machine's scale), or the least distance from there that keeps it wholly in
// the free area of the machine's screen.
void PlaceBeside(QWidget* window, QWidget* mainWindow) {
    const QVariant offset = window->property(kOffset);
    if (!offset.isValid() || !mainWindow) return;
    const double factor = UiScaleOf(mainWindow);
    // Offsets are in twips, 15 to a pixel of the 1x layout; a part of a pixel is dropped.
    const QPoint twips = offset.toPoint();
    const auto pixels = [factor](int t) {
        return static_cast<int>(std::floor(t * factor / 15 + 1e-9));
    };
    const QPoint wanted =
        mainWindow->frameGeometry().topLeft() + QPoint(pixels(twips.x()), pixels(twips.y()));
    window->move(NearestInside(RoomOnScreen(mainWindow), wanted,
                               window->size().grownBy(FrameMargins(mainWindow))));
}

// A window of the game at the machine's scale, or at the largest whole scale below it at which
// its frame fits the free area of the machine's screen (at least 1).
void ScaleToFit(QWidget* window, QWidget* mainWindow) {
    ScaleDownToFit(window, mainWindow, UiScaleOf(mainWindow),
                   [window](double k) { ScaleWindow(window, k); });
}

// How many rows, from the first to the last, a caption with its access key's underline inks;
// `pixels`: room for the picture it is drawn on, kept from one measure to the next (a fresh
// picture of a large caption costs more to come by than the text does to draw).
int InkedRows(const QFont& font, std::vector<QRgb>& pixels) {
    const QString sample = QStringLiteral("&Game Help");
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(sample) + 8;
    const int height = metrics.height() * 2;
    if (width <= 0 || height <= 0) return 0;
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    QImage picture(reinterpret_cast<uchar*>(pixels.data()), width, height,
                   width * static_cast<int>(sizeof(QRgb)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(picture.rect(), Qt::AlignCenter | Qt::TextShowMnemonic, sample);
    p.end();
    const auto inked = [&](int y) {
        const QRgb* row = pixels.data() + static_cast<std::size_t>(y) * width;
        return std::any_of(row, row + width,
                           [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 384; });
    };
    int first = 0;
    while (first < height && !inked(first)) ++first;
    if (first == height) return 0;
    int last = height - 1;
    while (last > first && !inked(last)) --last;
    return last - first + 1;
}

}  // namespace

void ScaleDownToFit(QWidget* window, QWidget* mainWindow, double factor,
                    const std::function<void(double)>& layOut) {
    const QSize room = RoomOnScreen(mainWindow).size();
    const QMargins frame = FrameMargins(mainWindow);
    const auto fits = [&] {
        const QSize size = window->size().grownBy(frame);
        return size.width() <= room.width() && size.height() <= room.height();
    };
    layOut(factor);
    for (int k = static_cast<int>(std::ceil(factor - 1e-9)) - 1; k >= 1 && !fits(); --k) layOut(k);
}

QFont FontAtScale(const QFont& base, double factor) {
    if (factor == 1) return base;
    // Small type is drawn a little taller than its size (its outlines are fitted to whole
    // pixels): the scaled size is the least whose caption stands at least `factor` times as
    // tall as at 1x, looked for from `factor` times the size up to half as much again.
    static std::map<std::pair<QString, double>, int> sizes;
    QFont font = base;
    const auto key = std::make_pair(base.key(), factor);
    if (const auto known = sizes.find(key); known != sizes.end()) {
        font.setPixelSize(known->second);
        return font;
    }
    std::vector<QRgb> pixels;
    const double tall = InkedRows(base, pixels) * factor;
    const int first = std::max(1, Times(QFontInfo(base).pixelSize(), factor));
    const int end = first + first / 2;  // none below is tall enough: this one
    std::map<int, int> rows;            // each size measured once
    const auto tallEnough = [&](int px) {
        if (px >= end) return true;
        auto known = rows.find(px);
        if (known == rows.end()) {
            font.setPixelSize(px);
            known = rows.emplace(px, InkedRows(font, pixels)).first;
        }
        return known->second >= tall;
    };
    // A caption grows with its size, though the fitting of its outlines to whole pixels may make
    // a size ink a row less than the size below it (never less than the size two below). So,
    // from a guess, the way leads down while either of the two sizes below is tall enough too,
    // or up until one is, from a guess that is short with the size below it.
    int px = first;
    if (!tallEnough(first)) {
        const int inked = std::max(1, rows[first]);
        // A size short of the proportion: the way up is the shorter one.
        const double guess =
            std::clamp(std::ceil(first * tall / inked) - 1, first + 1.0, 1.0 * end);
        px = static_cast<int>(guess);
        if (!tallEnough(px) && px - 1 > first && tallEnough(px - 1)) --px;
        if (tallEnough(px)) {
            for (;;) {
                if (px - 1 > first && tallEnough(px - 1)) {
                    --px;
                } else if (px - 2 > first && tallEnough(px - 2)) {
                    px -= 2;
                } else {
                    break;
                }
            }
        } else {
            do ++px;
            while (!tallEnough(px));
        }
    }
    font.setPixelSize(px);
    sizes[key] = px;
    return font;
}

double UiScaleOf(const QWidget* mainWindow) {
    if (!mainWindow) return 1;
    const QVariant v = mainWindow->property(kUiScaleProperty);
    return v.isValid() && v.toDouble() > 0 ? v.toDouble() : 1;
}

QStyle* StyleAtScale(double factor) {
    static std::map<double, QPointer<QStyle>> styles;
    QPointer<QStyle>& style = styles[factor];
    if (!style) {
        style = NewScaledStyle(factor);
        style->setParent(qApp);
    }
    return style;
}

void ScaleWindow(QWidget* window, double factor) {
    if (!window) return;
    if (!window->property(kBaseSize).isValid()) {
        if (factor == 1) return;  // never scaled: as it was built
        Remember(window);
    }
    const QSize base = window->property(kBaseSize).toSize();
    window->setProperty(kFactor, factor);
    ApplyTo(window, factor, true);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow()) continue;
        ApplyTo(w, factor, false);
        if (!w->toolTip().isEmpty() || qobject_cast<QTabBar*>(w)) w->installEventFilter(Tips());
    }
    QSize size(Times(base.width(), factor), Times(base.height(), factor));
    // A title bar of the game's own (Wayland) added after the 1x layout was taken: it stays on
    // top at the height of the new font, and everything else stands below it.
    auto* bar = window->findChild<QWidget*>("gameTitleBar", Qt::FindDirectChildrenOnly);
    if (bar && !bar->property(kBaseRect).isValid()) {
        const int h = std::max(22, QFontMetrics(window->font()).height() + 10);
        for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != bar && !w->isWindow() && w->property(kBaseRect).isValid())
                w->move(w->pos() + QPoint(0, h));
        size.rheight() += h;
        bar->setGeometry(0, 0, size.width(), h);
        bar->raise();
    }
    window->setFixedSize(size);
}

void AttachBeside(QWidget* window, QWidget* mainWindow, QPoint twips) {
    window->setProperty(kOffset, twips);
    ScaleToFit(window, mainWindow);
    PlaceBeside(window, mainWindow);
}

void FollowMainWindow(QWidget* mainWindow) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == mainWindow || w->parentWidget() != mainWindow) continue;
        // Only the windows laid out at 1x and scaled here; others lay themselves out.
        if (!w->property(kOffset).isValid() && !w->property(kBaseSize).isValid()) continue;
        ScaleToFit(w, mainWindow);
        PlaceBeside(w, mainWindow);
    }
}

QRect RoomOnScreen(const QWidget* mainWindow) {
    const QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins FrameMargins(const QWidget* mainWindow) {
    if (!mainWindow || !mainWindow->isVisible() || !mainWindow->windowHandle()) return {};
    return mainWindow->windowHandle()->frameMargins();
}

QPoint NearestInside(const QRect& room, QPoint wanted, QSize size) {
    if (room.isEmpty()) return wanted;
    const auto nearest = [](int at, int first, int length, int room) {
        return std::max(first, std::min(at, first + room - length));
    };
    return {nearest(wanted.x(), room.left(), size.width(), room.width()),
            nearest(wanted.y(), room.top(), size.height(), room.height())};
}

QCursor ScaledCursor(const QPixmap& picture, QPoint hotSpot, double factor) {
    if (factor == 1 || picture.isNull()) return QCursor(picture, hotSpot.x(), hotSpot.y());
    const bool whole = factor == std::floor(factor);
    const QPixmap big = picture.scaled(Times(picture.width(), factor),
                                       Times(picture.height(), factor), Qt::KeepAspectRatio,
                                       whole ? Qt::FastTransformation : Qt::SmoothTransformation);
    return QCursor(big, Times(hotSpot.x(), factor), Times(hotSpot.y(), factor));
}

void SetBasePicture(QLabel* label, const QString& file) {
    const QPixmap picture(file);
    if (picture.isNull()) return;
    label->setPixmap(picture);
    label->setProperty(kPictureFile, file);
}

void SetBaseCursor(QWidget* widget, const QPixmap& picture, QPoint hotSpot) {
    widget->setProperty(kBaseCursor, picture);
    widget->setProperty(kBaseHotSpot, hotSpot);
    widget->setCursor(QCursor(picture, hotSpot.x(), hotSpot.y()));
}

QCursor BusyCursor(double factor) {
    if (factor <= 1) return Qt::WaitCursor;
    // An hourglass of the 32 x 32 pointer grid, drawn at its size so its edges stay sharp.
    const int size = Times(32, factor);
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(factor, factor);
    QPainterPath glass;
    glass.moveTo(9, 4);
    glass.lineTo(23, 4);
    glass.lineTo(23, 9);
    glass.lineTo(17.5, 16);
    glass.lineTo(23, 23);
    glass.lineTo(23, 28);
    glass.lineTo(9, 28);
    glass.lineTo(9, 23);
    glass.lineTo(14.5, 16);
    glass.lineTo(9, 9);
    glass.closeSubpath();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(glass);
    QPainterPath sand;
    sand.moveTo(11, 26.5);
    sand.lineTo(21, 26.5);
    sand.lineTo(16, 20);
    sand.closeSubpath();
    sand.moveTo(12, 10);
    sand.lineTo(20, 10);
    sand.lineTo(16, 14.5);
    sand.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 150, 40));
    p.drawPath(sand);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(7, 3.5), QPointF(25, 3.5));
    p.drawLine(QPointF(7, 28.5), QPointF(25, 28.5));
    p.end();
    return QCursor(picture, size / 2, size / 2);
}

}  // namespace tumblor::qt
