// Tumblor: builds the platform objects and the game, shows the machine and runs the event loop.
#include <QApplication>
#include <QFile>
#include <memory>

#include "app/ModuleSound.h"
#include "app/ProgramFolder.h"
#include "app/SignalExit.h"
#include "core/Game.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtFiles.h"
#include "platform/qt/QtRandom.h"
#include "platform/qt/QtWake.h"
#include "platform/qt/QtWindowing.h"

#include "platform/qt/QtSettingsStore.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Tumblor");
    QCoreApplication::setApplicationVersion(TUMBLOR_VERSION);
    QGuiApplication::setDesktopFileName("org.tumblor.Tumblor");
    // The game's own windows close only through its quit sequence.
    QApplication::setQuitOnLastWindowClosed(false);
    tumblor::app::ExitOnTerminationSignals(&app);

    const QString folder = tumblor::app::FindProgramFolder(QCoreApplication::applicationDirPath());

    using namespace tumblor;
    qt::QtClock clock;
    qt::QtWake wake(clock);
    qt::QtFiles files;
    qt::QtRandom random;
    std::unique_ptr<SoundDevice> sound = std::make_unique<app::ModuleSound>(
        QFile::encodeName(app::FindSoundModule(QCoreApplication::applicationDirPath(),
                                               QString::fromLatin1(app::kSoundModule)))
            .toStdString());
    std::unique_ptr<SettingsStore> settings = MakeSettingsStore();

    qt::MainWindow window;
    qt::QtWindowing windowing(window, [&wake] { wake.Stop(); });
    auto game = std::make_unique<frmTumblor>(
        Services{clock, wake, *window.Picture(), *sound, *settings, files, windowing, random},
        QFile::encodeName(folder).toStdString());
    wake.SetTarget([g = game.get()] { g->OnWake(); });
    window.SetPost([g = game.get()](const Event& e) { g->Post(e); });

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
