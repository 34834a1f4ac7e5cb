// Theme pictures of every kind the game reads, whole and cut short, and pictures whose decoding
// would take unbounded time, through the real file system and the toolkit's readers: a whole
// picture loads, one whose data ends before its pixels is refused with the reason, as a PNG cut
// short always was, and so is a JPEG of too many scans, before any decoding.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "platform/qt/PictureChecks.h"
#include "platform/qt/QtFiles.h"
#include "tests/fakes/ThemePictures.h"

namespace tumblor::qt {
namespace {

using namespace tumblor::testing;

struct Kind {
    const char* name;
    std::function<QByteArray()> whole;
    bool saysCutShort;  // the refusal says why (the others the toolkit's reader refuses itself)
};

std::string Write(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath("Theme.Thm");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return QFile::encodeName(path).toStdString();
}

TEST(ThemePictures, EveryKindLoadsWholeAndIsRefusedCutShortWithTheReason) {
    const Kind kinds[] = {
        {"PNG", [] { return Encoded(Pattern(), "png"); }, true},
        {"BMP of 32 bits", [] { return Encoded(Pattern(), "bmp"); }, true},
        {"BMP of 8 bits",
         [] {
             QImage grey = Pattern().convertToFormat(QImage::Format_Grayscale8);
             return Encoded(grey, "bmp");
         },
         true},
        {"BMP run-length encoded", [] { return RleBmp(); }, true},
        {"GIF", [] { return Gif(); }, true},
        {"JPEG", [] { return Encoded(Pattern(), "jpeg"); }, true},
        {"JPEG, progressive", [] { return Encoded(Pattern(), "jpeg", true); }, true},
        {"ICO", [] { return Encoded(Pattern(256, 37), "ico"); }, false},
        {"PPM", [] { return Encoded(Pattern(), "ppm"); }, false},
        {"XPM", [] { return Encoded(Pattern(), "xpm"); }, false},
        {"XBM", [] { return Encoded(Pattern().convertToFormat(QImage::Format_Mono), "xbm"); },
         true},
    };
    QtFiles files;
    for (const Kind& k : kinds) {
        QTemporaryDir dir;
        const QByteArray whole = k.whole();
        const std::string path = Write(dir, whole);
        const std::optional<Surface> loaded = files.LoadPicture(path);
        ASSERT_TRUE(loaded) << k.name;
        EXPECT_EQ(files.PictureRefusal(path), "") << k.name;
        // Half of it, and all of it but its last tenth.
        for (qsizetype kept : {whole.size() / 2, whole.size() * 9 / 10}) {
            const std::string cut = Write(dir, whole.left(kept));
            EXPECT_FALSE(files.LoadPicture(cut)) << k.name << ", " << kept << " bytes";
            if (k.saysCutShort) {
                EXPECT_EQ(files.PictureRefusal(cut), kCutShort) << k.name << ", " << kept;
            }
        }
    }
}

TEST(ThemePictures, AHeaderPromisingFourThousandPixelsAHundredBytesLongIsCutShort) {
    QTemporaryDir dir;
    const std::string path =
        Write(dir, BmpHeader(4096, 4096, false, 4096 * 4096) + QByteArray(100, '\x7F'));
    QtFiles files;
    EXPECT_FALSE(files.LoadPicture(path));
    EXPECT_EQ(files.PictureRefusal(path), kCutShort);
    EXPECT_EQ(files.PictureSize(path), (std::pair{4096, 4096}));
}

TEST(ThemePictures, AJpegOfTwentyThousandScansIsRefusedUndecodedAndOneOfAFewIsRead) {
    QtFiles files;
    QTemporaryDir dir;
    const QImage big = Pattern(4096, 4096);
    const std::string many = Write(dir, JpegWithEmptyScans(big, 20000));
    EXPECT_FALSE(files.LoadPicture(many));
    EXPECT_NE(files.PictureRefusal(many).find("more than 100 scans"), std::string::npos)
        << files.PictureRefusal(many);
    QTemporaryDir other;
    const std::string few = Write(other, JpegWithEmptyScans(Pattern(), 20));
    EXPECT_TRUE(files.LoadPicture(few));
}

TEST(ThemePictures, AFileLongerThanAnyPictureIsRefusedUnread) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Theme.Thm");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Encoded(Pattern(), "png"));
        ASSERT_TRUE(f.resize(100LL << 30));  // sparse: 100 GB
    }
    QtFiles files;
    const std::string p = QFile::encodeName(path).toStdString();
    EXPECT_FALSE(files.LoadPicture(p));
    EXPECT_EQ(files.PictureRefusal(p),
              "it is 107374182400 bytes long, and a theme picture is at most " +
                  std::to_string(kMostPictureBytes) + " bytes");
}

TEST(ThemePictures, OnlyKindsWhoseDecodingIsBoundedAreThemes) {
    EXPECT_EQ(PictureDataProblem("whatever", "png"), "");
    EXPECT_EQ(PictureDataProblem("<svg/>", "svg"),
              "it is a picture of the kind SVG, and a theme is a PNG, BMP, GIF, JPEG, ICO, PBM, "
              "PGM, PPM, XBM or XPM picture");
    EXPECT_EQ(PictureDataProblem("not a picture", ""), "") << "the reader says it is none";
}

}  // namespace
}  // namespace tumblor::qt
