// The built-in machine artwork and sprite sheet hold to the layout the game copies from:
// every image in its rectangle, masks that cut exactly the coin, and a machine picture whose
// start-up look is made of the very sheet images that later replace it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/art/BuiltinArt.h"

namespace {

using tumblor::art::Picture;

// Checks the sprite sheet and the machine picture pixel by pixel against rectangles given as x, y,
// width and height. The numbers are written out here instead of being taken from base/Map.h, so an
// image that moves needs its rectangles changed here as well. Both pictures are built once and
// shared by the tests, which only read them and so can run in any order. Small helpers test a
// block for black or count the pixels in which two blocks differ; the tests feed them from tables
// whose names appear in the failure messages.
struct Rect {
    int x, y, w, h;
};

// Pixels are stored row after row: (10, 2) in a picture 320 wide is element 2 * 320 + 10 = 650.
// There is no bounds check, so callers must keep their rectangles inside the picture.
std::uint32_t At(const Picture& p, int x, int y) {
    return p.pixels[static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)];
}

// Black means the whole 32-bit value is 0, top byte included. One other pixel ends the search with
// false.
bool AllBlack(const Picture& p, Rect r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (At(p, x, y) != 0) return false;
    return true;
}

// Number of pixels where the w x h block of a at (ax, ay) differs from b at (bx, by).
int Differences(const Picture& a, int ax, int ay, const Picture& b, int bx, int by, int w, int h) {
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (At(a, ax + x, ay + y) != At(b, bx + x, by + y)) ++n;
    return n;
}

// The static local is built on the first call and lives until the program ends, so the reference
// stays valid and the art is drawn only once for all tests.
const Picture& Machine() {
    static const Picture p = tumblor::art::MachineArt();
    return p;
}
const Picture& Sheet() {
    static const Picture p = tumblor::art::SpriteSheet();
    return p;
}

TEST(ArtLayout, PicturesHaveTheirSizesAndPlainPixels) {
    ASSERT_EQ(Machine().width, 320);
    ASSERT_EQ(Machine().height, 256);
    ASSERT_EQ(Sheet().width, 474);
    ASSERT_EQ(Sheet().height, 337);
    // The other tests compare whole 32-bit values, with 0 for black and 0x00ffffff for white in
    // the masks. A stray top byte would upset those comparisons without any visible difference in
    // colour.
    for (const Picture* p : {&Machine(), &Sheet()})
        for (int i = 0; i < p->width * p->height; ++i)
            ASSERT_EQ(p->pixels[i] & 0xff000000u, 0u) << "pixel " << i << " has a top byte";
}

struct NamedRect {
    const char* name;
    Rect r;
};

// Lists the sheet rectangles that must contain artwork. Names are string literals or static arrays
// of them, so the pointers in the returned vector stay valid.
std::vector<NamedRect> ArtworkImages() {
    std::vector<NamedRect> v;
    static const char* lever[] = {"lever 0", "lever 1", "lever 2", "lever 3", "lever 4", "lever 5"};
    // Frames are 23 wide but 24 apart, which leaves one unchecked column between neighbours: lever
    // 5 covers x 120 to 142.
    for (int i = 0; i < 6; ++i) v.push_back({lever[i], {24 * i, 0, 23, 93}});
    static const char* wheel[] = {"lamp wheel 20", "lamp wheel 30", "lamp wheel 40",
                                  "lamp wheel 50"};
    // The four prize wheels stand side by side at x 144, 197, 250 and 303; the all-lit wheel
    // follows at 356 and the dark one at 409.
    for (int k = 0; k < 4; ++k) v.push_back({wheel[k], {144 + 53 * k, 0, 53, 53}});
    v.push_back({"lamp wheel all lit", {356, 0, 53, 53}});
    v.push_back({"lamp wheel all dark", {409, 0, 53, 53}});
    for (int k = 0; k < 3; ++k) v.push_back({"winner banner", {144, 53 + 14 * k, 145, 14}});
    // Three lamps across, two looks down. The upper row, y 53, and the lower, y 73, are compared
    // with each other further below, where the lower one counts as dark.
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 2; ++j)
            v.push_back({"big-win lamp", {289 + 29 * k, 53 + 20 * j, 29, 20}});
    v.push_back({"door button pressed", {376, 53, 17, 17}});
    v.push_back({"coins button pressed", {393, 53, 17, 17}});
    for (int k = 0; k < 3; ++k) v.push_back({"coin slot frame", {410 + 16 * k, 53, 16, 15}});
    v.push_back({"coin slot at rest", {458, 53, 16, 15}});
    // Thirteen cells of 16 fill x 0 to 207, so the siren frames start at 208; their eight cells of
    // 26 end just before the siren's off image at 416.
    for (int f = 0; f < 13; ++f) v.push_back({"payout coin frame", {16 * f, 95, 16, 25}});
    for (int f = 0; f < 8; ++f) v.push_back({"siren frame", {208 + 26 * f, 95, 26, 20}});
    v.push_back({"siren off", {416, 95, 26, 20}});
    v.push_back({"empty wheel window", {274, 120, 137, 98}});
    for (int s = 0; s < 3; ++s) v.push_back({"hold button", {274 + 21 * s, 218, 21, 11}});
    v.push_back({"slot bar lit", {337, 218, 31, 3}});
    v.push_back({"slot bar dark", {368, 218, 31, 3}});
    v.push_back({"single coin", {274, 238, 16, 15}});
    v.push_back({"single coin mask", {290, 238, 16, 15}});
    v.push_back({"five coins", {306, 238, 28, 15}});
    v.push_back({"five coins mask", {334, 238, 28, 15}});
    v.push_back({"thermometer empty", {274, 253, 9, 40}});
    v.push_back({"credit lamp lit", {274, 293, 4, 3}});
    v.push_back({"credit lamp dark", {278, 293, 4, 3}});
    for (int c = 0; c < 3; ++c) v.push_back({"thermometer cell", {274, 296 + 2 * c, 7, 2}});
    v.push_back({"best-hold mark, left", {411, 120, 5, 7}});
    v.push_back({"best-hold mark, right", {416, 120, 5, 7}});
    v.push_back({"bare deck under a best-hold mark", {421, 120, 5, 7}});
    return v;
}

// One pixel that is not black is enough to pass, so this catches an image left undrawn, not one
// drawn wrongly. Even the images named dark need some colour.
TEST(ArtLayout, EverySheetImageIsDrawnInItsRectangle) {
    for (const NamedRect& e : ArtworkImages())
        EXPECT_FALSE(AllBlack(Sheet(), e.r))
            << e.name << " at (" << e.r.x << ", " << e.r.y << ") is left black";
}

TEST(ArtLayout, ScratchAreasStayBlack) {
    EXPECT_TRUE(AllBlack(Sheet(), {362, 289, 28, 15}));
    EXPECT_TRUE(AllBlack(Sheet(), {274, 309, 131, 7}));
}

// Where the picture is 0 the mask must be white, and where the picture has any colour the mask
// must be 0. Coin artwork therefore cannot use pure black inside its outline: such a pixel would
// count as background.
TEST(ArtLayout, CoinMasksAreTheExactInverseOfTheirPictures) {
    struct Pair {
        const char* name;
        Rect picture;
        int maskX;
    };
    // Only the mask's x is given, because it shares the picture's y and size and stands directly
    // to its right: 274 + 16 = 290 and 306 + 28 = 334.
    for (const Pair& c : {Pair{"single coin", {274, 238, 16, 15}, 290},
                          Pair{"five coins", {306, 238, 28, 15}, 334}}) {
        int inside = 0;
        for (int y = 0; y < c.picture.h; ++y)
            for (int x = 0; x < c.picture.w; ++x) {
                const std::uint32_t pic = At(Sheet(), c.picture.x + x, c.picture.y + y);
                const std::uint32_t mask = At(Sheet(), c.maskX + x, c.picture.y + y);
                ASSERT_EQ(mask, pic == 0 ? 0x00ffffffu : 0u)
                    << c.name << " mask wrong at (" << x << ", " << y << ")";
                if (pic != 0) ++inside;
            }
        // A coin with a black background around it, not a filled block.
        EXPECT_GT(inside, c.picture.w * c.picture.h / 2) << c.name;
        // Top left and bottom right must be background. Together with the count above, at least
        // 121 of 240 pixels for the single coin, this asks for a shape that is large but does not
        // fill its cell.
        EXPECT_EQ(At(Sheet(), c.picture.x, c.picture.y), 0u) << c.name << " corner";
        EXPECT_EQ(At(Sheet(), c.picture.x + c.picture.w - 1, c.picture.y + c.picture.h - 1), 0u)
            << c.name << " corner";
    }
}

// Each start-up look on the machine is exactly the sheet image that the game draws there.
TEST(ArtLayout, MachineStartUpLookIsMadeOfTheSheetImages) {
    // Each place is the top left corner on the machine; the width and height come from the sheet
    // rectangle, so one image can be checked at several places.
    struct Placement {
        const char* name;
        Rect sheet;
        std::vector<std::pair<int, int>> places;
    };
    std::vector<std::pair<int, int>> credits;
    // Ten lamps run from right to left, 6 pixels apart: x 214 for the first and 214 - 54 = 160 for
    // the last.
    for (int n = 0; n < 10; ++n) credits.push_back({214 - 6 * n, 67});
    const std::vector<Placement> table{
        {"empty wheel window", {274, 120, 137, 98}, {{83, 71}}},
        {"lever at rest", {0, 0, 23, 93}, {{262, 36}}},
        {"lamp wheel dark", {409, 0, 53, 53}, {{201, 7}}},
        {"winner banner at rest", {144, 53, 145, 14}, {{80, 199}}},
        {"big-win lamp 50 dark", {289, 73, 29, 20}, {{52, 73}}},
        {"big-win lamp 75 dark", {318, 73, 29, 20}, {{52, 110}}},
        {"big-win lamp 100 dark", {347, 73, 29, 20}, {{52, 147}}},
        {"coin slot at rest", {458, 53, 16, 15}, {{229, 77}}},
        {"siren off", {416, 95, 26, 20}, {{16, 23}}},
        {"hold button locked", {316, 218, 21, 11}, {{97, 180}, {141, 180}, {185, 180}}},
        {"slot bar dark", {368, 218, 31, 3}, {{221, 67}}},
        {"credit lamp dark", {278, 293, 4, 3}, credits},
        {"thermometer empty", {274, 253, 9, 40}, {{175, 13}}},
        {"empty payout tray", {192, 95, 16, 25}, {{137, 221}, {153, 221}}},
        {"dark counter digit", {324, 229, 5, 9}, {{225, 158}, {231, 158}, {237, 158}, {243, 158}}},
        {"bare deck under the best-hold marks",
         {421, 120, 5, 7},
         {{90, 182}, {121, 182}, {134, 182}, {165, 182}, {178, 182}, {209, 182}}},
    };
    // A count of 0 asks for identical pixels, because a resting image drawn back over its place
    // must leave no trace. EXPECT lets the loop go on, so one run reports each misplaced image.
    for (const Placement& e : table)
        for (auto [x, y] : e.places)
            EXPECT_EQ(
                Differences(Sheet(), e.sheet.x, e.sheet.y, Machine(), x, y, e.sheet.w, e.sheet.h),
                0)
                << e.name << " at (" << x << ", " << y << ")";
}

// The spin slides the whole window between the wheels down a row at a time and the coin
// cells of the tray land anywhere from x 135: both must be alike along the way.
TEST(ArtLayout, WheelColumnsAreBlackAndTheDividersAlikeFromTopToBottom) {
    // The columns begin 10 right and 4 down inside the window image, at sheet x 284, 328 and 372,
    // and are 29 wide and 90 high.
    for (int w = 0; w < 3; ++w)
        EXPECT_TRUE(AllBlack(Sheet(), {274 + 10 + 44 * w, 120 + 4, 29, 90})) << "wheel " << w;
    // The window stands at (83, 71) on the machine, so the first column starts at x 93, the last
    // ends at 181 + 28 = 209, and the rows are 75 to 164. Row 75 serves as the pattern for those
    // below it. In a free spin one copy shifts the gaps along with the wheels, and a divider that
    // varied from row to row would smear.
    for (int x = 93; x <= 209; ++x)
        for (int y = 76; y <= 164; ++y)
            ASSERT_EQ(At(Machine(), x, y), At(Machine(), x, 75)) << "column " << x << " row " << y;
}

TEST(ArtLayout, PayoutTrayIsAlikeAlongItsLength) {
    // Rows 221 to 245 are the height of one 25-pixel payout cell. Each row may have its own
    // colour, but must keep it from x 135 to 171.
    for (int y = 221; y < 246; ++y)
        for (int x = 135; x <= 171; ++x)
            ASSERT_EQ(At(Machine(), x, y), At(Machine(), 135, y)) << "x " << x << " y " << y;
}

TEST(ArtLayout, PayLabelCellsAreLeftBlackForTheTheme) {
    // Two columns at x 55 and 110 hold six cells each, 8 rows apart and 7 high; the single row
    // between cells is not checked.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(AllBlack(Machine(), {55 + 55 * c, 10 + 8 * i, 33, 7}))
                << "label cell " << c << ", " << i;
}

// An animation is visible only if each of its frames differs from the look it starts from.
TEST(ArtLayout, LitAndAnimatedImagesDifferFromTheRestingLook) {
    // The other images are given by corner only, since they are compared at the size of the
    // resting one.
    struct Case {
        const char* name;
        Rect rest;
        std::vector<std::pair<int, int>> others;
    };
    // The payout row sets frames 0 to 10 against the empty tray, which is frame 12 at x 192. Frame
    // 11, at x 176, is not held to differ from it.
    const std::vector<Case> table{
        {"lever", {0, 0, 23, 93}, {{24, 0}, {48, 0}, {72, 0}, {96, 0}, {120, 0}}},
        {"lamp wheel", {409, 0, 53, 53}, {{144, 0}, {197, 0}, {250, 0}, {303, 0}, {356, 0}}},
        {"banner", {144, 53, 145, 14}, {{144, 67}, {144, 81}}},
        {"big-win 50", {289, 73, 29, 20}, {{289, 53}}},
        {"big-win 75", {318, 73, 29, 20}, {{318, 53}}},
        {"big-win 100", {347, 73, 29, 20}, {{347, 53}}},
        {"coin slot", {458, 53, 16, 15}, {{410, 53}, {426, 53}, {442, 53}}},
        {"payout",
         {192, 95, 16, 25},
         {{0, 95},
          {16, 95},
          {32, 95},
          {48, 95},
          {64, 95},
          {80, 95},
          {96, 95},
          {112, 95},
          {128, 95},
          {144, 95},
          {160, 95}}},
        {"siren",
         {416, 95, 26, 20},
         {{208, 95}, {234, 95}, {260, 95}, {286, 95}, {312, 95}, {338, 95}, {364, 95}, {390, 95}}},
        {"hold button", {316, 218, 21, 11}, {{274, 218}, {295, 218}}},
        {"slot bar", {368, 218, 31, 3}, {{337, 218}}},
        {"credit lamp", {278, 293, 4, 3}, {{274, 293}}},
        {"best-hold mark", {421, 120, 5, 7}, {{411, 120}, {416, 120}}},
    };
    // A single differing pixel passes, so this proves that a change exists, not that it is easy to
    // see.
    for (const Case& c : table)
        for (auto [x, y] : c.others)
            EXPECT_GT(Differences(Sheet(), c.rest.x, c.rest.y, Sheet(), x, y, c.rest.w, c.rest.h),
                      0)
                << c.name << " image at (" << x << ", " << y << ") looks like the resting one";
    // Consecutive frames of the falling coin and the siren differ from each other too.
    for (int f = 0; f < 11; ++f)
        EXPECT_GT(Differences(Sheet(), 16 * f, 95, Sheet(), 16 * (f + 1), 95, 16, 25), 0) << f;
    // The remainder closes the circle: frame 7 is compared with frame 0, because (7 + 1) % 8 is 0.
    // The falling coin above has no such wrap and stops at the pair 10 and 11.
    for (int f = 0; f < 8; ++f)
        EXPECT_GT(
            Differences(Sheet(), 208 + 26 * f, 95, Sheet(), 208 + 26 * ((f + 1) % 8), 95, 26, 20),
            0)
            << f;
}

}  // namespace
