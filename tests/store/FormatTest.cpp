// The format of Tumblor.conf: the fixtures are files the game wrote before this store existed
// (its first quit, odd names, a section [Options] among the rest). They read back as they were
// written, and the same values written come out byte for byte the same.
#include <gtest/gtest.h>

#include "platform/ini/IniDocument.h"
#include "platform/ini/IniValues.h"
#include "tests/store/StoreTestSupport.h"

namespace tumblor::ini {
namespace {

using namespace tumblor::testing;

// The values of a file, set in their order into an empty document.
IniDocument WrittenAfresh(const std::string& text) {
    // Two readings of the same text work together here. Entries splits it into raw lines and gives
    // the order, while the parsed document supplies the decoded values, so e.value, still in its
    // escaped form, is not used.
    const IniDocument read(text);
    IniDocument fresh;
    // Order matters: each Set follows the file's own line order, because the caller compares the
    // result byte for byte.
    for (const Entry& e : Entries(text)) {
        // Names as the game spells them: only the fixtures' escaped ones need undoing.
        std::string section = e.section == "Sec%20Space" ? "Sec Space"
                              : e.section == "%DCn%EF"   ? "\xc3\x9cn\xc3\xaf"
                                                         : e.section;
        // An escape in a name holds a character's code, not a UTF-8 byte: %E9 is U+00E9, which Get
        // and Set take as the two bytes C3 A9. A new fixture with another escaped name needs its
        // own case here, or the Get below looks for the escaped spelling.
        std::string key = e.key == "Key%20Space" ? "Key Space"
                          : e.key == "K%E9y"     ? "K\xc3\xa9y"
                                                 : e.key;
        // A name that is not found is reported and then set as an empty value, so the remaining
        // entries are still checked.
        const auto value = read.Get(section, key);
        EXPECT_TRUE(value) << e.section << "/" << e.key;
        fresh.Set(section, key, value.value_or(""));
    }
    return fresh;
}

TEST(StoreFormat, TheSameValuesWrittenAfreshComeOutByteForByteAsTheGameWroteThem) {
    for (const char* name : {"first-quit.conf", "with-options.conf", "punctuation.conf",
                             "characters.conf", "control-characters.conf"}) {
        const std::string text = Fixture(name);
        ASSERT_NE(text, "<none>") << name;
        EXPECT_EQ(WrittenAfresh(text).Text(), text) << name;
        // And written over the file itself, nothing changes.
        IniDocument again(text);
        // Names with a percent sign are skipped because Entries leaves them escaped while the
        // document is asked for decoded ones. For the others, a value that is not found is set to
        // "?", which changes the text and fails the comparison below.
        for (const Entry& e : Entries(text))
            if (e.section.find('%') == std::string::npos && e.key.find('%') == std::string::npos)
                again.Set(e.section, e.key, again.Get(e.section, e.key).value_or("?"));
        EXPECT_EQ(again.Text(), text) << name;
    }
}

TEST(StoreFormat, NamesWithTheFilesOwnCharactersReadBackAsTheyWereWritten) {
    struct Row {
        const char* file;
        const char* section;
        std::string text;
    };
    // Each row gives the decoded value expected under the key Name of its section. The texts are
    // UTF-8, with the last character of the first characters.conf row four bytes long.
    const std::vector<Row> rows = {
        {"punctuation.conf", "GameCfg", "a,b"},
        {"punctuation.conf", "High-01", "\"q\""},
        {"punctuation.conf", "High-02", "back\\slash"},
        {"punctuation.conf", "High-03", " lead"},
        {"punctuation.conf", "High-04", "trail "},
        {"punctuation.conf", "High-05", "a=b"},
        {"punctuation.conf", "High-06", "a;b"},
        {"punctuation.conf", "High-07", "a#b"},
        {"punctuation.conf", "High-08", "#a"},
        {"punctuation.conf", "High-09", ";a"},
        {"punctuation.conf", "High-10", "tab\there"},
        {"characters.conf", "GameCfg", "caf\xc3\xa9 \xe2\x82\xac\xf0\x9f\x98\x80"},
        {"characters.conf", "High-01", ""},
        {"characters.conf", "High-02", "@at"},
        {"characters.conf", "High-03", "nl\nx"},
        {"characters.conf", "High-04", "cr\rx"},
        {"characters.conf", "High-05", "bell\ax"},
        {"characters.conf", "High-06", "a, b"},
        {"characters.conf", "High-07", "\""},
        {"characters.conf", "High-08", "x\"y"},
        {"characters.conf", "High-09", "\x7f del"},
        {"characters.conf", "High-10", "  "},
    };
    for (const Row& r : rows) {
        const IniDocument doc(Fixture(r.file));
        // Get's result is optional, so a missing key differs even from an empty text: the row
        // expecting "" also proves that the key is there.
        EXPECT_EQ(doc.Get(r.section, "Name"), r.text) << r.file << " " << r.section;
    }
    const IniDocument control(Fixture("control-characters.conf"));
    // The literal is split because a hex escape takes in every hex digit after it: \x01 followed
    // directly by abc would be read as one number. The F after \x1f is kept apart for the same
    // reason.
    EXPECT_EQ(control.Get("A", "k"),
              "\x01"
              "abcG1");
    EXPECT_EQ(control.Get("A", "z"),
              "x\x1f"
              "F");
    const IniDocument names(Fixture("characters.conf"));
    // Lookups use the decoded names, with a real space or UTF-8 letters, never the percent form
    // that stands in the file.
    EXPECT_EQ(names.Get("Sec Space", "Key Space"), "v");
    EXPECT_EQ(names.Get("\xc3\x9cn\xc3\xaf", "K\xc3\xa9y"), "v");
}

TEST(StoreFormat, ANewSectionGoesWhereTheGameAlwaysPutItAndAnOlderFileReadsWithoutIt) {
    const std::string older = Fixture("first-quit.conf");
    IniDocument doc(older);
    // A section that does not exist gives an empty result, not a default value.
    EXPECT_FALSE(doc.Get("Options", "Scale")) << "no [Options] in an older file";
    EXPECT_EQ(doc.Get("GameCfg", "Speed"), "50");
    // In the order the game sets them.
    for (const auto& [key, value] :
         {std::pair{"Scale", "0"}, std::pair{"FullScreen", "0"}, std::pair{"ReduceFlashing", "0"},
          std::pair{"Volume", "80"}, std::pair{"HoldHint", "0"}})
        doc.Set("Options", key, value);
    // Both the place of the new section and the order of its keys count here. The two fixtures
    // therefore have to agree in everything else: a change to one needs the same change in the
    // other.
    EXPECT_EQ(doc.Text(), Fixture("with-options.conf"));
}

TEST(StoreFormat, EveryValueIsPlainTextWhateverItLooksLike) {
    // The doubled backslashes put a single one in the file, so the parser under test, not the C++
    // compiler, decodes these escapes.
    const std::string text =
        "[GameCfg]\n"
        "Name=a,b\n"
        "Spaced=a , b\n"
        "Variant=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)\n"
        "Bytes=@ByteArray(\\xff)\n"
        "Doubled=@@Variant(x)\n"
        "Commented=Ann ;the player\n"
        "Quoted=\"Ann ;not a comment\" \n"
        "Escaped=\\x41\\102\\q\n"
        "Open=\"runs to the end of its line\n"
        "Next=still read\n";
    const IniDocument doc(text);
    // How the less obvious ones come out: \xff is U+00FF, so C3 BF in UTF-8; @@ loses one @; \x41
    // is A, \102 is octal for B, and the unknown \q vanishes, leaving AB. An unquoted semicolon
    // starts a comment and the space before it goes too, while a quoted one stays. The Variant
    // text needs its length of 18, since it holds zero bytes that would otherwise end it.
    const std::vector<std::pair<const char*, std::string>> expected = {
        {"Name", "a,b"},
        {"Spaced", "a , b"},
        {"Variant", std::string("@Variant(\0\0\0\x7f\0\0\0\x01)", 18)},
        {"Bytes", "@ByteArray(\xc3\xbf)"},
        {"Doubled", "@Variant(x)"},
        {"Commented", "Ann"},
        {"Quoted", "Ann ;not a comment"},
        {"Escaped", "AB"},
        {"Open", "runs to the end of its line"},
        {"Next", "still read"},
    };
    // Next matters as much as Open: it shows that an unclosed quote stops at the line's end and
    // does not swallow the following key.
    for (const auto& [key, value] : expected) EXPECT_EQ(doc.Get("GameCfg", key), value) << key;
}

TEST(StoreFormat, EncodingAndDecodingAreEachOthersInverse) {
    // The bytes FF FE are not valid UTF-8 and still have to come back unchanged, so they cannot be
    // written as \xff, which reads back as C3 BF. The zero text has an explicit length of 6 and is
    // split so that \0 and 7 do not merge into one octal escape.
    const std::vector<std::string> texts = {"",
                                            "plain",
                                            "a,b",
                                            "x=y;z",
                                            "\"quoted\"",
                                            "back\\slash",
                                            "@at",
                                            "@@",
                                            " lead",
                                            "trail ",
                                            "  ",
                                            "\t",
                                            "tab\tin",
                                            "\x01"
                                            "2",
                                            std::string("zero\0"
                                                        "7",
                                                        6),
                                            "\xff\xfe not UTF-8",
                                            "caf\xc3\xa9",
                                            "#hash",
                                            ";semi",
                                            "[not a section]",
                                            "ends with backslash\\"};
    for (const std::string& t : texts) {
        // First the two functions alone, with the encoded form printed on failure.
        EXPECT_EQ(DecodeValue(EncodeValue(t)), t) << EncodeValue(t);
        IniDocument doc;
        doc.Set("GameCfg", "Name", t);
        // Then the whole path, written out and parsed again, because the line parser sees the
        // value too: in x=y;z it must neither split at the second equals sign nor cut at the
        // semicolon.
        EXPECT_EQ(IniDocument(doc.Text()).Get("GameCfg", "Name"), t) << doc.Text();
    }
}

}  // namespace
}  // namespace tumblor::ini
