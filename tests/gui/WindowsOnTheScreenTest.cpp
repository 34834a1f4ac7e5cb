// The windows around the machine on the screen it is on, and every part of them at its scale:
// their places and scales on a screen too small for them, the message box's whole text, the
// menus and the Configuration dialog as pictures at scales 3 and 7, and full screen.
//
// The tests run on an offscreen screen of 3840 x 2160 (GuiMain.cpp); the pictures they look at
// are kept in the build's review folder (generated/review/windows/) for a person to look at too.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/WindowScale.h"
#include "tests/gui/GuiGame.h"

namespace tumblor {
namespace {

using testing::GuiGame;

struct ScreenGame : GuiGame {
    explicit ScreenGame(int scale) : GuiGame(scale) {}
    QRect Room() const { return window.screen()->availableGeometry(); }
};

// The picture of a widget as it draws itself, for looking at later.
QImage Shot(QWidget* w, const QString& name) {
    const QImage picture = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString folder = QStringLiteral(TUMBLOR_REVIEW_DIR);
    QDir().mkpath(folder);
    picture.save(folder + "/" + name + ".png");
    return picture;
}

int Gray(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c);
}

// Lines one pixel wide: pixels whose two neighbours across the line agree with each other and
// are both clearly lighter, or both clearly darker, along `run` pixels or more. The count of such
// lines, and where the first one starts.
int ThinLines(const QImage& img, int run, QPoint* first = nullptr) {
    constexpr int kStep = 60;  // of the three channels together
    const auto thin = [](QRgb p, QRgb a, QRgb b) {
        const int gp = Gray(p), ga = Gray(a), gb = Gray(b);
        return std::abs(ga - gb) <= 30 &&
               ((ga - gp > kStep && gb - gp > kStep) || (gp - ga > kStep && gp - gb > kStep));
    };
    int lines = 0;
    const auto found = [&](QPoint at) {
        if (lines++ == 0 && first) *first = at;
    };
    for (int x = 1; x + 1 < img.width(); ++x)
        for (int y = 0, n = 0; y < img.height(); ++y) {
            n = thin(img.pixel(x, y), img.pixel(x - 1, y), img.pixel(x + 1, y)) ? n + 1 : 0;
            if (n == run) found({x, y - run + 1});
        }
    for (int y = 1; y + 1 < img.height(); ++y)
        for (int x = 0, n = 0; x < img.width(); ++x) {
            n = thin(img.pixel(x, y), img.pixel(x, y - 1), img.pixel(x, y + 1)) ? n + 1 : 0;
            if (n == run) found({x - run + 1, y});
        }
    return lines;
}

TEST(WindowsOnTheScreen, APlaceIsTheNearestThatKeepsTheFrameInsideTheScreen) {
    const QRect room(0, 30, 1280, 994);  // a panel across the top of a 1280 x 1024 screen
    struct Case {
        QPoint wanted;
        QSize frame;
        QPoint place;
    };
    const Case cases[] = {
        {{100, 200}, {400, 300}, {100, 200}},   // fits where it is
        {{1000, 200}, {400, 300}, {880, 200}},  // off the right: moves left only
        {{100, 900}, {400, 300}, {100, 724}},   // off the bottom: moves up only
        {{1100, 900}, {400, 300}, {880, 724}},  // both
        {{-50, 10}, {400, 300}, {0, 30}},       // off the left and under the panel
        {{100, 200}, {1400, 1100}, {0, 30}},    // larger than the room: its top-left corner
        {{880, 724}, {400, 300}, {880, 724}},   // just fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::make_pair(c.wanted.x(), c.wanted.y())));
        EXPECT_EQ(qt::NearestInside(room, c.wanted, c.frame), c.place);
    }
}

// A machine at scale 12 on the 3840 x 2160 screen: its windows at 12x where they fit the screen,
// at the largest scale that fits where they do not, always wholly on the screen.
TEST(WindowsOnTheScreen, AWindowTooLargeForTheScreenComesAtTheLargestScaleThatFits) {
    ScreenGame g(12);
    g.Start();
    const QRect room = g.Room();
    const QMargins frame = qt::FrameMargins(&g.window);
    const auto onScreen = [&](QWidget* w) {
        return room.contains(QRect(w->pos(), w->size().grownBy(frame)));
    };
    const QPoint machine = g.window.frameGeometry().topLeft();

    g.Command(Menu::mnuConfig);
    QPointer<QDialog> config = g.Find<QDialog>("frmConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->size(), QSize(238 * 12, 147 * 12)) << "fits at the machine's scale";
    EXPECT_TRUE(onScreen(config));
    EXPECT_EQ(config->x(), machine.x() + 480) << "at its offset across, where it fits";
    EXPECT_EQ(config->frameGeometry().bottom(), room.bottom())
        << "moved up the least that keeps it on the screen";
    config->reject();
    g.Settle();

    g.Command(Menu::mnuManual);
    QPointer<QWidget> manual = g.Find("frmManual");
    ASSERT_TRUE(manual);
    // 237 x 12 is taller than the screen: 9 is the largest whole scale at which it fits.
    const int k = (room.height() - frame.top() - frame.bottom()) / 237;
    ASSERT_LT(k, 12);
    EXPECT_EQ(manual->size(), QSize(312 * k, 237 * k));
    EXPECT_TRUE(onScreen(manual));
    EXPECT_GE(QFontInfo(g.Find("txtManual")->font()).pixelSize(), 11 * k);
    EXPECT_EQ(g.Find("cmdQuit")->geometry(), QRect(109 * k, 209 * k, 81 * k, 22 * k));
    // Escape closes it, from its text box as from its button.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(g.Find("txtManual"), &escape);
    g.Settle();
    EXPECT_FALSE(manual) << "Escape closes the Manual";

    // Zoomed out to scale 6, the Manual comes at 6x at its offset: it fits there.
    g.Command(Menu::mnuManual);
    manual = g.Find("frmManual");
    ASSERT_TRUE(manual);
    g.window.ShowMachine(6, false);
    EXPECT_EQ(manual->size(), QSize(312 * 6, 237 * 6));
    EXPECT_EQ(manual->pos(), g.window.frameGeometry().topLeft() + QPoint(520, 520));
    manual->close();
    g.Settle();
}

// The theme file that is no picture: the start tells the player so, in a message box.
constexpr char kBrokenTheme[] = "A theme painted by hand on a rainy afternoon at the seaside";

TEST(WindowsOnTheScreen, TheMessageBoxShowsItsWholeTextAtScalesOneToThree) {
    int width1 = 0;
    for (int k : {1, 2, 3}) {
        SCOPED_TRACE(k);
        ScreenGame g(k);
        const std::string file = std::string(testing::kFolder) + "/Gfx/" + kBrokenTheme + ".Thm";
        g.files.files[file] = "not a picture";
        g.window.move(1000, 400);  // the box has room on either side of the machine
        g.Start();
        auto* box = g.window.findChild<QMessageBox*>("criticalMessage");
        ASSERT_NE(box, nullptr) << "the start tells of the theme";
        ASSERT_TRUE(box->isVisible());
        auto* text = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(text, nullptr);
        const QString said = text->text();
        EXPECT_TRUE(said.contains(QString::fromStdString(file))) << said.toStdString();
        EXPECT_TRUE(said.endsWith("The wheels show the built-in Classic theme instead."));
        // The whole text, wrapped at the label's width in its font, fits the label, and the
        // label fits the box.
        const QRect needs = QFontMetrics(text->font())
                                .boundingRect(QRect(0, 0, text->width(), 100000),
                                              Qt::TextWordWrap | Qt::AlignLeft, said);
        EXPECT_LE(needs.width(), text->width());
        EXPECT_LE(needs.height(), text->height()) << "the text is cut";
        EXPECT_TRUE(box->rect().contains(text->geometry()));
        EXPECT_LE(text->heightForWidth(text->width()), text->height());
        EXPECT_GE(QFontInfo(text->font()).pixelSize(),
                  k * QFontInfo(QApplication::font()).pixelSize());
        // At the machine's scale, wholly on the screen, over the middle of the machine.
        if (k == 1) width1 = box->width();
        EXPECT_EQ(box->width(), k * width1);
        EXPECT_TRUE(g.Room().contains(box->frameGeometry()));
        if (k > 1) {
            EXPECT_LE(
                std::abs(box->frameGeometry().center().x() - g.window.frameGeometry().center().x()),
                1);
        }
        // The sign at the scale, and the button.
        auto* ok = box->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(box->rect().contains(ok->geometry()));
        Shot(box, QString("message-%1x").arg(k));
        ok->click();
        g.Settle();
        EXPECT_EQ(g.window.findChild<QMessageBox*>("criticalMessage"), nullptr);
    }
}

// The menus' pictures at a scale, and their widths.
struct Menus {
    std::map<std::string, QImage> pictures;
    std::map<std::string, int> widths;
};

Menus MenusAt(int k) {
    ScreenGame g(k);
    g.Start();
    Menus menus;
    for (const char* name : {"mnuGame", "mnuTheme", "mnuView", "mnuHelp"}) {
        auto* menu = g.window.menuBar()->findChild<QMenu*>(name);
        menu->popup(QPoint(10, 10));
        QApplication::processEvents();
        menus.pictures[name] = Shot(menu, QString("%1-%2x").arg(name).arg(k));
        menus.widths[name] = menu->width();
        menu->hide();
    }
    return menus;
}

// The columns of a picture's row band that hold anything but its ground, as runs [first, last],
// `margin` pixels in from either side (the menu's frame left out).
std::vector<std::pair<int, int>> InkedColumns(const QImage& img, int top, int bottom, int margin) {
    const QRgb ground = img.pixel(img.width() - 2 * margin, (top + bottom) / 2);
    std::vector<std::pair<int, int>> runs;
    for (int x = margin; x < img.width() - margin; ++x) {
        bool inked = false;
        for (int y = top; y <= bottom && !inked; ++y)
            inked = std::abs(Gray(img.pixel(x, y)) - Gray(ground)) > 90;
        if (!inked) continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

TEST(WindowsAtTheScale, MenusAreAsWideAsTheirCaptionsAndDrawnWhollyAtScalesThreeAndSeven) {
    const Menus one = MenusAt(1);
    EXPECT_GT(ThinLines(one.pictures.at("mnuView"), 8), 0) << "the detector sees 1x lines";
    for (int k : {3, 7}) {
        SCOPED_TRACE(k);
        const Menus big = MenusAt(k);
        const auto grew = [&](const char* name) {
            return static_cast<double>(big.widths.at(name)) / one.widths.at(name);
        };
        // The other menus' measure: their widths grow with the scale, and so does the View
        // menu's, its shortcuts included.
        const double measure = (grew("mnuGame") + grew("mnuHelp")) / 2;
        EXPECT_NEAR(measure, k, 0.15 * k);
        EXPECT_NEAR(grew("mnuView"), measure, 0.1 * measure)
            << "View " << big.widths.at("mnuView") << " px at " << k << "x, "
            << one.widths.at("mnuView") << " at 1x";
        for (const auto& [name, picture] : big.pictures) {
            QPoint at;
            EXPECT_EQ(ThinLines(picture, 3 * k + 1, &at), 0)
                << name << ": a 1-pixel line at " << at.x() << "," << at.y();
        }
        // The Theme menu's check mark and its label stand apart (the box's edges join its
        // columns into one).
        const QImage& theme = big.pictures.at("mnuTheme");
        const auto runs = InkedColumns(theme, 2 * k, theme.height() - 2 * k - 1, 2 * k);
        ASSERT_GE(runs.size(), 2u);
        EXPECT_GE(runs[1].first - runs[0].second - 1, 2 * k)
            << "the check box ends at " << runs[0].second << ", its label starts at "
            << runs[1].first;
    }
}

// The longest run down a column of pixels that differ from the ground, above the slider's ticks.
int GrooveThickness(const QImage& slider, int x) {
    const QRgb ground = slider.pixel(0, 0);
    int best = 0;
    for (int y = 0, n = 0; y < slider.height() / 2 + slider.height() / 4; ++y) {
        n = std::abs(Gray(slider.pixel(x, y)) - Gray(ground)) > 30 ? n + 1 : 0;
        best = std::max(best, n);
    }
    return best;
}

TEST(WindowsAtTheScale, TheConfigurationDialogIsDrawnWhollyAtScalesThreeAndSeven) {
    int groove1 = 0;
    for (int k : {1, 3, 7}) {
        SCOPED_TRACE(k);
        ScreenGame g(k);
        g.Start();
        g.Command(Menu::mnuConfig);
        QPointer<QDialog> config = g.Find<QDialog>("frmConfig");
        ASSERT_TRUE(config);
        auto* tabs = g.Find<QTabBar>("tabConfig");
        const char* pages[] = {"speed", "name", "sound", "highscore"};
        for (int page = 0; page < 4; ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            const QImage picture = Shot(config, QString("config-%1-%2x").arg(pages[page]).arg(k));
            QPoint at;
            const int lines = ThinLines(picture, k == 1 ? 8 : 3 * k + 1, &at);
            if (k == 1)
                EXPECT_GT(lines, 0) << "the detector sees 1x lines";
            else
                EXPECT_EQ(lines, 0)
                    << pages[page] << ": a 1-pixel line at " << at.x() << "," << at.y();
        }
        tabs->setCurrentIndex(0);
        QApplication::processEvents();
        auto* slider = g.Find<QSlider>("scrSpeed");
        const QImage groove = slider->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int thick = GrooveThickness(groove, groove.width() / 5);
        if (k == 1) groove1 = thick;
        EXPECT_GE(thick, k) << "the slider's groove";
        EXPECT_GE(thick, groove1 * k - k) << "the groove as many times as thick as at 1x";
        // The tabs still fit across the strip, and their tips come in the type of the scale.
        EXPECT_LE(tabs->tabRect(3).right(), tabs->width());
        const QPoint middle = tabs->tabRect(0).center();
        QHelpEvent hover(QEvent::ToolTip, middle, tabs->mapToGlobal(middle));
        QApplication::sendEvent(tabs, &hover);
        const QString tip = QToolTip::text();
        EXPECT_TRUE(tip.contains("Change Wheel Speed")) << tip.toStdString();
        if (k > 1) {
            EXPECT_TRUE(tip.contains(
                QString("font-size:%1px").arg(qt::FontAtScale(QToolTip::font(), k).pixelSize())))
                << tip.toStdString();
        }
        QToolTip::hideText();
        config->reject();
        g.Settle();
    }
}

TEST(FullScreen, TheMachineHasTheWholeScreenAndTheMenuBarComesWhenAskedFor) {
    ScreenGame g(3);
    g.Start();
    const QSize windowed = g.window.size();
    g.window.ShowMachine(0, true);
    QApplication::processEvents();
    // 3840 x 2160 takes scale 8 (2560 x 2048): the menu bar takes no room from it.
    EXPECT_EQ(g.window.Picture()->Scale().devicePixels, 8);
    EXPECT_FALSE(g.window.menuBar()->isVisible());
    auto* bar = g.window.findChild<QMenuBar*>("fullScreenMenuBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible()) << "its access keys work";
    EXPECT_LE(bar->geometry().bottom(), -1) << "out of sight";
    // Alt brings it over the machine.
    QKeyEvent alt(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(&g.window, &alt);
    EXPECT_EQ(bar->y(), 0);
    EXPECT_GE(QFontInfo(bar->font()).pixelSize(), 8 * QFontInfo(QApplication::font()).pixelSize());
    // The pointer away from it sends it away again; at the screen's top edge it comes.
    QMouseEvent away(QEvent::MouseMove, QPointF(600, 900), g.window.mapToGlobal(QPointF(600, 900)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCursor::setPos(away.globalPosition().toPoint());
    QApplication::sendEvent(g.window.Picture(), &away);
    g.RunUntilIdle();
    EXPECT_LT(bar->y(), 0);
    QMouseEvent top(QEvent::MouseMove, QPointF(600, 0), g.window.mapToGlobal(QPointF(600, 0)),
                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g.window.Picture(), &top);
    EXPECT_EQ(bar->y(), 0);

    // Leaving full screen brings everything back as it was.
    g.window.ShowMachine(3, false);
    QApplication::processEvents();
    EXPECT_TRUE(g.window.menuBar()->isVisible());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(g.window.size(), windowed);
    EXPECT_FALSE(g.window.Picture()->hasMouseTracking());
}

}  // namespace
}  // namespace tumblor
