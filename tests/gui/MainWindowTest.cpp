// The main window on the real game: caption, size, menu bar, presses, the coin drag, check marks.
#include <gtest/gtest.h>

#include <QScreen>

#include <map>

#include <QAction>
#include <QEventLoop>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QTimer>

#include "tests/gui/GuiGame.h"

namespace tumblor::testing {
namespace {

// Runs the real main window together with the real game and checks both ends: what the widgets
// show, and what reaches the game and changes in its machine state. A test builds a GuiGame at
// some scale and with some theme names, sends it mouse events or triggers menu actions, and lets
// the game work with RunUntilIdle before it reads the outcome. Tests that count events empty
// g.posted first, so that only their own input is in it. The picture tests compare widget pixels
// with the game's surfaces, dividing screen coordinates by the scale to find the machine pixel.
QAction* Item(qt::MainWindow& w, const char* name) {
    return w.findChild<QAction*>(name);
}

TEST(MainWindow, HasTheGameCaptionAndAFixedSizeThatHoldsThePictureUnderTheMenuBar) {
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        GuiGame g(scale);
        g.Start();
        qt::MainWindow& w = g.window;
        EXPECT_EQ(w.objectName(), "frmTumblor");
        EXPECT_EQ(w.windowTitle(), "Tumblor");
        EXPECT_FALSE(w.windowIcon().isNull());
        EXPECT_EQ(w.Picture()->size(), QSize(320 * scale, 256 * scale));
        // Equal minimum and maximum sizes are how Qt fixes a window: the user has no room to drag
        // an edge.
        EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the window must not be sizable";
        // The menu bar's height is not scaled. At scale 2 the window is 640 wide and 512 plus the
        // bar's height tall.
        EXPECT_EQ(w.size(), QSize(320 * scale, 256 * scale + w.menuBar()->height()));
        // The picture's own coordinates begin at (0, 0), so they are mapped into the window's
        // before being compared with the menu bar, which is a direct child.
        const QRect picture(w.Picture()->mapTo(&w, QPoint(0, 0)), w.Picture()->size());
        EXPECT_FALSE(picture.intersects(w.menuBar()->geometry()));
        EXPECT_TRUE(w.rect().contains(picture));
        EXPECT_TRUE(w.rect().contains(w.menuBar()->geometry()));
    }
}

TEST(MainWindow, TakesItsScaleFromTheEnvironmentWhenNotGivenOne) {
    // The tests run with TUMBLOR_SCALE=1.
    GuiGame g;
    // Start is not called here: the size is settled as soon as the window is built.
    EXPECT_EQ(g.window.Picture()->size(), QSize(320, 256));
}

TEST(MainWindow, MenuBarHasTheGamesCaptionsSeparatorAndNoShortcuts) {
    // A single theme name, so that nine of the ten theme items are left without a theme.
    GuiGame g(1, {"Classic"});
    g.Start();
    qt::MainWindow& w = g.window;

    // The machine's own menus as they always were, and the View menu between Theme and Help.
    QStringList top;
    // Name and caption are joined in one string, so that one comparison covers the order, the
    // object names and the underlined letters.
    for (QAction* a : w.menuBar()->actions()) top << a->objectName() + "=" + a->text();
    EXPECT_EQ(top,
              QStringList({"mnuGame=&Game", "mnuTheme=&Theme", "mnuView=&View", "mnuHelp=&Help"}));

    // Lists one menu in the same form. A separator has no caption of its own and is written as
    // "=-", which also pins its place among the items.
    auto items = [&](const char* menu) {
        QStringList list;
        for (QAction* a : w.findChild<QMenu*>(menu)->actions())
            list << a->objectName() + (a->isSeparator() ? "=-" : "=" + a->text());
        return list;
    };
    EXPECT_EQ(items("mnuGame"),
              QStringList({"mnuConfig=&Configuration", "mnuLine=-", "mnuQuit=&Quit Tumblor"}));
    // The Help menu's own items first, in their order; the pay table after them.
    EXPECT_EQ(items("mnuHelp"),
              QStringList({"mnuAbout=&About Tumblor", "mnuManual=&Manual For Tumblor",
                           "mnuPayTable=&Pay Table"}));
    EXPECT_EQ(
        items("mnuView"),
        QStringList({"mnuZoomIn=Zoom &In", "mnuZoomOut=Zoom &Out", "mnuFitToScreen=Fit To &Screen",
                     "mnuFullScreen=&Full Screen", "mnuViewLine=-",
                     "mnuReduceFlashing=&Reduce Flashing", "mnuShowBestHolds=Show &Best Holds"}));
    QStringList themes = items("mnuTheme");
    // The menu holds ten items however many themes there are; a size other than ten would make the
    // index 9 below run past the end.
    ASSERT_EQ(themes.size(), 10);
    EXPECT_EQ(themes[0], "MnuWheelTheme1=&Classic");
    // An item without a theme keeps a numbered caption; it is hidden, as the last loop of this
    // test checks.
    EXPECT_EQ(themes[9], "MnuWheelTheme10=&Theme10");

    // The machine's own items have no shortcut keys; the View menu's window items have theirs.
    const std::map<QString, QList<QKeySequence>> shortcuts = {
        {"mnuZoomIn",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {"mnuZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {"mnuFitToScreen", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {"mnuFullScreen", {QKeySequence(Qt::Key_F11)}},
    };
    // The search goes through all descendants of the window, so an action missing from the table
    // must have an empty shortcut list. A shortcut added anywhere fails here until it is entered
    // above.
    for (QAction* a : w.findChildren<QAction*>()) {
        const auto it = shortcuts.find(a->objectName());
        EXPECT_EQ(a->shortcuts(), it == shortcuts.end() ? QList<QKeySequence>{} : it->second)
            << a->objectName().toStdString();
    }
    for (const char* name : {"mnuFullScreen", "mnuReduceFlashing", "mnuShowBestHolds"}) {
        ASSERT_NE(Item(w, name), nullptr);
        EXPECT_TRUE(Item(w, name)->isCheckable()) << name;
        EXPECT_FALSE(Item(w, name)->isChecked()) << name;
    }
    for (int i = 1; i <= 10; ++i) {
        QAction* a = Item(w, ("MnuWheelTheme" + std::to_string(i)).c_str());
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isCheckable());
        // The only theme fills item 1; items 2 to 10 must be both hidden and disabled.
        EXPECT_EQ(a->isVisible(), i == 1) << i;
        EXPECT_EQ(a->isEnabled(), i == 1) << i;
    }
}

TEST(MainWindow, PressOnThePictureReachesTheGameWithItsButtonAndMachinePixel) {
    struct Case {
        Qt::MouseButton button;
        int code;
        int screenMode;  // what the press on the glass opens
    };
    for (const Case c :
         {Case{Qt::LeftButton, 1, 1}, Case{Qt::RightButton, 2, 2}, Case{Qt::MiddleButton, 4, 2}}) {
        SCOPED_TRACE(c.code);
        GuiGame g(2);
        g.Start();
        // Drops what starting the game has posted, so that the size check below counts this press
        // alone.
        g.posted.clear();
        // The far corner of machine pixel (150, 120) is still that pixel.
        g.Press(c.button, QPointF(2 * 150 + 1.9, 2 * 120 + 1.9));
        g.RunUntilIdle();
        g.Release(c.button, QPointF(2 * 150 + 1.9, 2 * 120 + 1.9));
        g.RunUntilIdle();
        // One event for press and release together: away from the coin pile, letting the button go
        // posts nothing.
        ASSERT_EQ(g.posted.size(), 1u);
        EXPECT_EQ(g.posted[0].kind, Event::Kind::MouseDown);
        EXPECT_EQ(g.posted[0].button, c.code);
        // The press is at (301.9, 241.9). Divided by 2 that is (150.95, 120.95), which must be cut
        // down to (150, 120); rounding to nearest would give (151, 121).
        EXPECT_EQ(g.posted[0].x, 150);
        EXPECT_EQ(g.posted[0].y, 120);
        EXPECT_EQ(static_cast<int>(g.m().ScreenMode), c.screenMode);
    }
}

TEST(MainWindow, OtherMouseButtonsDoNothing) {
    GuiGame g(1);
    g.Start();
    // Without this the events of the start would still be in the list and it could not be empty
    // below.
    g.posted.clear();
    g.Click(Qt::BackButton, 150, 120);
    EXPECT_TRUE(g.posted.empty());
    EXPECT_EQ(g.m().ScreenMode, Glass::Wheels);
}

TEST(MainWindow, CoinsDraggedFromThePileIntoTheSlotBecomeCredits) {
    struct Case {
        Qt::MouseButton button;
        int credits;
    };
    // The left button takes one coin from the pile and the right button five.
    for (const Case c : {Case{Qt::LeftButton, 1}, Case{Qt::RightButton, 5}}) {
        SCOPED_TRACE(c.credits);
        GuiGame g(2);
        g.Start();
        g.Press(c.button, g.At(305, 184));
        g.RunUntilIdle();
        EXPECT_TRUE(g.window.Picture()->Dragging());
        // Presses of other buttons while the coins are in hand are not new presses.
        g.Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, c.button | Qt::MiddleButton,
                g.At(150, 120));
        // The buttons still held after this release are given as c.button alone, so the window can
        // tell that the button which began the drag is still down.
        g.Mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, c.button, g.At(150, 120));
        EXPECT_TRUE(g.window.Picture()->Dragging());
        g.Release(c.button, g.At(236, 84));
        g.RunUntilIdle();
        EXPECT_FALSE(g.window.Picture()->Dragging());
        EXPECT_EQ(g.m().Credits, c.credits);
        // Both start from a score of 20: one coin leaves 19, five leave 15.
        EXPECT_EQ(g.m().Player[0].Score, 20 - c.credits);
        EXPECT_EQ(g.m().ScreenMode, Glass::Wheels);

        // What the window shows: the first credit lamp lit, and the counter's two right digits.
        const QImage& shown = g.window.Picture()->Picture();
        const Surface& sheet = g.seam().ItemsDC;
        // Compares a rectangle of the shown image with one of the item sheet. Coordinates are
        // machine pixels even at scale 2, because Picture() gives the unscaled image. The mask
        // drops the top byte, which QImage fills and the surface leaves at zero.
        auto shows = [&](int x, int y, int w, int h, int sx, int sy) {
            for (int row = 0; row < h; ++row)
                for (int col = 0; col < w; ++col)
                    if ((shown.pixel(x + col, y + row) & 0xffffff) != sheet.At(sx + col, sy + row))
                        return false;
            return true;
        };
        // Digits stand side by side on the sheet, 5 pixels each from x = 274. A score of 19 takes
        // its tens from 279 and its units from 319; a score of 15 takes them from 279 and 299.
        const int money = 20 - c.credits;
        EXPECT_TRUE(shows(214, 67, 4, 3, 274, 293));                      // lamp 1 lit
        EXPECT_TRUE(shows(237, 158, 5, 9, 274 + 5 * (money / 10), 229));  // tens
        EXPECT_TRUE(shows(243, 158, 5, 9, 274 + 5 * (money % 10), 229));  // units
    }
}

TEST(MainWindow, CoinsLetGoOutsideThePictureGoNowhere) {
    GuiGame g(1);
    g.Start();
    g.Press(Qt::RightButton, g.At(305, 184));
    g.RunUntilIdle();
    // The press has already posted its own events; after this only the release is counted.
    g.posted.clear();
    g.Release(Qt::RightButton, QPointF(-30, -5));  // over the menu bar
    g.RunUntilIdle();
    // The game must hear of the end of the drag even outside the picture, or it would go on
    // holding the coins. inWindow tells it that they fell nowhere.
    ASSERT_EQ(g.posted.size(), 1u);
    EXPECT_EQ(g.posted[0].kind, Event::Kind::DragEnd);
    EXPECT_FALSE(g.posted[0].inWindow);
    EXPECT_EQ(g.m().Credits, 0);
    EXPECT_EQ(g.m().Player[0].Score, 20);
}

TEST(MainWindow, ThemeNameWithAnAmpersandShowsItLiterally) {
    GuiGame g(1, {"Classic", "Rock&Roll"});
    g.Start();
    QAction* rock = Item(g.window, "MnuWheelTheme2");
    // Qt takes a single ampersand as the mark of the underlined letter and a doubled one as a
    // plain ampersand. The one in front is added by the menu, the one in the name is doubled.
    EXPECT_EQ(rock->text(), "&Rock&&Roll");
    EXPECT_EQ(rock->iconText(), "Rock&Roll");
    // The mnemonic must come from the ampersand in front, so it is R for Rock and not the R of
    // Roll by way of the name's own ampersand.
    EXPECT_EQ(QKeySequence::mnemonic(rock->text()), QKeySequence(Qt::ALT | Qt::Key_R));
}

TEST(MainWindow, ExactlyOneThemeCarriesTheGamesCheckMark) {
    GuiGame g(1, {"Alpha", "Beta", "Gamma"});
    g.Start();
    // Looks at all ten items, hidden ones too, so that a mark left behind on any of them shows up
    // in the list.
    auto checked = [&] {
        QStringList list;
        for (int i = 1; i <= 10; ++i) {
            QAction* a = Item(g.window, ("MnuWheelTheme" + std::to_string(i)).c_str());
            if (a->isChecked()) list << a->objectName();
        }
        return list;
    };
    EXPECT_EQ(checked(), QStringList({"MnuWheelTheme1"}));

    Item(g.window, "MnuWheelTheme3")->trigger();
    g.RunUntilIdle();
    EXPECT_EQ(checked(), QStringList({"MnuWheelTheme3"}));
    // The index counts from 1, as the numbers in the item names do.
    EXPECT_EQ(g.m().ThemeIndex, 3);

    // Choosing the checked theme again leaves its mark: the click's own toggle is undone.
    Item(g.window, "MnuWheelTheme3")->trigger();
    g.RunUntilIdle();
    EXPECT_EQ(checked(), QStringList({"MnuWheelTheme3"}));
}

TEST(MainWindow, ShowsTheWindowSurfaceWithWholeSharpPixels) {
    GuiGame g(2);
    g.Start();
    const QImage shown = g.window.Picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(640, 512));
    // Wrong pixels are counted and checked once; a check for each of the 327,680 pixels would bury
    // the result in messages. Every machine pixel must fill a 2 by 2 block exactly, so any
    // smoothing between neighbours is counted.
    int wrong = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 640; ++x)
            if ((shown.pixel(x, y) & 0xFFFFFFu) != g.seam().ScreenDC.At(x / 2, y / 2)) ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST(MainWindow, CloseBoxRunsTheQuitSequence) {
    GuiGame g(1);
    g.Start();
    g.window.close();
    // Closing only asks the game to quit. The window has to stay until the game has run its
    // sequence in RunUntilIdle.
    EXPECT_TRUE(g.window.isVisible()) << "the game ends the program itself";
    g.RunUntilIdle();
    EXPECT_TRUE(g.game->Ended());
    EXPECT_TRUE(g.windowing.Ended());
    // The settings are written once in the whole sequence, neither skipped nor repeated.
    EXPECT_EQ(g.settings.commits, 1);
    // Nothing reaches the game after the end.
    g.posted.clear();
    g.Click(Qt::LeftButton, 150, 120);
    EXPECT_TRUE(g.posted.empty());
}

TEST(MainWindow, TopmostChangesNeitherPlaceNorVisibility) {
    GuiGame g(1);
    g.Start();
    g.window.move(40, 30);
    // Read back after the move rather than assumed to be (40, 30), as a window system may place a
    // window elsewhere.
    const QPoint place = g.window.pos();
    // On first, then off, so that both changes are made. In Qt a change of window flags hides the
    // window, so it has to be shown again in its old place.
    for (bool topmost : {true, false}) {
        EXPECT_TRUE(g.windowing.SetTopmost(topmost));
        EXPECT_EQ(g.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), topmost);
        EXPECT_TRUE(g.window.isVisible());
        EXPECT_EQ(g.window.pos(), place);
    }
}

TEST(MainWindow, AWindowUncoveredShowsTheLastSavedPictureAgain) {
    GuiGame g(1);
    g.Start();
    // The play-time clock of the statistics panel is drawn on the window only; so is this.
    BlockCopy(g.seam().ScreenDC, 100, 100, 40, 40, g.seam().ScreenDC, 0, 0, BLACKNESS);
    // Tells the picture that the surface has changed. This is what sets the first repaint below
    // apart from the second.
    g.window.Picture()->SurfaceChanged(g.seam().ScreenDC);
    g.window.Picture()->repaint();  // the game's own new pixels: nothing more
    g.RunUntilIdle();
    // The black square is on the screen surface only, so the two surfaces differ for as long as
    // nothing has been brought back.
    EXPECT_FALSE(g.seam().ScreenDC == g.seam().BufferDC);
    g.window.Picture()->repaint();  // the window system asks: the backing store comes back
    g.RunUntilIdle();
    EXPECT_TRUE(g.seam().ScreenDC == g.seam().BufferDC);
}

// The event loop runs on for a while: the picture shows its next frames.
// Not a nested QEventLoop: once a game of an earlier test in this process has ended the
// program (QCoreApplication::exit), every later loop's exec() returns at once, and no frame would
// pass.
void LetFramesPass() {
    bool passed = false;
    QTimer::singleShot(150, [&passed] { passed = true; });
    while (!passed) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Gathers where the picture is painted.
struct PaintSpy : QObject {
    QRegion painted;
    // Returning false lets the event go on to the picture, so watching does not stop it from
    // painting. The cast holds because the type has been checked first.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

TEST(MainWindow, RepaintsOnlyTheRectanglesTheGameDrewOnAndShowsThemWhole) {
    for (int scale : {1, 3}) {
        GuiGame g(scale);
        g.Start();
        // Lets the paints left over from the start finish before the spy is installed; they would
        // cover the whole picture and hide what is tested.
        LetFramesPass();
        PaintSpy spy;
        g.window.Picture()->installEventFilter(&spy);
        Surface& screen = g.seam().ScreenDC;
        BlockCopy(screen, 100, 80, 20, 10, screen, 0, 0, BLACKNESS);
        BlockCopy(screen, 250, 200, 7, 3, g.seam().ItemsDC, 0, 0, SRCCOPY);
        g.window.Picture()->SurfaceChanged(screen);
        screen.changed.clear();
        LetFramesPass();
        // Taken off before the grab further down, which paints the whole picture and would add to
        // the region.
        g.window.Picture()->removeEventFilter(&spy);
        // At scale 3 the rectangles become (300, 240, 60, 30) and (750, 600, 21, 9). The regions
        // must be equal: painting more fails just as painting less does, and so does one rectangle
        // drawn around both.
        const QRegion drawn = QRegion(100 * scale, 80 * scale, 20 * scale, 10 * scale) +
                              QRegion(250 * scale, 200 * scale, 7 * scale, 3 * scale);
        EXPECT_EQ(spy.painted, drawn) << "scale " << scale;

        // The window's own pixels (what the screen is given) hold the picture with whole
        // screen pixels per machine pixel. (Taken first: a grab repaints the machine.)
        const QImage store = g.window.screen()
                                 ->grabWindow(g.window.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // The grab holds the whole window, so the picture's pixels begin below the menu bar and
        // every lookup is moved by this offset.
        const QPoint at = g.window.Picture()->mapTo(&g.window, QPoint(0, 0));
        int wrong = 0;
        for (int y = 0; y < 256 * scale; ++y)
            for (int x = 0; x < 320 * scale; ++x)
                wrong += (store.pixel(at.x() + x, at.y() + y) & 0xFFFFFFu) !=
                         screen.At(x / scale, y / scale);
        EXPECT_EQ(wrong, 0) << "scale " << scale << ", the window's own pixels";

        // The second look draws the widget afresh. It checks a full paint, where the first checked
        // what the partial paints had left in the window.
        const QImage shown =
            g.window.Picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                wrong += (shown.pixel(x, y) & 0xFFFFFFu) != screen.At(x / scale, y / scale);
        EXPECT_EQ(wrong, 0) << "scale " << scale;
    }
}

}  // namespace
}  // namespace tumblor::testing
