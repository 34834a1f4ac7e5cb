// The icons, pointers and About pictures are built in at the resource paths the window
// layer asks for, at their sizes, with transparent surroundings where they float.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace {

// Two tests load pictures through Qt's resource system, so a file left out of the build shows up
// as a null image. The first walks a table of paths, sizes and a flag for a see-through corner.
// The second looks at the middle of the two coin pointers, which a wholly transparent picture
// would fail.
struct Expected {
    const char* path;
    int width;
    int height;
    bool transparentCorner;
};

TEST(IconResources, EveryPictureIsBuiltInAtItsSize) {
    const Expected table[] = {
        {":/icons/tumblor-16.png", 16, 16, true},
        {":/icons/tumblor-32.png", 32, 32, true},
        {":/icons/tumblor-48.png", 48, 48, true},
        {":/icons/tumblor-64.png", 64, 64, true},
        {":/icons/tumblor-128.png", 128, 128, true},
        {":/icons/tumblor-256.png", 256, 256, true},
        {":/icons/config.png", 32, 32, true},
        {":/icons/manual.png", 32, 32, true},
        {":/icons/about.png", 32, 32, true},
        {":/cursors/coin1.png", 32, 32, true},
        {":/cursors/coin5.png", 32, 32, true},
        {":/cursors/hand.png", 32, 32, false},
        {":/about/face.png", 32, 32, false},
        {":/about/web.png", 29, 26, false},
        {":/about/mail.png", 27, 24, false},
        // The About window's pictures painted again for the window at the machine's scale.
        {":/about/face@2x.png", 64, 64, false},
        {":/about/web@3x.png", 87, 78, false},
        {":/about/mail@5x.png", 135, 120, false},
        {":/about/face@8x.png", 256, 256, false},
        {":/about/web@8x.png", 232, 208, false},
        {":/about/mail@8x.png", 216, 192, false},
    };
    for (const Expected& e : table) {
        const QImage img(QString::fromLatin1(e.path));
        ASSERT_FALSE(img.isNull()) << e.path << " is missing";
        EXPECT_EQ(img.width(), e.width) << e.path;
        EXPECT_EQ(img.height(), e.height) << e.path;
        if (e.transparentCorner) {
            EXPECT_TRUE(img.hasAlphaChannel()) << e.path;
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << e.path;
        }
    }
}

TEST(IconResources, CoinPointersShowCoinsInTheMiddle) {
    for (const char* path : {":/cursors/coin1.png", ":/cursors/coin5.png"}) {
        const QImage img(QString::fromLatin1(path));
        ASSERT_FALSE(img.isNull()) << path;
        // In a 32 by 32 picture, pixel (16, 16) touches the exact centre, and 255 means fully
        // opaque.
        EXPECT_EQ(qAlpha(img.pixel(16, 16)), 255) << path;
    }
}

}  // namespace
