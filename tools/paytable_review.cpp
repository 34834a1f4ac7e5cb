// tumblor-paytable-review: the Pay Table window of the real game with every theme, at the
// machine's scales 1 and 3, for looking at.
//
//   tumblor-paytable-review <program folder> <review folder>
//
// Plays the load sequence on virtual time with the themes of <program folder>/Gfx, chooses each
// theme from the Theme menu, opens Help > Pay Table and writes the window's whole sheet (all of
// it, also what the window scrolls to) as <review folder>/paytable-<Theme>.png and
// paytable-<Theme>-3x.png, and the window as it stands on the (offscreen) screen with the first
// theme as paytable-window.png and paytable-window-3x.png.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <string>

#include "game/Game.h"
#include "platform/NullSound.h"
#include "platform/StdRandom.h"
#include "platform/headless/FakeWake.h"
#include "platform/headless/MemorySettings.h"
#include "platform/headless/RunUntilIdle.h"
#include "platform/headless/VirtualClock.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/QtFiles.h"
#include "platform/qt/QtWindowing.h"

namespace {

using namespace tumblor;

bool Shoot(const std::string& folder, const QString& out, int scale) {
    headless::VirtualClock clock;
    headless::FakeWake wake;
    headless::MemorySettings settings;
    NullSound sound;
    SeededRandom random(1);
    qt::QtFiles files;
    qt::MainWindow window(scale);
    qt::QtWindowing windowing(window);
    frmTumblor game(
        Services{clock, wake, *window.Picture(), sound, settings, files, windowing, random},
        folder);
    window.SetPost([&game](const Event& e) { game.Post(e); });
    auto settle = [&] {
        QApplication::processEvents();
        headless::RunUntilIdle(game, clock.nowNs);
        QApplication::processEvents();
    };
    window.show();
    game.Start();
    settle();
    bool ok = true;
    const int themes = game.State().ThemeCount;
    for (int i = 1; i <= themes; ++i) {
        game.Post(Event::MenuCommand({Menu::MnuWheelTheme, i}));
        settle();
        game.Post(Event::MenuCommand({Menu::mnuPayTable}));
        settle();
        auto* sheet = window.findChild<QWidget*>("payTableSheet");
        if (!sheet) {
            std::fprintf(stderr, "tumblor-paytable-review: no Pay Table window\n");
            return false;
        }
        const QString name = QString::fromStdString(game.State().ThemeNames[i]);
        const QString path =
            QString("%1/paytable-%2%3.png")
                .arg(out, name, scale == 1 ? QString() : QString("-%1x").arg(scale));
        // The first theme also as the window stands on the screen, Close button and all.
        if (i == 1) {
            const QString whole =
                QString("%1/paytable-window%2.png")
                    .arg(out, scale == 1 ? QString() : QString("-%1x").arg(scale));
            if (!window.findChild<QWidget*>("frmPayTable")->grab().save(whole)) ok = false;
        }
        if (!sheet->grab().save(path)) {
            std::fprintf(stderr, "tumblor-paytable-review: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    window.EndEvents();
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tumblor-paytable-review <program folder> <review folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    const std::string folder = argv[1];
    return Shoot(folder, out, 1) && Shoot(folder, out, 3) ? 0 : 1;
}
