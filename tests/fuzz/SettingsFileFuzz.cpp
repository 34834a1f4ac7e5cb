// The settings file as the player's editor may leave it: the real store reads any bytes, the game
// starts from values inside their ranges, the quit's commit succeeds, and the file it writes
// loads again as the same machine. The store also writes what it read untouched byte for byte,
// and what the game writes it reads back whole, also beside a megabyte of other lines.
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
    if (size == 0) return 0;
    const QString path = gDir->filePath("Tumblor.conf");
    // The first byte says whether the file is the rest alone, or the rest after a note of the
    // player's that brings the lines that are not the game's to the 1 MiB the store always keeps.
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if ((data[0] & 1) && static_cast<std::size_t>(bytes.size()) + 8 < ini::FileStore::kOthersBytes)
        bytes = "[Pad]\n;" +
                QByteArray(static_cast<qsizetype>(ini::FileStore::kOthersBytes) - bytes.size() - 8,
                           'p') +
                "\n" + bytes;
    const auto write = [&path](const QByteArray& b) {
        QFile f(path);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(f.write(b) == b.size());
    };
    const auto read = [&path] {
        QFile f(path);
        Check(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    write(bytes);
    headless::MemoryFiles files;
    files.pictures["/game/Gfx/Classic.Thm"] = Surface(435, 37);

    const std::string file = QFile::encodeName(path).toStdString();
    {
        // Committed with nothing of the game's written, the file is written back as it was read.
        ini::FileStore untouched(file);
        Check(untouched.found() == ini::FileStore::Found::Store);
        Check(untouched.Commit());
        Check(read() == bytes);
    }
    ini::FileStore store(file);
    fuzz::FuzzGame first(store, files, "/game");
    first.game->Start();
    first.RunUntilIdle();
    const Machine& a = first.seam().m;
    Check(a.ThemeIndex == 1 && a.Speed >= 0 && a.Speed <= 500);
    // Whatever the file held, the quit can save the game.
    Check(first.seam().settings.SaveSettings());

    // What the game wrote is one it reads whole.
    Check(static_cast<std::uintmax_t>(read().size()) <= ini::FileStore::kMostBytes);
    ini::FileStore reread(file);
    Check(reread.found() == ini::FileStore::Found::Store);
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
