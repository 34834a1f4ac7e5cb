// The windows around the machine on Qt widgets.
#include "platform/qt/QtWindowing.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QWindow>

#include "platform/qt/DialogViews.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/PayTableView.h"
#include "platform/qt/WaylandWindows.h"
#include "platform/qt/WindowScale.h"

namespace tumblor::qt {

namespace {

// A message box at the machine's scale: laid out by the toolkit at 1x when it is first shown,
// then made bigger as one picture, before it reaches the screen.
class ScaledMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    bool event(QEvent* event) override {
        // A box that closes deletes itself in its own event handler (its deferred delete).
        const QPointer<ScaledMessageBox> alive(this);
        const bool done = QMessageBox::event(event);
        // The box sizes itself again on a change of font or style: it keeps the scaled size.
        if (alive && scaled_.isValid() && size() != scaled_) setFixedSize(scaled_);
        return done;
    }
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const double factor = UiScaleOf(parentWidget());
        if (factor == 1 || scaled_.isValid()) return;
        ScaleWindow(this, factor);
        scaled_ = size();
        if (QWidget* main = parentWidget()) {
            // Over the middle of the machine, as the toolkit puts it at 1x.
            const QRect over = main->frameGeometry();
            move(over.center() - QPoint(width() / 2, height() / 2));
        }
    }

  private:
    QSize scaled_;
};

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

int QtWindowing::MachineScale() {
    return window_.MachineScale();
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
    auto* box = new ScaledMessageBox(QMessageBox::Critical, QString::fromStdString(caption),
                                     QString::fromStdString(text), QMessageBox::Ok, &window_);
    box->setObjectName("criticalMessage");
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [this, done = std::move(done)](int) {
        if (!ended_ && done) done();
    });
    box->open();
}

void ShowProgramMessage(const std::string& text, std::function<void()> done) {
    auto* box = new ScaledMessageBox(QMessageBox::Critical, "Tumblor", QString::fromStdString(text),
                                     QMessageBox::Ok);
    box->setObjectName("criticalMessage");
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [done = std::move(done)](int) {
        if (done) done();
    });
    box->open();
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
