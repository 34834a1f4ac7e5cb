// A theme file of any bytes through the game's LoadTheme on the real Qt picture loader: the
// wheels always get a picture large enough for the 15 symbols and 12 pay labels (the file's or the
// built-in stand-in), nothing larger than the loader's limit is ever decoded, and drawing it
// stays inside every surface.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "platform/headless/MemorySettings.h"
#include "platform/qt/QtFiles.h"
#include "tests/fuzz/FuzzGame.h"

using namespace tumblor;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

QTemporaryDir* gDir = nullptr;
qt::QtFiles* gFiles = nullptr;
headless::MemorySettings* gStore = nullptr;
fuzz::FuzzGame* gGame = nullptr;

void WriteTheme(const std::uint8_t* data, std::size_t size) {
    QFile f(gDir->filePath("Gfx/Fuzz.Thm"));
    Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Check(f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
          static_cast<qint64>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    gDir = new QTemporaryDir;
    QDir(gDir->path()).mkdir("Gfx");
    WriteTheme(nullptr, 0);
    gFiles = new qt::QtFiles;
    gStore = new headless::MemorySettings;
    gGame = new fuzz::FuzzGame(*gStore, *gFiles, QFile::encodeName(gDir->path()).toStdString());
    gGame->game->Start();
    gGame->RunUntilIdle();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteTheme(data, size);
    const std::string path = gGame->seam().m.GfxPath + "Fuzz.Thm";

    const std::optional<Surface> picture = gFiles->LoadPicture(path);
    if (picture) {
        Check(picture->width > 0 && picture->height > 0);
        Check(picture->width <= qt::QtFiles::kMaxPictureSide &&
              picture->height <= qt::QtFiles::kMaxPictureSide);
    }

    testing::Seam& g = gGame->seam();
    g.themes.ForgetProblem();
    g.themes.LoadTheme("Fuzz");
    Check(g.ThemeDC.width >= 435 && g.ThemeDC.height >= 37);
    const bool usable = picture && picture->width >= 435 && picture->height >= 37;
    Check(usable == g.themes.Problem().empty());
    g.themes.DrawThemeArt();
    return 0;
}
