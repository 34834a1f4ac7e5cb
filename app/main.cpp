// Tumblor: builds the platform objects and the game, shows the machine and runs the event loop.
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QSocketNotifier>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "app/ModuleSound.h"
#include "app/ProgramFolder.h"
#include "app/SignalExit.h"
#include "game/Game.h"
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
    tumblor::qt::ShowProgramMessage(text, [] { QCoreApplication::exit(1); });
    return app.exec();
}

// The game while its event loop runs, and its lock: should the program end in the middle of it
// (the window system's connection broke, and the toolkit ends the program), what a quit saves is
// saved first, and the lock goes as at a quit. Only the window's thread touches the game.
std::atomic<tumblor::frmTumblor*> g_playing = nullptr;
tumblor::ini::RunLock* g_lock = nullptr;
std::mutex g_saving;
std::condition_variable g_saved;
bool g_done = false;

void SaveWhatIsPlayed() {
    if (tumblor::frmTumblor* game = g_playing.exchange(nullptr)) {
        game->SaveBeforeExit();
        if (g_lock) g_lock->Release();
    }
    const std::lock_guard<std::mutex> hold(g_saving);
    g_done = true;
    g_saved.notify_all();
}

// The toolkit's X11 platform calls exit() when its connection breaks, which SaveWhatIsPlayed sees
// as an exit handler. Its Wayland platform says so and calls _exit() at once, which no exit
// handler sees, and it may say so on a thread of its own: the game is saved on the window's
// thread then, while that thread waits (a few seconds at most, should the window's thread be held
// up in the toolkit itself).
QtMessageHandler g_toolkitSays = nullptr;

void HearTheToolkit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    static std::atomic<bool> asked = false;
    if (type == QtWarningMsg && text.startsWith("The Wayland connection") && (g_playing || asked)) {
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            asked = true;
            SaveWhatIsPlayed();
        } else {
            if (!asked.exchange(true))
                QMetaObject::invokeMethod(QCoreApplication::instance(), SaveWhatIsPlayed,
                                          Qt::QueuedConnection);
            std::unique_lock<std::mutex> wait(g_saving);
            g_saved.wait_for(wait, std::chrono::seconds(3), [] { return g_done; });
        }
    }
    if (g_toolkitSays) g_toolkitSays(type, context, text);
}

// The application's Quit event, taken as the end of the desktop's session.
class SessionEnd : public QObject {
  public:
    explicit SessionEnd(std::function<void()> end) : end_(std::move(end)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit) return false;
        end_();
        return true;
    }

  private:
    std::function<void()> end_;
};

}  // namespace

int main(int argc, char* argv[]) {
    // First of all: nothing the program opens takes the place of a closed standard stream, and a
    // signal from here on ends the program at once.
    tumblor::app::OpenStandardStreams();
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
    ini::RunLock lock(storePath);
    if (lock.state() == ini::RunLock::State::Elsewhere) return AlreadyRunning(app, storePath);
    // Holding the store, this game knows that no other is writing it: what earlier games' writes
    // left beside it goes.
    if (lock.state() == ini::RunLock::State::Mine) ini::RemoveLeftoverWrites(storePath);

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

    // From here on the game is ended from outside as a quit: SIGTERM and SIGHUP, and the desktop's
    // session ending. Whatever dialog is open is answered as its Cancel or close box would, so
    // the quit is not held up by it.
    const auto endFromOutside = [&](int status) {
        game->Post(Event::End(status));
        windowing.AnswerDialogs();
    };
    std::unique_ptr<QSocketNotifier> handedOver;
    if (const int fd = app::HandOverTerminationSignals(); fd >= 0) {
        handedOver = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(handedOver.get(), &QSocketNotifier::activated, [&, fd] {
            char number = 0;
            if (::read(fd, &number, 1) == 1) endFromOutside(128 + number);
        });
    }
    // The desktop's session ends with its manager's last word to the program, which the toolkit
    // hands on as the application's Quit event. (Its earlier request to commit data comes at
    // every save of the session too, also one the player goes on playing after, and before a
    // logout the player may still call off: it ends nothing.)
    SessionEnd sessionEnd([&] { endFromOutside(0); });
    app.installEventFilter(&sessionEnd);
    g_playing = game.get();
    g_lock = &lock;
    std::atexit(SaveWhatIsPlayed);
    g_toolkitSays = qInstallMessageHandler(HearTheToolkit);

    const int status = app.exec();
    g_playing = nullptr;
    // The game is not called again: no events, no wakes, then it goes before its services.
    window.EndEvents();
    wake.Stop();
    game.reset();
    return status;
}
