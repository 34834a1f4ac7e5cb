// Files the player edited: comments, blank lines, sections and keys of their own, other line
// endings, junk. Every line the game does not own comes out byte for byte; the game's own keys
// are replaced where they stand.
#include <gtest/gtest.h>

#include <array>

#include "platform/ini/IniDocument.h"

namespace tumblor::ini {
namespace {

using namespace std::string_literals;

// Runs a table of edits through IniDocument. A case builds a document from one text, applies its
// Set calls in order and compares Text() with the whole expected text, so a moved blank line or a
// changed line end fails as surely as a wrong value. The result is then parsed again and read with
// Get, which ties what the writer puts down to what the reader makes of it. A separate test looks
// at reading alone, on a text with repeated keys, a split section and junk.
struct Edit {
    const char* name;
    // A std::string so that a case can carry NUL bytes through the s suffix, as the junk case
    // does; the texts in sets are C strings and end at their first NUL.
    std::string before;
    // Applied in this order, which need not be the file's: Speed, Sound, Zoom, Alpha come out
    // among Name and ThmNr as Alpha, Name, Sound, Speed, ThmNr, Zoom.
    std::vector<std::array<const char*, 3>> sets;  // section, key, text
    std::string after;
};

// googletest finds this by the type of its argument and names the case in a failure; otherwise it
// would dump the bytes of the struct.
void PrintTo(const Edit& e, std::ostream* os) {
    *os << e.name;
}

class EditedFile : public ::testing::TestWithParam<Edit> {};

TEST_P(EditedFile, KeepsWhatIsNotTheGamesAndReplacesWhatIs) {
    const Edit& e = GetParam();
    IniDocument doc(e.before);
    EXPECT_EQ(doc.Text(), e.before) << "nothing set: the same bytes";
    for (const auto& [section, key, text] : e.sets) doc.Set(section, key, text);
    EXPECT_EQ(doc.Text(), e.after);
    // What was set reads back from the new file.
    const IniDocument next(doc.Text());
    // This needs a case to set a key once at most: a key set twice with two texts would fail here
    // on the earlier one.
    for (const auto& [section, key, text] : e.sets) EXPECT_EQ(next.Get(section, key), text) << key;
}

// The lambda at the end makes the case name part of the test name, so names must be unique and
// hold only letters, digits and underscores. In CopiesOfAKeyGoAndTheLastOneCounts, Name stands in
// both parts of [GameCfg]: the first line goes, the second becomes Name=New, and the Name under
// [Mine] is untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditedFile,
    ::testing::Values(
        Edit{"CommentsBlankLinesAndForeignSectionsStay",
             "; my notes about the game\n[PrgInfo]\nVersion=5.0\n\n[Zeta]\nb=2\na=1\n\n"
             "[GameCfg]\n# the name\nName=\"a, b\"\nSpeed=120   \nExtra=keep me\n",
             {{"PrgInfo", "Version", "5.1"},
              {"GameCfg", "Name", "a, b"},
              {"GameCfg", "Speed", "50"}},
             "; my notes about the game\n[PrgInfo]\nVersion=5.1\n\n[Zeta]\nb=2\na=1\n\n"
             "[GameCfg]\n# the name\nName=\"a, b\"\nSpeed=50\nExtra=keep me\n"},
        Edit{"NewKeysGoInSortedPlaceInTheirSection",
             "[GameCfg]\nName=Ann\nThmNr=4\n; end of the game's part\n\n[Mine]\nx=1\n",
             {{"GameCfg", "Speed", "50"},
              {"GameCfg", "Sound", "1"},
              {"GameCfg", "Zoom", "2"},
              {"GameCfg", "Alpha", "0"}},
             "[GameCfg]\nAlpha=0\nName=Ann\nSound=1\nSpeed=50\nThmNr=4\nZoom=2\n"
             "; end of the game's part\n\n[Mine]\nx=1\n"},
        Edit{"NewSectionsGoBeforeTheFirstThatSortsAfterThem",
             "[Alpha]\nx=1\n\n[Mine]\ny=2\n\n[Zeta]\nz=3\n",
             {{"Options", "Zoom", "2"}, {"GameCfg", "Name", "Ann"}},
             "[Alpha]\nx=1\n\n[GameCfg]\nName=Ann\n\n[Mine]\ny=2\n\n[Options]\nZoom=2\n\n"
             "[Zeta]\nz=3\n"},
        Edit{"TheGamesNewSectionsComeNextToTheirNeighboursInAFileThePlayerArranged",
             "; notes\n[PrgInfo]\nVersion=5.0\n\n[GameCfg]\nName=Ann\n\n[High-01]\nName=Vega\n",
             {{"High-02", "Name", "Comet"},
              {"High-03", "Name", "Rocket"},
              {"Options", "Zoom", "2"},
              {"PrgInfo", "Version", "5.1"}},
             "; notes\n[PrgInfo]\nVersion=5.1\n\n[GameCfg]\nName=Ann\n\n[High-01]\nName=Vega\n"
             "\n[High-02]\nName=Comet\n\n[High-03]\nName=Rocket\n\n[Options]\nZoom=2\n"},
        Edit{"NewSectionsAtTheEndOfAFileWithoutAFinalLineEnd",
             "[Alpha]\nx=1",
             {{"Options", "Zoom", "2"}, {"PrgInfo", "Date", "00-02-20"}},
             "[Alpha]\nx=1\n\n[Options]\nZoom=2\n\n[PrgInfo]\nDate=00-02-20\n"},
        Edit{"AnEmptySectionOfTheGamesIsFilled",
             "[GameCfg]\n\n[Mine]\nx=1\n",
             {{"GameCfg", "Name", "Ann"}},
             "[GameCfg]\nName=Ann\n\n[Mine]\nx=1\n"},
        Edit{"CopiesOfAKeyGoAndTheLastOneCounts",
             "[GameCfg]\nName=Old\nSpeed=1\n[Mine]\nName=not the game's\n[GameCfg]\nName=Older\n",
             {{"GameCfg", "Name", "New"}},
             "[GameCfg]\nSpeed=1\n[Mine]\nName=not the game's\n[GameCfg]\nName=New\n"},
        Edit{"WindowsLineEndsAndAByteOrderMarkStay",
             "\xef\xbb\xbf[GameCfg]\r\nName=Ann\r\n\r\n[Mine]\r\nx=1\r\n",
             {{"GameCfg", "Name", "Bob"}, {"GameCfg", "Speed", "50"}},
             "\xef\xbb\xbf[GameCfg]\r\nName=Bob\r\nSpeed=50\r\n\r\n[Mine]\r\nx=1\r\n"},
        Edit{"LoneCarriageReturnsStayLineEnds",
             "[GameCfg]\rName=Old\n\nName=Older\r[Mine]\rx=1",
             {{"GameCfg", "Name", "New"}, {"GameCfg", "Speed", "50"}, {"Options", "Zoom", "2"}},
             // The blank line stays a line of its own where the line before it went.
             "[GameCfg]\r\r\nName=New\rSpeed=50\r[Mine]\rx=1\r\r[Options]\rZoom=2\r"},
        Edit{"JunkLinesAreKeptAndMeanNothing",
             "[GameCfg]\nName: colon\nName:x=colon first\n[broken\n\x01\x02\x03\nwhat\n"
             "Sp\0eed=9\n=no key\n[Mine]\nk=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)\n"s,
             {{"GameCfg", "Name", "Ann"}, {"GameCfg", "Speed", "50"}},
             "[GameCfg]\nName: colon\nName:x=colon first\n[broken\n\x01\x02\x03\nwhat\n"
             "Sp\0eed=9\n=no key\nName=Ann\nSpeed=50\n[Mine]\n"
             "k=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)\n"s},
        Edit{"AKeyOutsideAnySectionIsNotTheGames",
             "Name=top\n[GameCfg]\nSpeed=1\n",
             {{"GameCfg", "Name", "Ann"}},
             "Name=top\n[GameCfg]\nName=Ann\nSpeed=1\n"},
        Edit{"AnEmptyFileGetsTheGamesLayout",
             "",
             {{"PrgInfo", "Version", "5.1"}, {"GameCfg", "Sound", "1"}, {"GameCfg", "Name", "x"}},
             "[GameCfg]\nName=x\nSound=1\n\n[PrgInfo]\nVersion=5.1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditedFileReading, WhatCountsIsWhatTheFileSays) {
    // The literal is broken after \0 because "\03" would be a single octal escape. The s suffix
    // covers the joined literal and keeps the bytes after the NUL.
    const IniDocument doc(
        "[GameCfg]\nName=Old\n  Name = spaced  \n[High-01]\nScore=9\n[GameCfg]\nSpeed=7\n"
        "Sound: 0\n[Mine]\nSound=5\nTheme=\0"
        "3\n"s);
    // Name stands twice: the later line wins over Old, and the blanks around its key and its value
    // are dropped.
    EXPECT_EQ(doc.Get("GameCfg", "Name"), "spaced");
    EXPECT_EQ(doc.Get("GameCfg", "Speed"), "7") << "a section in two parts is one section";
    EXPECT_FALSE(doc.Get("GameCfg", "Sound")) << "Key: value is not a line of the file";
    EXPECT_EQ(doc.Get("Mine", "Sound"), "5");
    // An empty text is still a value: Get finds the key here, while for a missing key it gives
    // something that tests false.
    EXPECT_EQ(doc.Get("Mine", "Theme"), "") << "a line is read up to a NUL byte";
    EXPECT_FALSE(doc.Get("gamecfg", "Name")) << "names keep their letter case";
}

}  // namespace
}  // namespace tumblor::ini
