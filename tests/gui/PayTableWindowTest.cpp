// The Pay Table window as a real widget over the real main window: its figures against the exact
// pay sheet, its pictures against the theme's cells at scales 1 and 3, a theme change, closing.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <cmath>

#include "platform/qt/PayTableView.h"
#include "scoring/PaySheet.h"
#include "tests/gui/GuiGame.h"

namespace tumblor {
namespace {

using testing::GuiGame;

// Opens the Pay Table through the game's own menu command and reads the resulting widgets back by
// their object names. PayTableGame starts a game with two themes, the second being the Classic
// picture with its colours inverted, so a picture left over from the old theme cannot pass for the
// new one. The figures are compared with ComputePaySheet for the same machine, and the pictures
// pixel by pixel with the theme surface the game holds at that moment. A window that closes is
// destroyed only when posted deletions are delivered, so the tests call Settle() after closing and
// before looking for what is left.
Surface Inverted(Surface s) {
    for (auto& p : s.pixels) p ^= 0x00FFFFFFu;
    return s;
}

// The Inverse picture is put among the files before Start(), so both named themes have a picture
// when the game begins.
struct PayTableGame : GuiGame {
    explicit PayTableGame(int scale) : GuiGame(scale, {"Classic", "Inverse"}) {
        files.pictures[std::string(testing::kFolder) + "/Gfx/Inverse.Thm"] =
            Inverted(testing::ClassicThemeSurface());
        Start();
    }
    // Posting and then running until idle lets a test look for the window on the very next line.
    void Command(MenuRef item) {
        game->Post(Event::MenuCommand(item));
        RunUntilIdle();
    }
    template <class T = QWidget>
    T* Find(const QString& name) {
        // Searches the main window's whole tree of children by object name and type; null when
        // nothing matches, so callers check before they use the result.
        return window.findChild<T*>(name);
    }
    // A missing label gives a text such as "(missing pay7)", so the comparison fails with the
    // label's name instead of crashing on a null pointer.
    QString Text(const QString& name) {
        auto* l = Find<QLabel>(name);
        return l ? l->text() : QString("(missing %1)").arg(name);
    }
    void Settle() {
        // deleteLater() only posts an event, and delivering those events here destroys closed
        // windows at once, which is what turns a QPointer to them null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RunUntilIdle();
    }
};

// The label shows symbol s of the theme picture, every machine pixel as k x k screen pixels.
::testing::AssertionResult ShowsSymbol(QLabel* label, const Surface& theme, int s, int k) {
    if (!label) return ::testing::AssertionFailure() << "no such picture";
    // Format_RGB32 fixes the layout of the grabbed pixels; its top byte is set while the theme's
    // is zero, so the comparison below masks it off.
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != QSize(29 * k, 30 * k))
        return ::testing::AssertionFailure() << "size " << shown.width() << " x " << shown.height();
    // Each screen pixel is traced back to its machine pixel by whole division. With s = 2 and k =
    // 3, screen column 4 must match theme column 58 + 1 = 59. The size check above keeps x / k
    // below 29, so a read never strays into the next symbol.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFFu) != theme.At(29 * s + x / k, y / k))
                return ::testing::AssertionFailure()
                       << "symbol " << s << " differs at " << x << "," << y;
    return ::testing::AssertionSuccess();
}

// Keeps digits and the decimal point and drops signs, separators and units. "1 in 50" would
// therefore read as 150, which is why callers cut off the first five characters of such texts. A
// text without digits gives 0.
double Number(const QString& text) {
    QString digits;
    for (QChar c : text)
        if (c.isDigit() || c == '.') digits += c;
    return digits.toDouble();
}

// Every paying line's pictures are the theme's cells; the rules' free wheels are no symbol.
void ExpectTheThemesPictures(PayTableGame& g, int k) {
    // Read from the running game rather than from a fixed picture, so the same check serves before
    // and after a theme change.
    const Surface& theme = g.seam().ThemeDC;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        // Rows 0 and 1 are the rules with free wheels: row 0 has one picture and row 1 has two,
        // all of symbol 2.
        if (i < 2) {
            EXPECT_TRUE(ShowsSymbol(g.Find<QLabel>(QString("cell%1_0").arg(i)), theme, 2, k));
            if (i == 1) {
                EXPECT_TRUE(ShowsSymbol(g.Find<QLabel>("cell1_1"), theme, 2, k));
            }
            continue;
        }
        // The two rules come first, so window row i belongs to pay table entry i - 2: row 39 shows
        // entry 37. A pattern is three symbol numbers joined by dashes, one for each wheel.
        const QStringList symbols =
            QString::fromStdString(g.m().PayTable[static_cast<size_t>(i) - 2].Pattern).split('-');
        for (int w = 0; w < 3; ++w)
            EXPECT_TRUE(ShowsSymbol(g.Find<QLabel>(QString("cell%1_%2").arg(i).arg(w)), theme,
                                    symbols[w].toInt(), k));
    }
    const int mania[] = {9, 10, 12};
    for (int j = 0; j < 3; ++j)
        EXPECT_TRUE(
            ShowsSymbol(g.Find<QLabel>(QString("maniaSymbol%1").arg(j)), theme, mania[j], k));
}

TEST(PayTableWindow, ShowsEveryLineWithTheExactSheetsFiguresAndIsNotModal) {
    PayTableGame g(1);
    g.Command({Menu::mnuPayTable});
    // A QPointer turns null if the window is destroyed, so the later checks cannot touch a dead
    // widget.
    QPointer<QWidget> w = g.Find("frmPayTable");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Tumblor Pay Table");
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    EXPECT_FALSE(g.game->Busy()) << "the game goes on";
    EXPECT_EQ(w->pos(), g.window.frameGeometry().topLeft() + QPoint(24, 24));

    const PaySheet sheet = ComputePaySheet(g.m());
    // Fatal on a mismatch, because the loop below indexes forty rows.
    ASSERT_EQ(sheet.rows.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        const SheetRow& r = sheet.rows[static_cast<size_t>(i)];
        SCOPED_TRACE(r.rule);
        EXPECT_EQ(g.Text(QString("pay%1").arg(i)), QString::number(r.pay));
        // One combination in 8,000 is 0.0125 %, and 0.0125 x 80 = 1, so the printed chance times
        // 80 gives back the count of combinations.
        const QString chance = g.Text(QString("chance%1").arg(i));
        EXPECT_TRUE(chance.endsWith(" %")) << chance.toStdString();
        // Four decimals of a percent: a whole number of the 8,000 combinations, exactly.
        EXPECT_NEAR(Number(chance) * 80, static_cast<double>(r.combinations), 1e-6);
        const QString oneIn = g.Text(QString("oneIn%1").arg(i));
        EXPECT_TRUE(oneIn.startsWith("1 in ")) << oneIn.toStdString();
        // The tolerance is half of the last printed digit: 0.05 for one decimal here, 0.005 for
        // the two decimals of the percentages below, and 0.5 for the jackpot's whole number. The
        // 1e-9 absorbs floating-point error at the boundary.
        EXPECT_NEAR(Number(oneIn.mid(5)), 1.0 / r.probability, 0.05 + 1e-9);
    }
    EXPECT_NEAR(Number(g.Text("returnPerCoin")), 100 * sheet.totalReturn, 0.005 + 1e-9);
    EXPECT_NEAR(Number(g.Text("hitFrequency")), 100 * sheet.hitFrequency, 0.005 + 1e-9);
    EXPECT_NEAR(Number(g.Text("jackpot").mid(5)), 1.0 / sheet.jackpotProbability, 0.5);
    EXPECT_EQ(g.Text("maniaPrizes"), "20, 30, 40 or 50 coins");
    EXPECT_TRUE(g.Text("lblHowToRead").contains("Only the middle row"));
    EXPECT_TRUE(g.Text("lblHowToRead").contains("\"any\" is whatever that wheel shows"));
    ExpectTheThemesPictures(g, 1);

    // The game plays on while it is open: a coin goes in.
    g.Press(Qt::LeftButton, g.At(300, 180));
    g.RunUntilIdle();
    // The button is released at another place than it was pressed, so this is a drag; the one
    // credit below shows that the game took it.
    g.Release(Qt::LeftButton, g.At(235, 80));
    g.RunUntilIdle();
    EXPECT_EQ(g.m().Credits, 1);
    EXPECT_TRUE(w->isVisible());
    w->close();
    g.Settle();
}

TEST(PayTableWindow, AtScaleThreeItsPicturesAreTheThemesCellsThreeTimesAsLarge) {
    PayTableGame g(3);
    g.Command({Menu::mnuPayTable});
    ASSERT_NE(g.Find("frmPayTable"), nullptr);
    ExpectTheThemesPictures(g, 3);
    auto* sheet = g.Find("payTableSheet");
    auto* scroll = g.Find<QScrollArea>("payTableScroll");
    ASSERT_TRUE(sheet && scroll);
    // The sheet lies inside the scroll area, so a window narrower than the sheet would hide the
    // ends of the lines.
    EXPECT_GE(g.Find("frmPayTable")->width(), sheet->width()) << "no line cut off at the side";
    g.Find("frmPayTable")->close();
    g.Settle();
}

// The window wholly on the screen: its frame inside the free area, its title above the lines
// that scroll and its Close button under them, both inside the window.
void ExpectWhollyOnTheScreen(PayTableGame& g) {
    QWidget* w = g.Find("frmPayTable");
    // The available geometry leaves out panels and docks, so it can be smaller than the screen.
    const QRect room = g.window.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(w->frameGeometry())) << "the window leaves the screen";
    auto* scroll = g.Find<QScrollArea>("payTableScroll");
    QWidget* title = g.Find("lblTitle");
    QWidget* close = g.Find("cmdClose");
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(scroll && title && close);
    EXPECT_EQ(title->parentWidget(), w) << "the title does not scroll away";
    EXPECT_LE(title->geometry().bottom(), scroll->geometry().top());
    EXPECT_GE(close->geometry().top(), scroll->geometry().bottom());
    EXPECT_TRUE(w->rect().contains(close->geometry()));
    EXPECT_TRUE(w->rect().contains(scroll->geometry()));
}

TEST(PayTableWindow, WhereTwoColumnsDoNotFitTheScreenItsLinesStandInOne) {
    // At scale 7 two columns are wider than the 3840 pixels of the screen; one is not.
    PayTableGame g(7);
    g.Command({Menu::mnuPayTable});
    ASSERT_NE(g.Find("frmPayTable"), nullptr);
    // The last line starting at the same x as the first is the sign of a single column; with two
    // columns it stands further right, as the second game below checks.
    EXPECT_EQ(g.Find("cell39_0")->x(), g.Find("cell0_0")->x()) << "one column";
    EXPECT_GT(g.Find("cell39_0")->y(), g.Find("cell19_0")->y());
    EXPECT_GT(g.Find("lblMania")->y(), g.Find("lblTotals")->y()) << "the Mania rule under";
    ExpectTheThemesPictures(g, 7);
    ExpectWhollyOnTheScreen(g);
    g.Find("frmPayTable")->close();
    g.Settle();

    PayTableGame two(3);
    two.Command({Menu::mnuPayTable});
    EXPECT_GT(two.Find("cell39_0")->x(), two.Find("cell0_0")->x()) << "two columns where they fit";
    ExpectWhollyOnTheScreen(two);
    two.Find("frmPayTable")->close();
    two.Settle();
}

TEST(PayTableWindow, WhereNotEvenOneColumnFitsItComesAtTheLargestScaleThatDoes) {
    PayTableGame g(12);
    g.Command({Menu::mnuPayTable});
    QWidget* w = g.Find("frmPayTable");
    ASSERT_NE(w, nullptr);
    // A picture is 29 machine pixels wide, so its width gives the scale in use: 232 pixels would
    // mean 8.
    const int k = g.Find("cell0_0")->width() / 29;
    EXPECT_LT(k, 12);
    // The test at scale 7 has one column fitting this screen, so the largest scale that fits
    // cannot be less than 7.
    EXPECT_GT(k, 6);
    EXPECT_EQ(g.Find("cell39_0")->x(), g.Find("cell0_0")->x()) << "one column";
    ExpectTheThemesPictures(g, k);
    ExpectWhollyOnTheScreen(g);
    w->close();
    g.Settle();
}

TEST(PayTableWindow, AThemeChangeRedrawsTheOpenWindowInItsPlace) {
    for (int k : {1, 3}) {
        SCOPED_TRACE(k);
        PayTableGame g(k);
        g.Command({Menu::mnuPayTable});
        QPointer<QWidget> w = g.Find("frmPayTable");
        ASSERT_TRUE(w);
        w->move(w->pos() + QPoint(10, 5));  // the player moves it
        const QPoint moved = w->pos();
        // A copy, not a reference: the theme change replaces the surface, and the old pixels are
        // needed for the comparisons below.
        const Surface classic = g.seam().ThemeDC;
        g.Command({Menu::MnuWheelTheme, 2});
        ASSERT_EQ(g.m().ThemeIndex, 2);
        // If both themes had the same pixels, the picture checks below would pass without any
        // redrawing.
        ASSERT_NE(g.seam().ThemeDC, classic);
        EXPECT_EQ(g.Find("frmPayTable"), w.data()) << "the same window";
        EXPECT_EQ(w->pos(), moved);
        ExpectTheThemesPictures(g, k);
        // Row 2 begins with symbol 3; that it no longer matches the old theme shows the label
        // itself was redrawn.
        EXPECT_FALSE(ShowsSymbol(g.Find<QLabel>("cell2_0"), classic, 3, k));
        w->close();
        g.Settle();
    }
}

TEST(PayTableWindow, AnotherScaleOfTheMachineLaysTheOpenWindowOutAgain) {
    PayTableGame g(1);
    g.Command({Menu::mnuPayTable});
    QWidget* w = g.Find("frmPayTable");
    ASSERT_NE(w, nullptr);
    const int narrow = w->width();
    // Called directly, with the machine left at scale 1, so this tests the layout apart from the
    // zoom that the next test goes through.
    qt::RescalePayTable(&g.window, qt::PictureScale{3, 1});
    EXPECT_EQ(g.Find("frmPayTable"), w);
    EXPECT_GT(w->width(), 2 * narrow);
    ExpectTheThemesPictures(g, 3);
    EXPECT_EQ(g.Text("pay38"), "100");
    w->close();
    g.Settle();
}

TEST(PayTableWindow, AZoomOfTheMachineLaysTheOpenWindowOutAgain) {
    PayTableGame g(1);
    g.Command({Menu::mnuPayTable});
    QWidget* w = g.Find("frmPayTable");
    ASSERT_NE(w, nullptr);
    const int narrow = w->width();
    g.window.ShowMachine(2, false);  // what Zoom In asks of the window
    ASSERT_EQ(g.window.MachineScale(), 2);
    EXPECT_EQ(g.Find("frmPayTable"), w);
    // A loose bound, since only the pictures are held to the exact scale: a width of 400 must grow
    // past 600.
    EXPECT_GT(w->width(), narrow * 3 / 2);
    ExpectTheThemesPictures(g, 2);
    w->close();
    g.Settle();
}

TEST(PayTableWindow, EscapeOrItsButtonClosesItAndTheNextCommandOpensItAgain) {
    PayTableGame g(1);
    g.Command({Menu::mnuPayTable});
    QPointer<QWidget> w = g.Find("frmPayTable");
    ASSERT_TRUE(w);
    // The command is given again while the window is open; it must not make a second one.
    g.Command({Menu::mnuPayTable});
    EXPECT_EQ(g.window.findChildren<QWidget*>("frmPayTable").size(), 1) << "one window";
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, but the window's deletion still waits for
    // Settle().
    QApplication::sendEvent(w, &escape);
    g.Settle();
    EXPECT_FALSE(w) << "Escape closes and destroys it";
    g.Command({Menu::MnuWheelTheme, 2});
    EXPECT_EQ(g.Find("frmPayTable"), nullptr) << "a theme change opens no closed window";

    g.Command({Menu::mnuPayTable});
    w = g.Find("frmPayTable");
    ASSERT_TRUE(w);
    auto* close = g.Find<QPushButton>("cmdClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "&Close");
    close->click();
    g.Settle();
    EXPECT_FALSE(w);
}

}  // namespace
}  // namespace tumblor
