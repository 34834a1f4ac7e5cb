// The file system on Qt: theme listings, whole files, pictures and their size limit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/qt/QtFiles.h"

namespace tumblor::qt {
namespace {

std::string Path(const QTemporaryDir& dir, const QString& name) {
    return QFile::encodeName(dir.filePath(name)).toStdString();
}

void Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(QtFiles, ListsOrdinaryVisibleFilesMatchingThePatternInAnyCase) {
    QTemporaryDir dir;
    for (const char* name :
         {"Classic.Thm", "gems.thm", "SPACE.THM", ".Hidden.Thm", "notes.txt", "Thm", "x.Thm.bak"})
        Write(dir, name, "x");
    QDir(dir.path()).mkdir("Folder.Thm");
    QDir(dir.path()).mkdir("real");
    ASSERT_EQ(::symlink(QFile::encodeName(dir.filePath("real")).constData(),
                        QFile::encodeName(dir.filePath("Linked.Thm")).constData()),
              0);
    std::vector<std::string> names = QtFiles().List(dir.path().toStdString(), "*.Thm");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Classic.Thm", "SPACE.THM", "gems.thm"}));
}

TEST(QtFiles, MissingFolderListsNothing) {
    EXPECT_TRUE(QtFiles().List("/nonexistent/tumblor/Gfx", "*.Thm").empty());
}

TEST(QtFiles, ReadsAFileWholeByteForByte) {
    QTemporaryDir dir;
    const QByteArray bytes("line one\r\nline two\0with a zero\n", 32);
    Write(dir, "manual.txt", bytes);
    QtFiles files;
    EXPECT_EQ(files.ReadWhole(Path(dir, "manual.txt")), bytes.toStdString());
    EXPECT_FALSE(files.ReadWhole(Path(dir, "missing.txt")));
    EXPECT_FALSE(files.ReadWhole(dir.path().toStdString())) << "a folder is not a file";
}

TEST(QtFiles, LoadsAPictureWhateverItsNameEndsInAsOpaquePixels) {
    QTemporaryDir dir;
    QImage image(435, 37, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixel(0, 0, qRgba(255, 128, 1, 255));
    image.setPixel(434, 36, qRgba(1, 2, 3, 255));
    ASSERT_TRUE(image.save(dir.filePath("Classic.Thm"), "PNG"));
    const std::optional<Surface> s = QtFiles().LoadPicture(Path(dir, "Classic.Thm"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 435);
    EXPECT_EQ(s->height, 37);
    EXPECT_EQ(s->At(0, 0), 0x00FF8001u);
    EXPECT_EQ(s->At(434, 36), 0x00010203u);
    EXPECT_EQ(s->At(100, 10), 0x000A141Eu);
}

TEST(QtFiles, RefusesWhatIsNoPictureAndPicturesLargerThanTheLimit) {
    QTemporaryDir dir;
    Write(dir, "Text.Thm", "not a picture at all");
    const int over = QtFiles::kMaxPictureSide + 1;
    QImage wide(over, 2, QImage::Format_RGB32);
    wide.fill(Qt::white);
    ASSERT_TRUE(wide.save(dir.filePath("Wide.Thm"), "PNG"));
    QImage tall(2, over, QImage::Format_RGB32);
    tall.fill(Qt::white);
    ASSERT_TRUE(tall.save(dir.filePath("Tall.Thm"), "PNG"));
    QtFiles files;
    EXPECT_FALSE(files.LoadPicture(Path(dir, "Text.Thm")));
    EXPECT_FALSE(files.LoadPicture(Path(dir, "Wide.Thm")));
    EXPECT_FALSE(files.LoadPicture(Path(dir, "Tall.Thm")));
    EXPECT_FALSE(files.LoadPicture(Path(dir, "Missing.Thm")));
}

}  // namespace
}  // namespace tumblor::qt
