// Bitmap text: upper-casing, cells skipped for characters outside the font, the two drawing
// modes, the half-to-even rounding of positions and the play-time format.
#include <gtest/gtest.h>

#include "spine/BitmapText.h"
#include "tests/engine/FontPattern.h"

namespace tumblor {
namespace {

using namespace testing;

// The text tests draw strings through the harness canvas onto a small one-colour surface, then
// compare its pixels with glyphs of a test font placed in ItemsDC. A pixel still in the paper
// colour counts as not drawn, which is how skipped cells and gap columns are told from painted
// ones. The last two tests need no drawing: they check the rounding and play-time functions by
// value.
constexpr std::uint32_t kPaper = 0x336699;

struct TextRig {
    Harness h;
    Surface paper{80, 12, kPaper};
    // The sheet is replaced before the font goes in; the other order would wipe the font out.
    TextRig() {
        h.seam().ItemsDC = Surface(474, 337);
        InstallFont(h.seam().ItemsDC);
    }
    void Draw(const std::string& text, int colour = 0, int transparent = 0) {
        h.seam().canvas.DrawBitmapText(2, 3, text, static_cast<tumblor::Ink>(colour), paper,
                                       static_cast<Backing>(transparent));
    }
    // Text starts at column 2 and each cell is 7 wide, so cell 1 covers columns 9 to 15. All
    // twelve rows are checked, which also catches ink above or below the seven text rows.
    bool CellUntouched(int cell) const {
        for (int y = 0; y < 12; ++y)
            for (int x = 2 + 7 * cell; x < 2 + 7 * cell + 7; ++x)
                if (paper.At(x, y) != kPaper) return false;
        return true;
    }
};

TEST(BitmapText, LowerCaseAndDigitsDrawAsCapitals) {
    TextRig r;
    r.Draw("abc:9");
    EXPECT_TRUE(ShowsText(r.paper, 2, 3, "ABC:9", 0));
    EXPECT_TRUE(r.CellUntouched(5));
}

struct UpperCase {
    const char* text;      // UTF-8
    std::u32string cells;  // what the cells show; '?' marks a skipped cell
};

TEST(BitmapText, UpperCasesByTheFullRulesOneCellPerCharacter) {
    // A hex escape takes in every hex digit that follows, so "\xC3\xA9a" would read the letter as
    // part of the escape. Splitting the literal ends the escape first.
    const UpperCase cases[] = {
        {"\xC3\xA5", U"\u00C5"},  // å draws Å
        {"\xC3\xA4", U"\u00C4"},  // ä draws Ä
        {"\xC3\xB6", U"\u00D6"},  // ö draws Ö
        {"\xC3\x85\xC3\x84\xC3\x96", U"\u00C5\u00C4\u00D6"},
        {"\xC3\xA9"
         "a",
         U"?A"},  // é is not in the font: its cell stays empty
        {"stra\xC3\x9F"
         "e",
         U"STRASSE"},          // ß becomes SS, two cells
        {"\xC4\xB1x", U"IX"},  // dotless i
        {"\xC5\xBF"
         "o",
         U"SO"},  // long s
        {"\xEF\xAC\x81"
         "n",
         U"FIN"},  // the fi ligature
        {"\xFF"
         "a",
         U"?A"},  // a stray byte is one character
        {"\xC3"
         "a",
         U"?A"},  // so is a sequence cut short
    };
    for (const UpperCase& c : cases) {
        TextRig r;
        r.Draw(c.text);
        for (size_t i = 0; i < c.cells.size(); ++i) {
            if (c.cells[i] == U'?')
                EXPECT_TRUE(r.CellUntouched(static_cast<int>(i))) << c.text << " cell " << i;
            else
                EXPECT_TRUE(
                    ShowsGlyph(r.paper, 2 + 7 * static_cast<int>(i), 3, GlyphOf(c.cells[i]), 0))
                    << c.text << " cell " << i;
        }
        // The cell after the last must be bare: STRASSE fills cells 0 to 6, so cell 7 shows that
        // nothing more was drawn.
        EXPECT_TRUE(r.CellUntouched(static_cast<int>(c.cells.size()))) << c.text;
        // The count must follow the upper-cased text, not the input: the six characters with ß
        // take seven cells.
        EXPECT_EQ(TextCells(c.text), static_cast<int>(c.cells.size())) << c.text;
    }
}

TEST(BitmapText, CharacterOutsideTheFontKeepsItsCell) {
    TextRig r;
    r.Draw("A-B");
    EXPECT_TRUE(ShowsGlyph(r.paper, 2, 3, GlyphOf(U'A'), 0));
    EXPECT_TRUE(r.CellUntouched(1));
    EXPECT_TRUE(ShowsGlyph(r.paper, 16, 3, GlyphOf(U'B'), 0));
}

TEST(BitmapText, ColourOneDrawsTheYellowRow) {
    TextRig r;
    r.Draw("Z0", 1);
    EXPECT_TRUE(ShowsText(r.paper, 2, 3, "Z0", 1));
}

TEST(BitmapText, OpaqueTextPaintsWholeCellsAndKeepsTheGapColumn) {
    TextRig r;
    r.Draw("A B");
    EXPECT_TRUE(ShowsText(r.paper, 2, 3, "A B", 0));
    // The glyph rows are 3 to 9. Column 8 is 2 + 6 and column 15 is 9 + 6, the last columns of
    // cells 0 and 1.
    for (int y = 3; y < 10; ++y) {
        EXPECT_EQ(r.paper.At(8, y), kPaper);  // the seventh column of each cell is not drawn
        EXPECT_EQ(r.paper.At(15, y), kPaper);
    }
}

TEST(BitmapText, TransparentTextShowsThePaperBetweenStrokesAndASpaceAsABlackCell) {
    TextRig r;
    r.Draw("A B", 1, 1);
    for (int cell : {0, 2}) {
        const int g = GlyphOf(cell == 0 ? U'A' : U'B');
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(r.paper.At(2 + 7 * cell + x, 3 + y), Lit(g, x, y) ? kYellow : kPaper);
    }
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(r.paper.At(9 + x, 3 + y), 0u);
}

TEST(BitmapText, EmptyTextDrawsNothing) {
    TextRig r;
    const Surface before = r.paper;
    r.Draw("");
    r.Draw("", 1, 1);
    EXPECT_EQ(r.paper, before);
}

TEST(BitmapText, PositionsRoundHalvesToTheEvenNeighbour) {
    // 131.5 goes up to 132 but 124.5 goes down to 124, as both results are even; adding a half and
    // truncating would give 125.
    const std::pair<double, int> cases[] = {{131.5, 132}, {124.5, 124}, {91.5, 92},
                                            {88.0, 88},   {2.4, 2},     {2.6, 3},
                                            {-0.5, 0},    {-1.5, -2},   {-2.6, -3}};
    for (auto [in, out] : cases) EXPECT_EQ(RoundHalfEven(in), out) << in;
}

TEST(BitmapText, PlayTimeIsHoursMinutesSecondsWrappingAtADay) {
    // Part seconds are cut off and the sign is dropped. The largest value is 2,147,483 whole
    // seconds; less 24 days of 86,400 that leaves 73,883, which is 20:31:23.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "00:00:00"},
        {999, "00:00:00"},
        {3'909'000, "01:05:09"},
        {86'399'999, "23:59:59"},
        {86'400'000, "00:00:00"},
        {-61'000, "00:01:01"},
        {2'147'483'647, "20:31:23"},
    };
    for (auto [ms, text] : cases) EXPECT_EQ(FormatElapsed(ms), text) << ms;
}

}  // namespace
}  // namespace tumblor
