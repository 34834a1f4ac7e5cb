// The real main window and windowing around the real game, on fake services and virtual time.
//
//   GuiGame g(2, {"Classic"});   // a window at scale 2, one theme in Gfx
//   g.Start();                   // shown, the load sequence run to its end
//   g.Click(Qt::LeftButton, 150, 120);   // a press and release on machine pixel (150, 120)
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/headless/FakeWake.h"
#include "platform/headless/MemoryFiles.h"
#include "platform/headless/MemorySettings.h"
#include "platform/headless/RunUntilIdle.h"
#include "platform/headless/ScriptedRandom.h"
#include "platform/headless/VirtualClock.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/QtWindowing.h"
#include "tests/fakes/Harness.h"
#include "tests/fakes/RecordingSound.h"

namespace tumblor::testing {

struct GuiGame {
    VirtualClock clock;
    FakeWake wake;
    RecordingSound sound;
    MemorySettings settings;
    MemoryFiles files;
    headless::ScriptedRandom random;
    qt::MainWindow window;
    qt::QtWindowing windowing{window};
    std::unique_ptr<frmTumblor> game;
    GameSeam seam() { return GameSeam(*game); }
    std::vector<Event> posted;  // every event the window handed the game

    // scale 0: the window's own choice (TUMBLOR_SCALE in the tests' environment).
    explicit GuiGame(int scale = 0, const std::vector<std::string>& themes = {"Classic"})
        : window(scale) {
        for (const std::string& name : themes)
            files.pictures[std::string(kFolder) + "/Gfx/" + name + ".Thm"] = ClassicThemeSurface();
        files.files[std::string(kFolder) + "/manual.txt"] = "Tumblor manual\n";
        game = std::make_unique<frmTumblor>(
            Services{clock, wake, *window.Picture(), sound, settings, files, windowing, random},
            kFolder);
        window.SetPost([this](const Event& e) {
            posted.push_back(e);
            game->Post(e);
        });
        window.SetTips([this](int x, int y) { return game->TipAt(x, y); });
    }
    ~GuiGame() { window.EndEvents(); }

    Machine& m() { return seam().m; }

    void Start() {
        window.show();
        QApplication::processEvents();
        game->Start();
        game->Post(Event::Activate());
        RunUntilIdle();
    }

    // A menu command of the game, run to rest.
    void Command(MenuRef item) {
        game->Post(Event::MenuCommand(item));
        RunUntilIdle();
    }
    void Command(Menu item) { Command(MenuRef{item}); }
    // A window or control of the game's by its name.
    template <class T = QWidget>
    T* Find(const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    // Deleted windows are gone once the deferred deletions have run.
    void Settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RunUntilIdle();
    }

    // Virtual time runs on until no action runs and no event waits.
    void RunUntilIdle() {
        QApplication::processEvents();
        headless::RunUntilIdle(*game, clock.nowNs);
        QApplication::processEvents();
    }

    // The middle of machine pixel (x, y) in the picture widget's coordinates.
    QPointF At(double x, double y) const {
        const double s = window.Picture()->Scale().Logical();
        return {(x + 0.5) * s, (y + 0.5) * s};
    }

    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at) {
        QWidget* picture = window.Picture();
        QMouseEvent e(type, at, picture->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(picture, &e);
    }
    void Press(Qt::MouseButton button, QPointF at) {
        Mouse(QEvent::MouseButtonPress, button, button, at);
    }
    void Release(Qt::MouseButton button, QPointF at) {
        Mouse(QEvent::MouseButtonRelease, button, Qt::NoButton, at);
    }
    // A press and release on machine pixel (x, y), with the game run to rest after each.
    void Click(Qt::MouseButton button, int x, int y) {
        Press(button, At(x, y));
        RunUntilIdle();
        Release(button, At(x, y));
        RunUntilIdle();
    }
};

}  // namespace tumblor::testing
