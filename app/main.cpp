// Tumblor: builds the platform objects and the game, shows the machine and runs the event loop.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QMessageBox>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/ModuleSound.h"
#include "app/ProgramFolder.h"
#include "app/SignalExit.h"
#include "core/Game.h"
#include "platform/ini/FileStore.h"
#include "platform/ini/RunLock.h"
#include "platform/ini/StorePath.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtFiles.h"
#include "platform/qt/QtRandom.h"
#include "platform/qt/QtWake.h"
#include "platform/qt/QtWindowing.h"

namespace {

// Another game holds the store: the player is told, and this one ends with status 1 when the
// message is closed, having read and written nothing.
int AlreadyRunning(QApplication& app, const std::string& store) {
    const std::string text = "Tumblor is already running with the settings file " + store +
                             ". One game at a time keeps its settings and high scores there, so " +
                             "this one ends now.";
    std::fprintf(stderr, "tumblor: %s\n", text.c_str());
    auto* box = new QMessageBox(QMessageBox::Critical, "Tumblor", QString::fromStdString(text),
                                QMessageBox::Ok);
    box->setObjectName("criticalMessage");
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, &app, [] { QCoreApplication::exit(1); });
    box->open();
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    // First of all: a signal from here on ends the program at once.
    tumblor::app::EndAtOnceOnTerminationSignals();

    QApplication app(argc, argv);
    // The desktop's list of fonts is read beside the making of the window, which needs it only
    // when it measures the menus' type (and waits for the list there if it is not read yet).
    const std::jthread fonts([] { QFontDatabase::families(); });
    QCoreApplication::setApplicationName("Tumblor");
    QCoreApplication::setApplicationVersion(TUMBLOR_VERSION);
    QGuiApplication::setDesktopFileName("org.tumblor.Tumblor");
    // The game's own windows close only through its quit sequence.
    QApplication::setQuitOnLastWindowClosed(false);

    using namespace tumblor;
    std::string programDir = app::ProgramDirectory();
    if (programDir.empty())
        programDir = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const std::string folder = app::FindProgramFolder(programDir);

    const std::string storePath = ini::DefaultStorePath();
    const ini::RunLock lock(storePath);
    if (lock.state() == ini::RunLock::State::Elsewhere) return AlreadyRunning(app, storePath);

    qt::QtClock clock;
    qt::QtWake wake(clock);
    qt::QtFiles files;
    qt::QtRandom random;
    std::unique_ptr<SoundDevice> sound =
        std::make_unique<app::ModuleSound>(app::FindSoundModule(programDir, app::kSoundModule));
    ini::FileStore settings(storePath);

    qt::MainWindow window;
    qt::QtWindowing windowing(window, [&wake] { wake.Stop(); });
    auto game = std::make_unique<frmTumblor>(
        Services{clock, wake, *window.Picture(), *sound, settings, files, windowing, random},
        folder);
    wake.SetTarget([g = game.get()] { g->OnWake(); });
    window.SetPost([g = game.get()](const Event& e) { g->Post(e); });
    window.SetTips([g = game.get()](int x, int y) { return g->TipAt(x, y); });

    window.CentreOnScreen();
    window.show();
    game->Start();

    const int status = app.exec();
    // The game is not called again: no events, no wakes, then it goes before its services.
    window.EndEvents();
    wake.Stop();
    game.reset();
    return status;
}
