// The theme pictures beside the program: enough of them, readable, laid out in 15 symbol
// cells and 12 pay labels, and the built-in classic theme the same as its file.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cstdint>

#include "assets/themes/BuiltinTheme.h"
#include "assets/themes/SymbolNames.h"

namespace {

// These tests hold the theme files to a fixed grid: a row of 15 symbol cells, 29 by 30 pixels
// each, along the top, and a row of 12 labels, 33 by 7, right under it. The symbols need 435
// pixels of width and the labels 396, so checking the symbol row covers both. Most tests loop over
// the listed files and would pass on an empty folder; the test of the theme count rules that out.
// The last two compare the picture compiled into the program with Classic.Thm and check its pixel
// format.
constexpr int kCellW = 29, kCellH = 30, kSymbols = 15;
constexpr int kLabelW = 33, kLabelH = 7, kLabels = 12;

QString GfxDir() {
    return QStringLiteral(TUMBLOR_TEST_GFX_DIR);
}

// Theme names in the order the Theme menu lists them (sorted, letter case ignored).
QStringList ThemeFiles() {
    QDir dir(GfxDir());
    QStringList names = dir.entryList({"*.Thm"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QImage Load(const QString& file) {
    // One common format lets pictures stored in different ways be compared by colour alone. An
    // unreadable file stays a null image, which callers have to check for.
    return QImage(GfxDir() + "/" + file).convertToFormat(QImage::Format_RGB32);
}

bool AllBlack(const QImage& img, QRect r) {
    // QRect's bottom and right are the last pixels inside it, hence the <=: the first cell runs
    // from x 0 to 28.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFFu) != 0) return false;
    return true;
}

QImage Cut(const QImage& img, QRect r) {
    return img.copy(r);
}

TEST(ThemeFiles, AtLeastFourThemesAndAtMostTheMenuHolds) {
    const QStringList files = ThemeFiles();
    EXPECT_GE(files.size(), 4) << files.join(", ").toStdString();
    EXPECT_LE(files.size(), 10);
}

TEST(ThemeFiles, ClassicThemeComesFirstInTheMenu) {
    const QStringList files = ThemeFiles();
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(files.front().toStdString(), "Classic.Thm");
}

TEST(ThemeFiles, EachLoadsAsAPictureBigEnoughForTheLayout) {
    for (const QString& f : ThemeFiles()) {
        SCOPED_TRACE(f.toStdString());
        const QImage img = Load(f);
        ASSERT_FALSE(img.isNull());
        EXPECT_GE(img.width(), kCellW * kSymbols);
        EXPECT_GE(img.height(), kCellH + kLabelH);
    }
}

TEST(ThemeFiles, EverySymbolCellAndLabelIsDrawnAndTellsItselfApart) {
    for (const QString& f : ThemeFiles()) {
        SCOPED_TRACE(f.toStdString());
        const QImage img = Load(f);
        // Cells cut from beyond the edge would be filled in by Qt rather than refused, so a
        // picture that is too small must stop the test here.
        ASSERT_GE(img.width(), kCellW * kSymbols);
        ASSERT_GE(img.height(), kCellH + kLabelH);
        for (int s = 0; s < kSymbols; ++s) {
            const QRect cell(kCellW * s, 0, kCellW, kCellH);
            EXPECT_FALSE(AllBlack(img, cell)) << "symbol " << s;
            for (int t = 0; t < s; ++t)
                EXPECT_NE(Cut(img, cell), Cut(img, QRect(kCellW * t, 0, kCellW, kCellH)))
                    << "symbols " << t << " and " << s << " look the same";
        }
        for (int k = 0; k < kLabels; ++k) {
            // Labels start below the symbol cells, at y 30; the last one covers x 363 to 395.
            const QRect label(kLabelW * k, kCellH, kLabelW, kLabelH);
            EXPECT_FALSE(AllBlack(img, label)) << "label " << k;
            for (int j = 0; j < k; ++j)
                EXPECT_NE(Cut(img, label), Cut(img, QRect(kLabelW * j, kCellH, kLabelW, kLabelH)))
                    << "labels " << j << " and " << k << " look the same";
        }
    }
}

TEST(ThemeFiles, EveryThemeThatComesWithTheGameNamesItsFifteenSymbolsApart) {
    for (const QString& file : ThemeFiles()) {
        // Drops the four characters of ".Thm", so "Classic.Thm" is looked up as "Classic".
        const std::string theme = file.chopped(4).toStdString();
        SCOPED_TRACE(theme);
        const auto* names = tumblor::themes::SymbolNamesOf(theme);
        ASSERT_NE(names, nullptr);
        for (size_t k = 0; k < names->size(); ++k) {
            EXPECT_FALSE((*names)[k].empty());
            for (size_t j = 0; j < k; ++j) EXPECT_NE((*names)[k], (*names)[j]);
        }
    }
}

TEST(ThemeFiles, ThemesDifferFromEachOther) {
    const QStringList files = ThemeFiles();
    for (int i = 0; i < files.size(); ++i)
        for (int j = 0; j < i; ++j)
            EXPECT_NE(Load(files[i]), Load(files[j]))
                << files[i].toStdString() << " = " << files[j].toStdString();
}

TEST(BuiltinTheme, EqualsTheClassicThemeFile) {
    const tumblor::art::Picture pic = tumblor::art::ClassicTheme();
    const QImage img = Load("Classic.Thm");
    ASSERT_FALSE(img.isNull());
    ASSERT_NE(pic.pixels, nullptr);
    ASSERT_EQ(pic.width, img.width());
    ASSERT_EQ(pic.height, img.height());
    // Counting the differences gives one failure with a total instead of a message for each pixel.
    int wrong = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // The built-in pixels lie row after row with no padding. The mask takes off the opaque
            // alpha byte that Qt returns, since the built-in values keep theirs at zero.
            const std::uint32_t px = pic.pixels[y * pic.width + x];
            if (px != (img.pixel(x, y) & 0xFFFFFFu)) ++wrong;
        }
    EXPECT_EQ(wrong, 0) << "pixels differing from Classic.Thm";
}

TEST(BuiltinTheme, PixelsKeepTheTopByteClear) {
    const tumblor::art::Picture pic = tumblor::art::ClassicTheme();
    ASSERT_GE(pic.width, kCellW * kSymbols);
    ASSERT_GE(pic.height, kCellH + kLabelH);
    const auto* end = pic.pixels + pic.width * pic.height;
    EXPECT_TRUE(std::all_of(pic.pixels, end, [](std::uint32_t px) { return (px >> 24) == 0; }));
}

}  // namespace
