// A copy of the program's folder and a settings file of its own in a temporary folder, and the
// real game on the real files, settings store and sound device (SDL's dummy driver), with the
// clock, window and random source faked so a whole run takes moments.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "game/Game.h"
#include "platform/headless/CountingDisplay.h"
#include "platform/headless/FakeWake.h"
#include "platform/headless/RunUntilIdle.h"
#include "platform/headless/ScriptedRandom.h"
#include "platform/headless/VirtualClock.h"
#include "platform/ini/FileStore.h"
#include "platform/qt/QtFiles.h"
#include "platform/sdl/SdlSoundDevice.h"
#include "tests/fakes/RecordingWindowing.h"

namespace tumblor::hostile {

inline std::string Std(const QString& s) {
    return QFile::encodeName(s).toStdString();
}

inline bool CopyFolder(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) return false;
    for (const QFileInfo& e : QDir(from).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        if (!QFile::copy(e.filePath(), to + "/" + e.fileName())) return false;
    return true;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder of the program's data: the build's own, or the copy named by the environment when
// the test runs as an ordinary player (as-player.sh), who may not be able to reach the build tree.
inline QString DataDir() {
    const QByteArray given = qgetenv("TUMBLOR_TEST_DATA_DIR");
    return given.isEmpty() ? QStringLiteral(TUMBLOR_TEST_DATA_DIR) : QFile::decodeName(given);
}

// The program's folder (Gfx, Sfx, manual.txt copied from the data) and the settings file.
struct Install {
    QTemporaryDir temp;
    QString program, gfx, sfx, manual, configDir, store;

    explicit Install(const QString& dataDir) {
        temp.setAutoRemove(true);
        program = temp.filePath("Tumblor");
        gfx = program + "/Gfx";
        sfx = program + "/Sfx";
        manual = program + "/manual.txt";
        configDir = temp.filePath("config/Tumblor");
        store = configDir + "/Tumblor.conf";
        CopyFolder(dataDir + "/Gfx", gfx);
        CopyFolder(dataDir + "/Sfx", sfx);
        QFile::copy(dataDir + "/manual.txt", manual);
        QDir().mkpath(configDir);
    }
    // The theme files in the order the game numbers them.
    QStringList Themes() const {
        return QDir(gfx).entryList({"*.Thm"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    }
};

// One run of the program: start, first activation, whatever the caller plays, quit.
struct GameRun {
    headless::VirtualClock clock;
    headless::FakeWake wake;
    headless::CountingDisplay display;
    SdlSoundDevice sound;
    std::unique_ptr<ini::FileStore> settings;
    qt::QtFiles files;
    testing::RecordingWindowing windowing;
    headless::ScriptedRandom random;
    std::unique_ptr<frmTumblor> game;
    GameSeam seam() { return GameSeam(*game); }

    explicit GameRun(const Install& in) {
        settings = std::make_unique<ini::FileStore>(Std(in.store));
        game = std::make_unique<frmTumblor>(
            Services{clock, wake, display, sound, *settings, files, windowing, random},
            Std(in.program));
    }

    void RunUntilIdle() { headless::RunUntilIdle(*game, clock.nowNs); }
    void Post(const Event& e) {
        game->Post(e);
        RunUntilIdle();
    }
    void Start() {
        game->Start();
        Post(Event::Activate());
    }
    // A coin from the pile into the slot and a pull of the lever.
    void Spin() {
        Post(Event::MouseDown(1, place::kPressPile.x, place::kPressPile.y));
        Post(Event::DragEnd(place::kDropOnSlot.x, place::kDropOnSlot.y, true));
        Post(Event::MouseDown(1, place::kPressLever.x, place::kPressLever.y));
    }
    void Manual() { Post(Event::MenuCommand({Menu::mnuManual})); }
    void Quit() { Post(Event::MenuCommand({Menu::mnuQuit})); }
};

}  // namespace tumblor::hostile
