// The toolkit's style made bigger as a whole.
//
// Every part the style draws (frames, focus rectangles, check and radio indicators, push-button
// panels, tab shapes, separators, slider ticks, scroll bars, menu items) is drawn by the toolkit's
// style at 1x on a paint device of 1x pixels whose every stroke and fill lands, `factor` times as
// large, on a picture of the part: a line one pixel wide at 1x covers the same pixels made larger,
// corners stay round, and nothing is a 1x picture made bigger. The few parts the toolkit keeps as
// pictures at the desktop's density (a slider's groove and handle, a scroll bar's arrows) are
// drawn here in its manner. Texts drawn with a part (a menu item's caption) are in the type they
// were measured in. Where a widget asks the style where a part of a slider or scroll bar is, the
// answer is the 1x answer made bigger, so a press lands on the handle it sees.
#include "platform/qt/ScaledStyle.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>
#include <QRadialGradient>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace tumblor::qt {

namespace {

int Times(int v, double factor) {
    return static_cast<int>(std::lround(v * factor));
}

// The critical-error sign of a message box, painted at the size it is shown at: a red disc with
// a white cross.
class CriticalSign : public QIconEngine {
  public:
    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const double s = std::min(rect.width(), rect.height());
        const QPointF c = QRectF(rect).center();
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const double r = s * 0.46;
        QRadialGradient red(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
        red.setColorAt(0, QColor(0xf6, 0x6a, 0x58));
        red.setColorAt(0.6, QColor(0xd0, 0x1c, 0x14));
        red.setColorAt(1, QColor(0x98, 0x08, 0x08));
        p->setPen(QPen(QColor(0x68, 0x04, 0x04), s / 24));
        p->setBrush(red);
        p->drawEllipse(c, r, r);
        p->setPen(QPen(Qt::white, s * 0.11, Qt::SolidLine, Qt::RoundCap));
        const double a = s * 0.19;
        p->drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
        p->drawLine(c + QPointF(a, -a), c + QPointF(-a, a));
        p->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        paint(&p, QRect(QPoint(), size), mode, state);
        return picture;
    }
    QIconEngine* clone() const override { return new CriticalSign; }
};

// Where a part stands in the widget and in its 1x picture: the widget's pixels per 1x pixel,
// across and down (the factor itself where the part's size is a whole number of 1x pixels).
struct Magnification {
    Magnification(const QRect& target, double factor)
        : target(target),
          small(std::max(1, static_cast<int>(std::lround(target.width() / factor))),
                std::max(1, static_cast<int>(std::lround(target.height() / factor)))),
          sx(target.width() > 0 ? target.width() / static_cast<double>(small.width()) : factor),
          sy(target.height() > 0 ? target.height() / static_cast<double>(small.height()) : factor) {
    }

    bool Empty() const { return target.width() <= 0 || target.height() <= 0; }
    QRect Down(const QRect& r) const {
        const int x0 = static_cast<int>(std::lround((r.left() - target.left()) / sx));
        const int y0 = static_cast<int>(std::lround((r.top() - target.top()) / sy));
        const int x1 = static_cast<int>(std::lround((r.left() + r.width() - target.left()) / sx));
        const int y1 = static_cast<int>(std::lround((r.top() + r.height() - target.top()) / sy));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    QRect Up(const QRect& r) const {
        const int x0 = target.left() + static_cast<int>(std::lround(r.left() * sx));
        const int y0 = target.top() + static_cast<int>(std::lround(r.top() * sy));
        const int x1 = target.left() + static_cast<int>(std::lround((r.left() + r.width()) * sx));
        const int y1 = target.top() + static_cast<int>(std::lround((r.top() + r.height()) * sy));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    QSize Down(const QSize& s) const {
        return {static_cast<int>(std::lround(s.width() / sx)),
                static_cast<int>(std::lround(s.height() / sy))};
    }
    int Down(int v) const { return static_cast<int>(std::lround(v / sx)); }

    QRect target;
    QSize small;
    double sx;
    double sy;
};

// A paint device in 1x pixels whose every stroke, fill, picture and text lands `kx` by `ky`
// times as large on a painter of the finer picture. A line one pixel wide drawn without
// smoothing covers exactly the pixels it covers at 1x, made larger: the pixel right of and below
// its mathematical place, as the toolkit draws it at 1x (a plain scale would centre it on that
// place, half a 1x pixel up and to the left, and cut the top and left edges of frames in half).
class MagnifyingEngine : public QPaintEngine {
  public:
    MagnifyingEngine(QPainter& out, double kx, double ky)
        : QPaintEngine(AllFeatures), out_(out), scale_(QTransform::fromScale(kx, ky)) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) pen_ = state.pen();
        if (dirty & DirtyBrush) brush_ = state.brush();
        if (dirty & DirtyBrushOrigin) out_.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyTransform) {
            // The tiny shear that keeps the toolkit from drawing parts as pictures goes.
            const QTransform t = state.transform();
            transform_ = QTransform(t.m11(), 0, 0, t.m22(), t.dx(), t.dy());
        }
        if (dirty & DirtyHints) out_.setRenderHints(state.renderHints());
        if (dirty & DirtyOpacity) out_.setOpacity(state.opacity());
        if (dirty & DirtyCompositionMode) out_.setCompositionMode(state.compositionMode());
        if (dirty & DirtyBackground) out_.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode) out_.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyFont) out_.setFont(state.font());
        if (dirty & (DirtyClipRegion | DirtyClipPath)) out_.setTransform(transform_ * scale_);
        if (dirty & DirtyClipRegion) out_.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipPath) out_.setClipPath(state.clipPath(), state.clipOperation());
        if (dirty & DirtyClipEnabled) out_.setClipping(state.isClipEnabled());
    }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            QPainterPath path;
            path.addRect(rects[i]);
            Fill(path);
            Stroke([&](bool snap) {
                const QRectF& r = rects[i];
                if (!snap) {
                    out_.drawRect(r);
                    return;
                }
                const QPointF a = Snapped(r.topLeft()), b = Snapped(r.bottomRight());
                out_.drawRect(QRectF(a, b));
            });
        }
    }
    void drawLines(const QLineF* lines, int count) override {
        Stroke([&](bool snap) {
            if (!snap) {
                out_.drawLines(lines, count);
                return;
            }
            for (int i = 0; i < count; ++i)
                out_.drawLine(Snapped(lines[i].p1()), Snapped(lines[i].p2()));
        });
    }
    void drawPoints(const QPointF* points, int count) override {
        if (pen_.style() == Qt::NoPen) return;
        out_.setTransform(transform_ * scale_);
        const double w = std::max(1.0, pen_.widthF());
        for (int i = 0; i < count; ++i) {
            const QPointF at = out_.renderHints() & QPainter::Antialiasing
                                   ? points[i] - QPointF(w / 2, w / 2)
                                   : QPointF(std::floor(points[i].x()), std::floor(points[i].y()));
            out_.fillRect(QRectF(at, QSizeF(w, w)), pen_.brush());
        }
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        const QPolygonF polygon(QList<QPointF>(points, points + count));
        if (mode != PolylineMode) {
            QPainterPath path;
            path.addPolygon(polygon);
            path.closeSubpath();
            path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            Fill(path);
        }
        Stroke(
            [&](bool) {
                if (mode == PolylineMode)
                    out_.drawPolyline(polygon);
                else
                    out_.drawPolygon(polygon);
            },
            true);
    }
    void drawPath(const QPainterPath& path) override {
        Fill(path);
        Stroke([&](bool) { out_.drawPath(path); }, true);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
        Picture([&] { out_.drawPixmap(r, pixmap, source); });
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        Picture([&] { out_.drawImage(r, image, source, flags); });
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& at) override {
        Picture([&] { out_.drawTiledPixmap(r, pixmap, at); });
    }
    void drawTextItem(const QPointF& at, const QTextItem& text) override {
        out_.setTransform(transform_ * scale_);
        out_.setPen(pen_);
        out_.drawTextItem(at, text);
    }

  private:
    void Fill(const QPainterPath& path) {
        if (brush_.style() == Qt::NoBrush) return;
        out_.setTransform(transform_ * scale_);
        out_.fillPath(path, brush_);
    }
    // A line drawn without smoothing, of an odd width, covers at 1x the pixels right of and below
    // its mathematical place (the pixel whose corner is the place rounded down): its place in the
    // middle of those pixels draws the same pixels, made larger.
    static QPointF Snapped(const QPointF& p) {
        return {std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5};
    }
    // draw(snap): `snap` when the lines are to be drawn through Snapped places; paths and
    // polygons are moved half a pixel instead.
    template <class Draw>
    void Stroke(Draw draw, bool shapes = false) {
        if (pen_.style() == Qt::NoPen) return;
        QPen pen = pen_;
        if (pen.isCosmetic()) {
            pen.setCosmetic(false);  // one 1x pixel wide, as at 1x
            if (pen.widthF() <= 0) pen.setWidthF(1);
        }
        const bool odd = static_cast<int>(std::lround(pen.widthF())) % 2 == 1;
        const bool snap = !(out_.renderHints() & QPainter::Antialiasing) && odd;
        const double shift = snap && shapes ? 0.5 : 0;
        out_.setTransform(transform_ * QTransform::fromTranslate(shift, shift) * scale_);
        out_.setPen(pen);
        out_.setBrush(Qt::NoBrush);
        draw(snap && !shapes);
    }
    template <class Draw>
    void Picture(Draw draw) {
        out_.setTransform(transform_ * scale_);
        out_.setRenderHint(QPainter::SmoothPixmapTransform, true);
        draw();
    }

    QPainter& out_;
    QTransform scale_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
};

// A paint device of 1x pixels at the desktop's usual 96 dots per inch: what type is measured on
// at 1x.
class OneXDevice : public QPaintDevice {
  public:
    explicit OneXDevice(QSize size = {1, 1}) : size_(size) {}
    QPaintEngine* paintEngine() const override { return nullptr; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return size_.width() * 254 / 960;
            case PdmHeightMM:
                return size_.height() * 254 / 960;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return std::numeric_limits<int>::max();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }

  private:
    QSize size_;
};

// The same, its drawing magnified onto a painter of the finer picture.
class MagnifyingDevice : public OneXDevice {
  public:
    MagnifyingDevice(QSize size, QPainter& out, double kx, double ky)
        : OneXDevice(size), engine_(out, kx, ky) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

  private:
    mutable MagnifyingEngine engine_;
};

// A copy of an option of the kind T. (The options have no virtual destructor: the shared
// pointer destroys the copy as the kind it was made.)
template <class T>
std::shared_ptr<T> As(const QStyleOption& o) {
    return std::make_shared<T>(*static_cast<const T*>(&o));
}

// A copy of a style option with its lengths in 1x pixels of the part's picture.
std::shared_ptr<QStyleOption> AtOneX(const QStyleOption& o, const Magnification& m) {
    std::shared_ptr<QStyleOption> copy;
    switch (o.type) {
        case QStyleOption::SO_Button: {
            auto c = As<QStyleOptionButton>(o);
            c->iconSize = m.Down(c->iconSize);
            copy = std::move(c);
            break;
        }
        case QStyleOption::SO_Tab: {
            auto c = As<QStyleOptionTab>(o);
            c->iconSize = m.Down(c->iconSize);
            c->leftButtonSize = m.Down(c->leftButtonSize);
            c->rightButtonSize = m.Down(c->rightButtonSize);
            copy = std::move(c);
            break;
        }
        case QStyleOption::SO_MenuItem: {
            auto c = As<QStyleOptionMenuItem>(o);
            c->maxIconWidth = m.Down(c->maxIconWidth);
            c->reservedShortcutWidth = m.Down(c->reservedShortcutWidth);
            c->menuRect = m.Down(c->menuRect);
            copy = std::move(c);
            break;
        }
        case QStyleOption::SO_Frame:
            copy = As<QStyleOptionFrame>(o);
            break;
        case QStyleOption::SO_FocusRect:
            copy = As<QStyleOptionFocusRect>(o);
            break;
        case QStyleOption::SO_TabBarBase: {
            auto c = As<QStyleOptionTabBarBase>(o);
            c->tabBarRect = m.Down(c->tabBarRect);
            c->selectedTabRect = m.Down(c->selectedTabRect);
            copy = std::move(c);
            break;
        }
        case QStyleOption::SO_TabWidgetFrame: {
            auto c = As<QStyleOptionTabWidgetFrame>(o);
            c->tabBarSize = m.Down(c->tabBarSize);
            c->leftCornerWidgetSize = m.Down(c->leftCornerWidgetSize);
            c->rightCornerWidgetSize = m.Down(c->rightCornerWidgetSize);
            c->tabBarRect = m.Down(c->tabBarRect);
            c->selectedTabRect = m.Down(c->selectedTabRect);
            copy = std::move(c);
            break;
        }
        case QStyleOption::SO_Slider:
            copy = As<QStyleOptionSlider>(o);
            break;
        case QStyleOption::SO_ProgressBar:
            copy = As<QStyleOptionProgressBar>(o);
            break;
        case QStyleOption::SO_Header:
            copy = As<QStyleOptionHeader>(o);
            break;
        default:
            copy = std::make_shared<QStyleOption>(o);
            break;
    }
    copy->rect = QRect(QPoint(0, 0), m.small);
    return copy;
}

// A font as large on the 1x device as `font` is on the widget, `factor` times as dense.
QFont OneX(const QFont& font, double factor, const QPaintDevice& device) {
    QFont small = font;
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    small.setPointSizeF(pixels / factor * 72.0 / std::max(1, device.logicalDpiY()));
    return small;
}

// An option's type at 1x: its font measures (and a menu item's own font) those of `font` on the
// 1x device. Returns the font.
QFont OneXType(QStyleOption& small, const QFont& font, double factor, const QPaintDevice& device) {
    const QFont type = OneX(font, factor, device);
    small.fontMetrics = QFontMetrics(type, &device);
    if (auto* item = qstyleoption_cast<QStyleOptionMenuItem*>(&small))
        item->font = OneX(item->font, factor, device);
    return type;
}

class ScaledStyle : public QProxyStyle {
  public:
    explicit ScaledStyle(double factor) : factor_(factor), whole_(factor == std::floor(factor)) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // The Configuration dialog's four tabs keep their tight room.
        if (metric == PM_TabBarTabHSpace && widget && widget->property("tightTabs").toBool())
            return plain_ ? 8 : Times(8, factor_);
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (plain_) return base;  // a part drawn at 1x asks for the 1x measures
        switch (metric) {
            case PM_TabBarTabHSpace:
            case PM_ButtonMargin:
            case PM_ButtonDefaultIndicator:
            case PM_MenuButtonIndicator:
            case PM_ButtonShiftHorizontal:
            case PM_ButtonShiftVertical:
            case PM_DefaultFrameWidth:
            case PM_SpinBoxFrameWidth:
            case PM_ComboBoxFrameWidth:
            case PM_ScrollBarExtent:
            case PM_ScrollBarSliderMin:
            case PM_ScrollView_ScrollBarSpacing:
            case PM_ScrollView_ScrollBarOverlap:
            case PM_SliderThickness:
            case PM_SliderControlThickness:
            case PM_SliderLength:
            case PM_SliderTickmarkOffset:
            case PM_TabBarTabOverlap:
            case PM_TabBarTabVSpace:
            case PM_TabBarBaseHeight:
            case PM_TabBarBaseOverlap:
            case PM_TabBarTabShiftHorizontal:
            case PM_TabBarTabShiftVertical:
            case PM_TabBarScrollButtonWidth:
            case PM_TabBarIconSize:
            case PM_MenuScrollerHeight:
            case PM_MenuHMargin:
            case PM_MenuVMargin:
            case PM_MenuPanelWidth:
            case PM_MenuTearoffHeight:
            case PM_MenuDesktopFrameWidth:
            case PM_MenuBarPanelWidth:
            case PM_MenuBarItemSpacing:
            case PM_MenuBarVMargin:
            case PM_MenuBarHMargin:
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
            case PM_SmallIconSize:
            case PM_ButtonIconSize:
            case PM_MessageBoxIconSize:
            case PM_FocusFrameVMargin:
            case PM_FocusFrameHMargin:
            case PM_ToolTipLabelFrameWidth:
            case PM_TextCursorWidth:
            case PM_LayoutLeftMargin:
            case PM_LayoutTopMargin:
            case PM_LayoutRightMargin:
            case PM_LayoutBottomMargin:
            case PM_LayoutHorizontalSpacing:
            case PM_LayoutVerticalSpacing:
                return Times(base, factor_);
            default:
                return base;
        }
    }

    // The text is measured in the scaled font already; the room the style adds around it is its
    // room at 1x (for the same text at 1x, so that least widths and heights hold), made larger.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        if (plain_ || !option || !contents.isValid())
            return QProxyStyle::sizeFromContents(type, option, contents, widget);
        const Magnification m(option->rect, factor_);
        const std::shared_ptr<QStyleOption> small = AtOneX(*option, m);
        const QSize text(static_cast<int>(std::lround(contents.width() / factor_)),
                         static_cast<int>(std::lround(contents.height() / factor_)));
        const OneXDevice device;
        OneXType(*small, widget ? widget->font() : QApplication::font(), factor_, device);
        QSize base;
        {
            const Plain plain(*this);
            base = QProxyStyle::sizeFromContents(type, small.get(), text, widget);
        }
        if (!base.isValid()) return base;
        QSize size(contents.width() + Times(base.width() - text.width(), factor_),
                   contents.height() + Times(base.height() - text.height(), factor_));
        // Parts whose places the widgets add up from these sizes are whole 1x pixels, so their
        // pictures fit them exactly.
        if (whole_ && (type == CT_MenuItem || type == CT_TabBarTab || type == CT_PushButton)) {
            const int k = static_cast<int>(factor_);
            size = {(size.width() + k - 1) / k * k, (size.height() + k - 1) / k * k};
        }
        return size;
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (plain_ || !option || !Magnifies(control))
            return QProxyStyle::subControlRect(control, option, part, widget);
        const Magnification m(option->rect, factor_);
        if (m.Empty()) return QProxyStyle::subControlRect(control, option, part, widget);
        const std::shared_ptr<QStyleOption> small = AtOneX(*option, m);
        const Plain plain(*this);
        return m.Up(QProxyStyle::subControlRect(
            control, static_cast<const QStyleOptionComplex*>(small.get()), part, widget));
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (plain_ || !option) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        Magnified(*option, painter, [&](QPainter* p, const QStyleOption* small) {
            QProxyStyle::drawPrimitive(element, small, p, widget);
        });
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (plain_ || !option) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        switch (element) {
            case CE_MenuItem:
            case CE_MenuBarItem:
            case CE_PushButtonLabel:
            case CE_CheckBoxLabel:
            case CE_RadioButtonLabel:
            case CE_TabBarTabLabel:
            case CE_ShapedFrame:
            case CE_TabBarTabShape:
            case CE_MenuBarEmptyArea:
            case CE_MenuEmptyArea:
            case CE_MenuTearoff:
            case CE_ScrollBarAddLine:
            case CE_ScrollBarSubLine:
            case CE_ScrollBarAddPage:
            case CE_ScrollBarSubPage:
            case CE_ScrollBarSlider:
            case CE_ScrollBarFirst:
            case CE_ScrollBarLast:
            case CE_ProgressBarGroove:
            case CE_Splitter:
            case CE_HeaderSection:
            case CE_FocusFrame:
                break;
            default:
                QProxyStyle::drawControl(element, option, painter, widget);
                return;
        }
        Magnified(*option, painter, [&](QPainter* p, const QStyleOption* small) {
            QProxyStyle::drawControl(element, small, p, widget);
        });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (plain_ || !option || !Magnifies(control)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        Magnified(*option, painter, [&](QPainter* p, const QStyleOption* small) {
            const auto& slider = *static_cast<const QStyleOptionSlider*>(small);
            if (control == CC_Slider)
                DrawSlider(slider, p, widget);
            else
                DrawScrollBar(slider, p, widget);
        });
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_MessageBoxCritical) return QIcon(new CriticalSign);
        return QProxyStyle::standardIcon(icon, option, widget);
    }

  private:
    // The toolkit's style keeps some parts as pictures made at the desktop's own density (a
    // slider's groove and handle, a scroll bar's arrows): those are drawn here in its manner, as
    // lines and fills, so that they too are sharp at any size.
    void DrawSlider(const QStyleOptionSlider& slider, QPainter* p, const QWidget* widget) const {
        QStyleOptionSlider ticks = slider;
        ticks.subControls = slider.subControls & SC_SliderTickmarks;
        const QRect groove =
            QProxyStyle::subControlRect(CC_Slider, &slider, SC_SliderGroove, widget);
        const QRect handle =
            QProxyStyle::subControlRect(CC_Slider, &slider, SC_SliderHandle, widget);
        const QPalette& palette = slider.palette;
        const bool focus =
            (slider.state & State_HasFocus) && (slider.state & State_KeyboardFocusChange);
        const QColor outline = focus ? HighlightedOutline(palette) : Outline(palette);
        const bool horizontal = slider.orientation == Qt::Horizontal;
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        if ((slider.subControls & SC_SliderGroove) && groove.isValid()) {
            const QRectF r = QRectF(groove).adjusted(1.5, 1.5, -1.5, -1.5);
            const QColor button = ButtonColor(palette);
            QColor channel;
            channel.setHsv(button.hue(), button.saturation(),
                           std::min(255, button.value() * 9 / 10));
            QLinearGradient fill = Across(r, horizontal);
            fill.setColorAt(0, channel.darker(110));
            fill.setColorAt(1, channel.lighter(110));
            p->setPen(QPen(outline, 1));
            p->setBrush(fill);
            p->drawRoundedRect(r, 1, 1);
            // The part up to the handle in the highlight colour.
            QRectF filled = r;
            if (horizontal && !slider.upsideDown) filled.setRight(handle.left() + 1);
            if (horizontal && slider.upsideDown) filled.setLeft(handle.right());
            if (!horizontal && !slider.upsideDown) filled.setBottom(handle.top() + 1);
            if (!horizontal && slider.upsideDown) filled.setTop(handle.bottom());
            if (filled.isValid()) {
                p->save();
                p->setClipRect(filled.adjusted(-1, -1, 1, 1));
                const QColor highlight = palette.highlight().color();
                QColor edge = highlight.darker(140);
                if (qGray(outline.rgb()) < qGray(edge.rgb())) edge = outline;
                QLinearGradient lit = Across(r, horizontal);
                lit.setColorAt(0, highlight);
                lit.setColorAt(1, highlight.lighter(130));
                p->setPen(QPen(edge, 1));
                p->setBrush(lit);
                p->drawRoundedRect(r, 1, 1);
                p->setPen(QPen(InnerContrast(), 1));
                p->setBrush(Qt::NoBrush);
                p->drawRoundedRect(r.adjusted(1, 1, -1, -1), 1, 1);
                p->restore();
            }
        }
        p->restore();
        if (ticks.subControls) QProxyStyle::drawComplexControl(CC_Slider, &ticks, p, widget);
        if ((slider.subControls & SC_SliderHandle) && handle.isValid()) {
            p->save();
            p->setRenderHint(QPainter::Antialiasing, true);
            const QRectF r = QRectF(handle).adjusted(1.5, 1.5, -1.5, -1.5);
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(0, 0, 0, 40));
            p->drawRect(r.adjusted(-1, 2, 1, -2));
            QLinearGradient face = Across(r, horizontal);
            const QColor button = ButtonColor(palette);
            face.setColorAt(0, button.lighter(124));
            face.setColorAt(1, button.lighter(102));
            p->setPen(QPen(outline, 1));
            p->setBrush(face);
            p->drawRoundedRect(r, 2, 2);
            p->setPen(QPen(InnerContrast(), 1));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(r.adjusted(1, 1, -1, -1), 2, 2);
            p->restore();
        }
    }

    void DrawScrollBar(const QStyleOptionSlider& bar, QPainter* p, const QWidget* widget) const {
        QStyleOptionSlider rest = bar;
        rest.subControls &= ~(SC_ScrollBarAddLine | SC_ScrollBarSubLine);
        QProxyStyle::drawComplexControl(CC_ScrollBar, &rest, p, widget);
        const bool horizontal = bar.orientation == Qt::Horizontal;
        const bool sunken = bar.state & State_Sunken;
        for (const SubControl part : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
            if (!(bar.subControls & part)) continue;
            const QRect r = QProxyStyle::subControlRect(CC_ScrollBar, &bar, part, widget);
            if (!r.isValid()) continue;
            p->save();
            const QColor button = ButtonColor(bar.palette);
            QLinearGradient face = Across(r, !horizontal);
            face.setColorAt(0, button.lighter(108));
            face.setColorAt(1, button.darker(104));
            p->setPen(Qt::NoPen);
            p->setBrush((bar.activeSubControls & part) && sunken ? QBrush(button.darker(110))
                                                                 : QBrush(face));
            p->drawRect(r);
            QColor line = Outline(bar.palette);
            line.setAlpha(160);
            p->setPen(QPen(line, 1));
            const QRectF edge = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
            if (horizontal)
                p->drawLine(part == SC_ScrollBarSubLine ? edge.topRight() : edge.topLeft(),
                            part == SC_ScrollBarSubLine ? edge.bottomRight() : edge.bottomLeft());
            else
                p->drawLine(part == SC_ScrollBarSubLine ? edge.bottomLeft() : edge.topLeft(),
                            part == SC_ScrollBarSubLine ? edge.bottomRight() : edge.topRight());
            // The arrow: a triangle 14 by 8 at most, pointing along the bar.
            QColor ink = bar.palette.windowText().color();
            ink.setAlpha(160);
            const double along = std::min(8.0, (horizontal ? r.width() : r.height()) - 4.0);
            const double across = std::min(14.0, (horizontal ? r.height() : r.width()) - 4.0);
            const double h = std::min(along, across * 8 / 14), w = h * 14 / 8;
            const QPointF c = QRectF(r).center();
            const bool back = part == SC_ScrollBarSubLine;
            QPolygonF arrow;
            if (horizontal) {
                const double tip = back ? c.x() - h / 2 : c.x() + h / 2;
                const double base = back ? c.x() + h / 2 : c.x() - h / 2;
                arrow << QPointF(base, c.y() - w / 2) << QPointF(base, c.y() + w / 2)
                      << QPointF(tip, c.y());
            } else {
                const double tip = back ? c.y() - h / 2 : c.y() + h / 2;
                const double base = back ? c.y() + h / 2 : c.y() - h / 2;
                arrow << QPointF(c.x() - w / 2, base) << QPointF(c.x() + w / 2, base)
                      << QPointF(c.x(), tip);
            }
            p->setRenderHint(QPainter::Antialiasing, true);
            p->setPen(Qt::NoPen);
            p->setBrush(ink);
            p->drawPolygon(arrow);
            p->restore();
        }
    }

    // The toolkit's colours for frames and buttons, worked out from the palette.
    static QColor Outline(const QPalette& palette) { return palette.window().color().darker(140); }
    static QColor HighlightedOutline(const QPalette& palette) {
        QColor c = palette.highlight().color().darker(125);
        if (c.value() > 160) c.setHsl(c.hue(), c.saturation(), 160);
        return c;
    }
    static QColor ButtonColor(const QPalette& palette) {
        QColor c = palette.button().color();
        c = c.lighter(100 + std::max(1, (180 - qGray(c.rgb())) / 6));
        c.setHsv(c.hue(), c.saturation() * 3 / 4, c.value());
        return c;
    }
    static QColor InnerContrast() { return QColor(255, 255, 255, 30); }
    // A gradient from the top edge to the bottom (`down`) or from the left edge to the right.
    static QLinearGradient Across(const QRectF& r, bool down) {
        return down ? QLinearGradient(r.center().x(), r.top(), r.center().x(), r.bottom())
                    : QLinearGradient(r.left(), r.center().y(), r.right(), r.center().y());
    }

    // While a part is drawn at 1x, the style answers as the toolkit's own.
    class Plain {
      public:
        explicit Plain(const ScaledStyle& style) : style_(style) { ++style_.plain_; }
        ~Plain() { --style_.plain_; }
        Plain(const Plain&) = delete;
        Plain& operator=(const Plain&) = delete;

      private:
        const ScaledStyle& style_;
    };

    static bool Magnifies(ComplexControl control) {
        return control == CC_Slider || control == CC_ScrollBar;
    }

    // Draws a part at 1x, magnified, into a picture as many times as dense as the scale and puts
    // the picture in its place; its text in the type it was measured in.
    template <class Draw>
    void Magnified(const QStyleOption& option, QPainter* painter, Draw draw) const {
        const Magnification m(option.rect, factor_);
        if (m.Empty()) return;
        const std::shared_ptr<QStyleOption> small = AtOneX(option, m);
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QImage picture(static_cast<int>(std::ceil(m.target.width() * ratio - 1e-9)),
                       static_cast<int>(std::ceil(m.target.height() * ratio - 1e-9)),
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter out(&picture);
            out.setRenderHints(painter->renderHints());
            MagnifyingDevice device(m.small, out, ratio * m.sx, ratio * m.sy);
            QPainter p(&device);
            // A shear far too small to see: the toolkit draws every part line by line instead of
            // from a picture of it kept at 1x.
            p.setTransform(QTransform(1, 1e-9, 1e-9, 1, 0, 0));
            p.setRenderHints(painter->renderHints());
            p.setPen(painter->pen());
            p.setBrush(painter->brush());
            p.setFont(OneXType(*small, painter->font(), ratio * m.sy, device));
            const Plain plain(*this);
            draw(&p, small.get());
        }
        picture.setDevicePixelRatio(ratio);
        painter->drawImage(m.target.topLeft(), picture);
    }

    double factor_;
    bool whole_;
    mutable int plain_ = 0;
};

}  // namespace

QStyle* NewScaledStyle(double factor) {
    return new ScaledStyle(factor);
}

}  // namespace tumblor::qt
