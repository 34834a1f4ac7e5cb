// The settings file as the player's editor may leave it: the real store reads any bytes, the game
// starts from values inside their ranges, the quit's commit succeeds, and the file it writes
// loads again as the same machine.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "platform/headless/MemoryFiles.h"
#include "platform/ini/FileStore.h"
#include "tests/fuzz/FuzzGame.h"

using namespace tumblor;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

QTemporaryDir* gDir = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    gDir = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = gDir->filePath("Tumblor.conf");
    {
        QFile f(path);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
              static_cast<qint64>(size));
    }
    headless::MemoryFiles files;
    files.pictures["/game/Gfx/Classic.Thm"] = Surface(435, 37);

    const std::string file = QFile::encodeName(path).toStdString();
    ini::FileStore store(file);
    fuzz::FuzzGame first(store, files, "/game");
    first.game->Start();
    first.RunUntilIdle();
    const Machine& a = first.seam().m;
    Check(a.ThemeIndex == 1 && a.Speed >= 0 && a.Speed <= 500);
    // Whatever the file held, the quit can save the game.
    Check(first.seam().settings.SaveSettings());

    ini::FileStore reread(file);
    fuzz::FuzzGame second(reread, files, "/game");
    second.game->Start();
    second.RunUntilIdle();
    const Machine& b = second.seam().m;
    Check(a.SoundSetting == b.SoundSetting && a.Speed == b.Speed);
    Check(a.Player[0].Name == b.Player[0].Name);
    for (int n = 1; n <= 10; ++n) {
        const PlayerRecord& x = a.Player[static_cast<size_t>(n)];
        const PlayerRecord& y = b.Player[static_cast<size_t>(n)];
        Check(x.Name == y.Name && x.Score == y.Score && x.ETime == y.ETime &&
              x.Played == y.Played && x.Wun == y.Wun && x.Stat == y.Stat);
    }
    return 0;
}
