// The Qt views of the Configuration dialog, the Manual window and the About window.
//
// Each window is laid out in pixels of the machine at 1x and then brought to the machine's scale,
// placed at its offset from the main window's frame times that scale. Pictures and pointers come
// from the program's resources; a missing one leaves an empty picture or the toolkit's own pointing
// hand.
#include "platform/qt/DialogViews.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "platform/qt/ManualText.h"
#include "platform/qt/WindowScale.h"

namespace tumblor::qt {

namespace {

constexpr Qt::WindowFlags kFixedFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint |
                                        Qt::MSWindowsFixedSizeDialogHint;

constexpr Qt::WindowFlags kFixedWindow = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint;

QIcon IconFrom(const QString& resource) {
    return QFile::exists(resource) ? QIcon(resource) : QIcon();
}

// The windows were laid out for a small dialog font, 11 pixels high.
void UseDialogFont(QWidget* window) {
    QFont font = window->font();
    font.setPixelSize(11);
    window->setFont(font);
}

template <class W>
W* Make(QWidget* parent, const char* name, QRect place) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(place);
    return w;
}

// A label or box keeps its place; it grows to the right when its text needs more room than
// the layout gives (the toolkit's fonts are wider than the ones the layout was drawn for).
void RoomForText(QWidget* w) {
    const int need = w->sizeHint().width();
    if (need > w->width()) w->resize(need, w->height());
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* b = Make<QPushButton>(parent, name, place);
    b->setText(caption);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// --- Configuration ---

// The name box selects, whenever it gets the focus, as many characters from the start as the
// name it was opened with.
class NameBox : public QLineEdit {
  public:
    NameBox(QWidget* parent, int openedLength) : QLineEdit(parent), openedLength_(openedLength) {}

  protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        SelectOpened();
        // A click places the cursor after the focus has come; select once it has.
        if (e->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (hasFocus()) SelectOpened();
            });
    }

  private:
    void SelectOpened() {
        const int n = std::min(openedLength_, static_cast<int>(text().size()));
        setSelection(0, n);
    }
    int openedLength_;
};

// "Slow" and "Fast" with spaces between: the first word stands at the left end and the last at
// the right end whatever the font, over the ends of the slider below.
class EndsLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        const QStringList words = text().split(' ', Qt::SkipEmptyParts);
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        if (!words.isEmpty()) p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, words.first());
        if (words.size() > 1) p.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, words.last());
    }
};

// The four tabs fit across the strip: the style's room around each caption is kept small.
class TightTabs : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

class ConfigDialog : public QDialog {
  public:
    ConfigDialog(QWidget* mainWindow, const ConfigDialogState& state,
                 std::function<void(std::optional<ConfigDialogResult>)> done)
        : QDialog(mainWindow, kFixedFrame), done_(std::move(done)) {
        setObjectName("frmConfig");
        setWindowTitle("Configuration");
        setWindowIcon(IconFrom(":/icons/config.png"));
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(238, 147);
        UseDialogFont(this);

        // The tab strip: the tabs on top, one page per tab inside its frame.
        auto* frame = Make<QFrame>(this, "tabFrame", {6, 27, 225, 88});
        frame->setFrameShape(QFrame::StyledPanel);
        tabs_ = Make<QTabBar>(this, "tabConfig", {6, 7, 225, 21});
        auto* tight = new TightTabs;
        tight->setParent(tabs_);
        tabs_->setStyle(tight);
        tabs_->setProperty("tightTabs", true);
        tabs_->setDrawBase(false);
        tabs_->setUsesScrollButtons(false);
        {
            QFont small = font();
            small.setPixelSize(10);  // four tabs across the strip
            tabs_->setFont(small);
        }
        tabs_->setExpanding(false);
        const char* captions[] = {"Speed", "Name", "Sound Fx", "Highscore"};
        const char* tips[] = {"Change Wheel Speed", "Insert Your Name", "Sound fx On/Off",
                              "Reset Highscore"};
        pages_ = Make<QStackedWidget>(this, "pages", {7, 28, 223, 85});
        QWidget* page[4];
        for (int k = 0; k < 4; ++k) {
            tabs_->addTab(captions[k]);
            tabs_->setTabToolTip(k, tips[k]);
            page[k] = new QWidget;
            page[k]->setObjectName(QString("TabContainer%1").arg(k));
            pages_->addWidget(page[k]);
        }
        connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);

        auto* lblSpeed = Make<EndsLabel>(page[0], "lblSpeed", {21, 18, 184, 14});
        lblSpeed->setTextFormat(Qt::PlainText);
        lblSpeed->setText("Slow" + QString(44, ' ') + "Fast");
        speed_ = Make<QSlider>(page[0], "scrSpeed", {22, 35, 175, 34});
        speed_->setOrientation(Qt::Horizontal);
        speed_->setRange(0, 500);
        speed_->setSingleStep(10);
        speed_->setPageStep(50);
        speed_->setTickInterval(50);
        speed_->setTickPosition(QSlider::TicksBelow);
        speed_->setValue(std::clamp(state.slider, 0, 500));

        auto* lblName = Make<QLabel>(page[1], "lblName", {37, 19, 114, 14});
        lblName->setText("Enter Your Name Here:");
        const QString name = QString::fromStdString(state.name);
        openedName_ = state.name;
        shownName_ = name;
        name_ = new NameBox(page[1], static_cast<int>(name.size()));
        name_->setObjectName("txtYourName");
        name_->setGeometry(37, 38, 146, 19);
        // At most 10 characters are typed; a longer name from an edited store is shown whole.
        name_->setMaxLength(std::max(10, static_cast<int>(name.size())));
        name_->setText(name);
        lblName->setBuddy(name_);
        RoomForText(lblName);

        sound_ = Make<QCheckBox>(page[2], "chkSound", {49, 35, 129, 16});
        sound_->setText("Sound Effects On/Off");
        sound_->setChecked(state.soundAvailable && state.soundChecked);
        sound_->setEnabled(state.soundAvailable);
        RoomForText(sound_);
        if (!state.soundAvailable) {
            // Why the box cannot be changed, on the line over it.
            auto* noDevice = Make<QLabel>(page[2], "lblNoSound", {49, 15, 160, 14});
            noDevice->setText("No sound device was found");
            RoomForText(noDevice);
        }
        // The volume of the whole mix, under the box.
        auto* lblVolume = Make<QLabel>(page[2], "lblVolume", {49, 59, 40, 14});
        lblVolume->setText("Volume");
        RoomForText(lblVolume);
        volume_ = Make<QSlider>(page[2], "scrVolume", {92, 54, 110, 24});
        volume_->setOrientation(Qt::Horizontal);
        volume_->setRange(0, 100);
        volume_->setSingleStep(5);
        volume_->setPageStep(10);
        volume_->setTickInterval(10);
        volume_->setTickPosition(QSlider::TicksBelow);
        volume_->setValue(std::clamp(state.volume, 0, 100));
        volume_->setEnabled(state.soundAvailable);
        lblVolume->setBuddy(volume_);
        lblVolume->setEnabled(state.soundAvailable);

        reset_ = Make<QCheckBox>(page[3], "chkResetHigh", {43, 35, 152, 16});
        reset_->setText("Reset The Highscore List");
        reset_->setChecked(false);
        RoomForText(reset_);

        auto* ok = Button(this, "cmdButton0", "&Ok", {102, 121, 60, 20});
        auto* cancel = Button(this, "cmdButton1", "&Cancel", {171, 121, 60, 20});
        connect(ok, &QPushButton::clicked, this, [this] { Finish(Result()); });
        connect(cancel, &QPushButton::clicked, this, [this] { Finish(std::nullopt); });

        tabs_->setCurrentIndex(0);
        pages_->setCurrentIndex(0);
        AttachBeside(this, mainWindow, {600, 1200});
    }

    // The close box.
    void reject() override { Finish(std::nullopt); }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Neither button answers Enter or Escape by itself.
        if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            e->accept();
            return;
        }
        QDialog::keyPressEvent(e);
    }

  private:
    ConfigDialogResult Result() const {
        // A name the player did not change keeps its bytes, also those that are not UTF-8 and
        // show as replacement characters in the box.
        const std::string name =
            name_->text() == shownName_ ? openedName_ : name_->text().toStdString();
        return {name, sound_->isChecked(), speed_->value(), reset_->isChecked(), volume_->value()};
    }
    void Finish(std::optional<ConfigDialogResult> result) {
        if (!done_) return;  // answered once
        auto done = std::move(done_);
        done_ = nullptr;
        QDialog::done(result ? Accepted : Rejected);
        done(std::move(result));
    }

    std::function<void(std::optional<ConfigDialogResult>)> done_;
    std::string openedName_;  // the name's bytes as the dialog was opened with them
    QString shownName_;       // and as the box showed them
    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QSlider* speed_ = nullptr;
    NameBox* name_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QSlider* volume_ = nullptr;
    QCheckBox* reset_ = nullptr;
};

// --- Manual ---

class ManualWindow : public QWidget {
  public:
    explicit ManualWindow(QWidget* mainWindow) : QWidget(mainWindow, kFixedWindow) {
        setObjectName("frmManual");
        setWindowTitle("Tumblor Manual");
        setWindowIcon(IconFrom(":/icons/manual.png"));
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(312, 237);
        UseDialogFont(this);
        text_ = Make<QPlainTextEdit>(this, "txtManual", {10, 10, 290, 190});
        text_->setReadOnly(true);
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        auto* quit = Button(this, "cmdQuit", "&Quit", {109, 209, 81, 22});
        connect(quit, &QPushButton::clicked, this, &QWidget::close);
        // Escape closes it too, as it closes the Pay Table.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(escape, &QShortcut::activated, this, &QWidget::close);
        AttachBeside(this, mainWindow, {1300, 1300});
    }
    void SetText(const QString& text) { text_->setPlainText(ManualDisplayText(text)); }

  private:
    QPlainTextEdit* text_ = nullptr;
};

// --- About ---

// A picture that opens an address when clicked, under a pointing hand.
class LinkPicture : public QLabel {
  public:
    LinkPicture(QWidget* parent, const char* name, QRect place, const QString& picture,
                const QString& tip, QString address)
        : QLabel(parent), address_(std::move(address)) {
        setObjectName(name);
        setGeometry(place);
        SetBasePicture(this, picture);
        setToolTip(tip);
        const QPixmap hand(":/cursors/hand.png");
        if (hand.isNull())
            setCursor(Qt::PointingHandCursor);
        else
            SetBaseCursor(this, hand, {12, 5});
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            QDesktopServices::openUrl(QUrl(address_));
        QLabel::mouseReleaseEvent(e);
    }

  private:
    QString address_;
};

QFrame* Separator(QWidget* parent, const char* name, QRect place) {
    auto* line = Make<QFrame>(parent, name, place);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

class AboutWindow : public QDialog {
  public:
    AboutWindow(QWidget* mainWindow, const AboutContent& content, std::function<void()> done)
        : QDialog(mainWindow, kFixedFrame) {
        setObjectName("frmAbout");
        setWindowTitle("About Tumblor");
        setWindowIcon(IconFrom(":/icons/about.png"));
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(241, 139);
        UseDialogFont(this);

        auto* face = Make<QLabel>(this, "imgAcid", {25, 8, 32, 32});
        SetBasePicture(face, ":/about/face.png");
        auto* title = Make<QLabel>(this, "lblTitle", {72, 13, 168, 25});
        QFont serif("Times New Roman");
        serif.setStyleHint(QFont::Serif);
        serif.setPixelSize(21);  // 15.75 points on a screen of 96 dots per inch
        title->setFont(serif);
        title->setText("Tumblor");
        Separator(this, "Line1", {8, 48, 227, 2});
        auto* text = Make<QLabel>(this, "lblText", {29, 55, 181, 40});
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setText(QString::fromStdString(content.text));
        Separator(this, "Line2", {7, 99, 227, 2});
        new LinkPicture(this, "imgWeb", {15, 107, 29, 26}, ":/about/web.png", "Our Homepage !",
                        QString::fromStdString(content.webLink));
        auto* ok = Make<QPushButton>(this, "cmdOk", {70, 110, 91, 21});
        ok->setText("&Ok");
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        new LinkPicture(this, "imgMail", {191, 108, 27, 24}, ":/about/mail.png",
                        "Our E-mail Address !", QString::fromStdString(content.mailLink));
        connect(this, &QDialog::finished, this, [done = std::move(done)](int) {
            if (done) done();
        });
        AttachBeside(this, mainWindow, {600, 1300});
    }
};

}  // namespace

void OpenConfigDialog(QWidget* mainWindow, const ConfigDialogState& state,
                      std::function<void(std::optional<ConfigDialogResult>)> done) {
    auto* dialog = new ConfigDialog(mainWindow, state, std::move(done));
    dialog->open();
}

void ShowManual(QWidget* mainWindow, const QString& text) {
    // One Manual window at a time: a later command refreshes the open one where it stands.
    static QPointer<ManualWindow> open;
    ManualWindow* window = open;
    if (!window || window->parentWidget() != mainWindow) {
        if (window) window->close();
        window = new ManualWindow(mainWindow);
        open = window;
    }
    window->SetText(text);
    window->show();
    window->raise();
    window->activateWindow();
}

void OpenAbout(QWidget* mainWindow, const AboutContent& content, std::function<void()> done) {
    auto* about = new AboutWindow(mainWindow, content, std::move(done));
    about->open();
}

}  // namespace tumblor::qt
