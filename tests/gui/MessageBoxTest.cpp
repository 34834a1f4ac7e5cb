// Every kind of message box the program shows, as a real widget over the real main window: shown,
// closed by its OK button, by Escape or by its close box, and gone (its deferred deletion run)
// while the game goes on or the program ends as it should. The suite runs under the sanitizers
// too, where a box that touched itself after its deletion would fail the run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/QtWindowing.h"
#include "tests/gui/GuiGame.h"

namespace tumblor {
namespace {

using testing::GuiGame;

enum class Closing { OkButton, Escape, CloseBox };

const char* NameOf(Closing c) {
    switch (c) {
        case Closing::OkButton:
            return "its OK button";
        case Closing::Escape:
            return "Escape";
        case Closing::CloseBox:
            return "its close box";
    }
    return "?";
}

// The one message box on the screen, or null.
QMessageBox* OpenBox() {
    QMessageBox* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            EXPECT_EQ(found, nullptr) << "one box at a time";
            found = box;
        }
    return found;
}

// Closes the box as the player would, then lets the toolkit run its deferred deletions.
void Close(QMessageBox* box, Closing how) {
    switch (how) {
        case Closing::OkButton:
            box->button(QMessageBox::Ok)->click();
            break;
        case Closing::Escape: {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
            break;
        }
        case Closing::CloseBox:
            box->close();
            break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// A game whose start shows a box, and what should follow once the player closes it.
struct BoxCase {
    const char* name;
    std::function<void(GuiGame&)> spoil;       // before the start
    std::function<void(GuiGame&)> afterStart;  // what brings the box up once started
    std::vector<std::string> says;             // a part of each box's text, in order
    bool ends;                                 // the program ends after the last box
};

std::vector<BoxCase> Cases() {
    return {
        {"AThemeThatCannotBeDrawnAtStart",
         [](GuiGame& g) {
             g.files.pictures[std::string(testing::kFolder) + "/Gfx/Classic.Thm"] = Surface(9, 9);
         },
         nullptr,
         {"9 x 9 pixels"},
         false},
        {"AStoreNoticeAndAThemeProblemOneAfterTheOther",
         [](GuiGame& g) {
             g.settings.notice = "Tumblor cannot read its settings file.";
             g.files.pictures.clear();
         },
         nullptr,
         {"found no theme pictures", "cannot read its settings file"},
         false},
        {"TooManyThemes",
         [](GuiGame& g) {
             for (int i = 1; i <= 11; ++i)
                 g.files.pictures[std::string(testing::kFolder) + "/Gfx/T" + std::to_string(i) +
                                  ".Thm"] = testing::ClassicThemeSurface();
         },
         nullptr,
         {"Too Many 'Thm' Files"},
         true},
        {"ASaveThatFailsAtQuit",
         [](GuiGame& g) { g.settings.failCommit = true; },
         [](GuiGame& g) {
             g.game->Post(Event::MenuCommand({Menu::mnuQuit}));
             g.RunUntilIdle();
         },
         {"could not save"},
         true},
    };
}

TEST(MessageBoxes, EachKindShowsClosesEveryWayAndIsGoneWhileTheGameGoesOn) {
    for (int scale : {1, 2}) {
        for (Closing how : {Closing::OkButton, Closing::Escape, Closing::CloseBox}) {
            for (const BoxCase& c : Cases()) {
                SCOPED_TRACE(std::string(c.name) + ", closed by " + NameOf(how) + ", at scale " +
                             std::to_string(scale));
                GuiGame g(scale);
                c.spoil(g);
                g.Start();
                if (c.afterStart) c.afterStart(g);
                for (const std::string& part : c.says) {
                    ASSERT_TRUE(g.game->WaitingForPlayer());
                    QPointer<QMessageBox> box = OpenBox();
                    ASSERT_TRUE(box);
                    EXPECT_EQ(box->windowTitle(), "Tumblor");
                    EXPECT_NE(box->text().toStdString().find(part), std::string::npos)
                        << box->text().toStdString();
                    Close(box, how);
                    EXPECT_FALSE(box) << "the closed box is deleted";
                    g.RunUntilIdle();
                }
                EXPECT_EQ(OpenBox(), nullptr);
                EXPECT_FALSE(g.game->WaitingForPlayer());
                EXPECT_EQ(g.windowing.Ended(), c.ends);
                if (!c.ends) {
                    // The game answers: a press on the glass shows the list.
                    g.Click(Qt::LeftButton, 150, 120);
                    EXPECT_EQ(g.m().ScreenMode, Glass::HighScores);
                }
            }
        }
    }
}

TEST(MessageBoxes, TheProgramsOwnBoxBeforeAnyGameClosesAndIsGone) {
    for (Closing how : {Closing::OkButton, Closing::Escape, Closing::CloseBox}) {
        int closed = 0;
        qt::ShowProgramMessage("Tumblor is already running.", [&closed] { ++closed; });
        QApplication::processEvents();
        QPointer<QMessageBox> box = OpenBox();
        ASSERT_TRUE(box) << NameOf(how);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        Close(box, how);
        EXPECT_EQ(closed, 1) << NameOf(how);
        EXPECT_FALSE(box) << NameOf(how);
    }
}

TEST(MessageBoxes, AnEndFromOutsideAnswersTheOpenBoxAndEveryLaterOne) {
    GuiGame g(1);
    g.settings.notice = "Tumblor cannot read its settings file.";
    g.files.pictures.clear();  // a theme problem first, then the store's notice
    g.Start();
    QPointer<QMessageBox> box = OpenBox();
    ASSERT_TRUE(box);
    g.game->Post(Event::End(143));
    g.windowing.AnswerDialogs();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g.RunUntilIdle();
    EXPECT_FALSE(box);
    EXPECT_EQ(OpenBox(), nullptr) << "the store's notice is answered without being shown";
    EXPECT_TRUE(g.game->Ended());
    EXPECT_EQ(g.settings.commits, 1) << "the quit saved";
}

}  // namespace
}  // namespace tumblor
