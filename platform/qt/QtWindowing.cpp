// The windows around the machine on Qt widgets.
#include "platform/qt/QtWindowing.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTextDocument>
#include <QTextOption>
#include <QUrl>
#include <QWindow>
#include <cmath>
#include <optional>

#include "platform/qt/DialogViews.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/PayTableView.h"
#include "platform/qt/WaylandWindows.h"
#include "platform/qt/WindowScale.h"

namespace tumblor::qt {

namespace {

// A message box at the machine's scale: laid out by the toolkit at 1x when it is first shown,
// then, before it reaches the screen, given the style and type of that scale and its text
// wrapped at that many times its 1x width, the box as tall as the text then is. A box that does
// not fit the machine's screen so is shown at the largest whole scale at which it does.
class ScaledMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    bool event(QEvent* event) override {
        // The toolkit's handling may delete the box (a deferred delete after it closed): nothing
        // of it is read after that.
        const QPointer<ScaledMessageBox> alive(this);
        const bool done = QMessageBox::event(event);
        // The box sizes itself again on a change of font or style: it keeps the scaled size.
        if (alive && scaled_.isValid() && size() != scaled_) setFixedSize(scaled_);
        return done;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Once at its scale, the toolkit's own sizing (which would wrap the text at a width
        // made for 1x and cut it) waits no more on a new layout.
        return watched == this && scaled_.isValid() && event->type() == QEvent::LayoutRequest;
    }
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        QWidget* main = parentWidget();
        const double factor = UiScaleOf(main);
        if (factor == 1 || scaled_.isValid()) return;
        const QSize oneX = size();
        const QRect room = RoomOnScreen(main);
        const QMargins frame = FrameMargins(main);
        const int widest = room.width() - frame.left() - frame.right();
        ScaleDownToFit(this, main, factor, [&](double k) { FitAt(k, oneX, widest); });
        scaled_ = size();
        installEventFilter(this);
        if (main) {
            // Over the middle of the machine, as the toolkit puts it at 1x, and on its screen.
            const QPoint middle =
                main->frameGeometry().center() - QPoint(width() / 2, height() / 2);
            move(NearestInside(room, middle, size().grownBy(frame)));
        }
    }

  private:
    // The box at `factor`: the style, type and icon of that scale, the text wrapped at `factor`
    // times the box's 1x width (at most `widest`), the box as tall as its text then is.
    void FitAt(double factor, QSize oneX, int widest) {
        if (!baseFont_) baseFont_ = font();
        QStyle* style = factor == 1 ? nullptr : StyleAtScale(factor);
        setStyle(style);
        for (QWidget* w : findChildren<QWidget*>()) w->setStyle(style);
        setFont(FontAtScale(*baseFont_, factor));
        if (auto* text = findChild<QLabel*>("qt_msgbox_label")) {
            text->setWordWrap(true);
            // Words are never broken, however long the text.
            if (auto* document = text->findChild<QTextDocument*>()) {
                QTextOption option = document->defaultTextOption();
                option.setWrapMode(QTextOption::WordWrap);
                document->setDefaultTextOption(option);
            }
        }
        QLayout* box = layout();
        box->activate();
        const int width =
            std::max(box->totalMinimumSize().width(),
                     std::min(static_cast<int>(std::lround(oneX.width() * factor)), widest));
        const int height = box->hasHeightForWidth() ? box->totalHeightForWidth(width)
                                                    : box->totalMinimumSize().height();
        setFixedSize(width, height);
    }

    QSize scaled_;
    std::optional<QFont> baseFont_;
};

// A message with one Ok button, open until it is answered; `done` when it closes.
void OpenCriticalBox(const QString& caption, const std::string& text, QWidget* parent,
                     std::function<void()> done) {
    auto* box = new ScaledMessageBox(QMessageBox::Critical, caption, QString::fromStdString(text),
                                     QMessageBox::Ok, parent);
    box->setObjectName("criticalMessage");
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [done = std::move(done)](int) { done(); });
    box->open();
}

}  // namespace

QtWindowing::QtWindowing(MainWindow& window, std::function<void()> onEnd)
    : window_(window), onEnd_(std::move(onEnd)) {}

void QtWindowing::SetMenuCaption(MenuRef item, const std::string& caption) {
    if (QAction* a = window_.Action(item)) a->setText(MenuCaption(caption));
}

void QtWindowing::SetMenuVisible(MenuRef item, bool visible) {
    if (QAction* a = window_.Action(item)) a->setVisible(visible);
}

void QtWindowing::SetMenuEnabled(MenuRef item, bool enabled) {
    if (QAction* a = window_.Action(item)) a->setEnabled(enabled);
}

void QtWindowing::SetMenuChecked(MenuRef item, bool checked) {
    window_.RememberChecked(item, checked);
    if (QAction* a = window_.Action(item)) a->setChecked(checked);
}

QCursor QtWindowing::CoinCursor(int coins, double factor) {
    const QString path = coins == 1 ? ":/cursors/coin1.png" : ":/cursors/coin5.png";
    if (QFile::exists(path)) {
        const QPixmap picture(path);
        if (!picture.isNull())
            return ScaledCursor(picture, {picture.width() / 2, picture.height() / 2}, factor);
    }
    // Without the built-in pictures: gold coins drawn here, one or five in a row.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(120, 80, 0));
    p.setBrush(QColor(230, 180, 40));
    if (coins == 1) {
        p.drawEllipse(QRectF(8.5, 8.5, 15, 15));
    } else {
        for (int i = 0; i < 5; ++i) p.drawEllipse(QRectF(0.5 + 6 * i, 12.5, 7, 7));
    }
    p.end();
    return ScaledCursor(picture, {16, 16}, factor);
}

void QtWindowing::SetMachineDescription(const std::string& text) {
    // Qt hands the change on to the desktop's accessibility bus as a description-changed event.
    window_.Picture()->setAccessibleDescription(QString::fromStdString(text));
}

bool QtWindowing::MachineDescriptionWanted() {
    return QAccessible::isActive();
}

void QtWindowing::SetPointer(Pointer pointer) {
    switch (pointer) {
        case Pointer::Default:
            window_.unsetCursor();
            break;
        case Pointer::Busy:
            window_.setCursor(BusyCursor(UiScaleOf(&window_)));
            break;
        case Pointer::CoinOne:
            window_.setCursor(CoinCursor(1, UiScaleOf(&window_)));
            break;
        case Pointer::CoinFive:
            window_.setCursor(CoinCursor(5, UiScaleOf(&window_)));
            break;
    }
}

bool QtWindowing::SetTopmost(bool topmost) {
    // Wayland has no window above the others for an ordinary program: the compositor alone
    // orders its windows.
    if (OnWayland()) return false;
    QWindow* handle = window_.windowHandle();
    if (!handle || !window_.isVisible()) {
        // Not on the screen yet: the flag goes with the window when it is shown.
        window_.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
        return true;
    }
    // On the screen: the window system is told directly, so the window neither closes and
    // opens again nor moves; the widget's own flags are brought along without a new window.
    const QPoint place = window_.pos();
    Qt::WindowFlags flags = window_.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    window_.overrideWindowFlags(flags);
    handle->setFlags(flags);
    if (window_.pos() != place) window_.move(place);
    return true;
}

std::uintptr_t QtWindowing::NativeHandle() {
    return static_cast<std::uintptr_t>(window_.winId());
}

void QtWindowing::ShowMachine(int scale, bool fullScreen) {
    window_.ShowMachine(scale, fullScreen);
}

int QtWindowing::StartScale() {
    return window_.StartScale();
}

int QtWindowing::LargestScale() {
    return window_.LargestScale();
}

void QtWindowing::BeginCoinDrag(int coins) {
    window_.Picture()->BeginCoinDrag(CoinCursor(coins, UiScaleOf(&window_)));
}

void QtWindowing::ShowCriticalMessage(const std::string& caption, const std::string& text,
                                      std::function<void()> done) {
    if (answering_) {
        if (done) done();
        return;
    }
    OpenCriticalBox(QString::fromStdString(caption), text, &window_,
                    [this, done = std::move(done)] {
                        if (!ended_ && done) done();
                    });
}

void ShowProgramMessage(const std::string& text, std::function<void()> done) {
    OpenCriticalBox("Tumblor", text, nullptr, [done = std::move(done)] {
        if (done) done();
    });
}

void QtWindowing::OpenConfigDialog(const ConfigDialogState& state,
                                   std::function<void(std::optional<ConfigDialogResult>)> done) {
    if (answering_) {
        if (done) done(std::nullopt);
        return;
    }
    qt::OpenConfigDialog(&window_, state,
                         [this, done = std::move(done)](std::optional<ConfigDialogResult> r) {
                             if (!ended_ && done) done(std::move(r));
                         });
}

void QtWindowing::ShowManual(const std::string& text) {
    qt::ShowManual(&window_, QString::fromStdString(text));
}

void QtWindowing::ShowPayTable(const PayTableContent& content) {
    qt::ShowPayTable(&window_, window_.Picture()->Scale(), content);
}

void QtWindowing::RefreshPayTable(const PayTableContent& content) {
    qt::RefreshPayTable(&window_, window_.Picture()->Scale(), content);
}

void QtWindowing::ShowTip(const MachineTip& tip) {
    window_.Picture()->ShowTip(tip);
}

void QtWindowing::OpenAbout(const AboutContent& content, std::function<void()> done) {
    if (answering_) {
        if (done) done();
        return;
    }
    qt::OpenAbout(&window_, content, [this, done = std::move(done)] {
        if (!ended_ && done) done();
    });
}

void QtWindowing::OpenLink(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void QtWindowing::AnswerDialogs() {
    answering_ = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
            dialog->reject();
}

void QtWindowing::EndProgram(int status) {
    if (ended_) return;
    ended_ = true;
    window_.EndEvents();
    if (onEnd_) onEnd_();
    // Other windows go without their own closing steps.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &window_ && w->isVisible()) w->hide();
    QCoreApplication::exit(status);
}

}  // namespace tumblor::qt
