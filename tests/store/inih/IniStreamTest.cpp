// The web build's parse of the settings file (platform/web/InihStream.cpp, compiled here with
// every name prefixed web_) calls back exactly as Debian's libinih does, with the settings the
// store reads with and with the library's own, on the store's fixtures, the fuzzers' corpus and
// generated lines of every kind.
#include <gtest/gtest.h>
#include <ini.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" {
// Declared by hand because ini.h knows only the unprefixed names. The prefix lets both parsers be
// linked into one program, each with its own settings.
int web_ini_parse_stream(ini_reader reader, void* stream, ini_handler handler, void* user);
// The linker does not compare the types of variables, so these must be kept the same as the
// definitions in the web build's source.
extern bool web_ini_allow_multiline, web_ini_allow_bom, web_ini_allow_inline_comments,
    web_ini_use_stack, web_ini_allow_realloc, web_ini_stop_on_first_error, web_ini_allow_no_value;
extern int web_ini_max_line;
}

namespace {

// A text and how far it has been read. Each parse needs a fresh one, as the position only moves
// forward.
struct Text {
    std::string bytes;
    std::size_t at = 0;
};

// fgets() over a string.
char* Read(char* out, int num, void* stream) {
    Text& t = *static_cast<Text*>(stream);
    // Null tells the parser the text is over. A buffer with no room for one character and the
    // terminator gets it too, so every other return has moved forward.
    if (t.at >= t.bytes.size() || num < 2) return nullptr;
    int n = 0;
    // One place is kept for the terminator: with num 16, a line of 20 characters comes as 15 and
    // then 5. The parsers' handling of such split lines is part of what is compared.
    while (n < num - 1 && t.at < t.bytes.size()) {
        const char c = t.bytes[t.at++];
        out[n++] = c;
        // The newline stays in the buffer, as with fgets().
        if (c == '\n') break;
    }
    out[n] = '\0';
    return out;
}

// Writes each callback as a line of text, so order, section, name and value are all compared as
// one string. A null name or value becomes "(none)", since appending a null pointer to a string is
// undefined.
int Note(void* user, const char* section, const char* name, const char* value) {
    auto& calls = *static_cast<std::string*>(user);
    calls += std::string("[") + section + "] " + (name ? name : "(none)") + " = " +
             (value ? value : "(none)") + "\n";
    // Nonzero means success to inih, so an error in the result comes from the parsing and not from
    // this handler.
    return 1;
}

// One value for each of the parser's global settings. kSettings fills them by position, so a
// change of order here must be made there as well.
struct Settings {
    bool multiline, bom, inlineComments, stack, realloc, stopFirst, noValue;
    int maxLine;
};

// Runs one of the two parsers and returns its callbacks followed by its return value. The settings
// are globals that outlast a call, so all eight are set every time, or a parse would run with
// those of the one before.
std::string Parse(bool web, const std::string& bytes, const Settings& s) {
    Text text{bytes};
    std::string calls;
    int result = 0;
    if (web) {
        web_ini_allow_multiline = s.multiline;
        web_ini_allow_bom = s.bom;
        web_ini_allow_inline_comments = s.inlineComments;
        web_ini_use_stack = s.stack;
        web_ini_allow_realloc = s.realloc;
        web_ini_stop_on_first_error = s.stopFirst;
        web_ini_allow_no_value = s.noValue;
        web_ini_max_line = s.maxLine;
        result = web_ini_parse_stream(Read, &text, Note, &calls);
    } else {
        ini_allow_multiline = s.multiline;
        ini_allow_bom = s.bom;
        ini_allow_inline_comments = s.inlineComments;
        ini_use_stack = s.stack;
        ini_allow_realloc = s.realloc;
        ini_stop_on_first_error = s.stopFirst;
        ini_allow_no_value = s.noValue;
        ini_max_line = s.maxLine;
        result = ini_parse_stream(Read, &text, Note, &calls);
    }
    // The return value is compared too, so two parsers that make the same calls but report
    // different errors still disagree.
    return calls + "result " + std::to_string(result) + "\n";
}

// The store's own settings (platform/ini/IniDocument.cpp), the library's defaults, and others.
const Settings kSettings[] = {
    {false, false, false, false, true, false, false, (1 << 20) + 64},
    {true, true, true, true, false, false, false, 200},
    {true, true, false, false, true, true, true, 64},
    {false, true, true, false, false, false, true, 16},
};

std::vector<std::string> Inputs() {
    std::vector<std::string> inputs;
    const std::filesystem::path root = TUMBLOR_SOURCE_DIR;
    for (const char* folder : {"tests/store/fixtures", "tests/fuzz/corpus/ini_document",
                               "tests/fuzz/corpus/settings_file"}) {
        // A missing folder is passed over, because directory_iterator would throw on it.
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            // Binary mode keeps carriage returns and byte order marks as they are in the file.
            std::ifstream f(entry.path(), std::ios::binary);
            std::ostringstream s;
            s << f.rdbuf();
            inputs.push_back(s.str());
        }
    }
    // Lines of every kind, put together at random.
    const std::vector<std::string> pieces = {"[GameCfg]",
                                             "[High-01]",
                                             "[" + std::string(70, 'S') + "]",
                                             "[open",
                                             "Name=Ann",
                                             "Key: value",
                                             "Key = spaced value ; comment",
                                             "; comment",
                                             "# comment",
                                             "  indented=1",
                                             "  continued",
                                             "no value",
                                             "=empty name",
                                             "Name=\"quoted ; value\"",
                                             "\xEF\xBB\xBFName=bom",
                                             "a=b=c",
                                             std::string(300, 'x') + "=long",
                                             "k" + std::string(80, 'n') + "=v",
                                             "",
                                             "   ",
                                             "[]",
                                             "[a]b]",
                                             "v=\t tab \t",
                                             "x:y=z"};
    // The seed is fixed and the standard defines this generator's output exactly. Taking
    // remainders, not a library distribution, keeps the texts the same on every run and standard
    // library.
    std::mt19937 random(20270103);
    for (int n = 0; n < 400; ++n) {
        std::string text;
        // From 0 to 11 lines, so an empty text can come up as well.
        const int lines = static_cast<int>(random() % 12);
        for (int i = 0; i < lines; ++i) {
            text += pieces[random() % pieces.size()];
            // About one line in four ends in "\r\n", which mixes both endings within a text.
            text += (random() % 4 == 0) ? "\r\n" : "\n";
        }
        inputs.push_back(text);
    }
    return inputs;
}

TEST(IniStream, AgreesWithInihOnEveryInputAndSetting) {
    int compared = 0;
    for (const std::string& input : Inputs()) {
        for (const Settings& s : kSettings) {
            // Stops at the first difference and shows the input that caused it.
            ASSERT_EQ(Parse(true, input, s), Parse(false, input, s)) << "on the text:\n" << input;
            ++compared;
        }
    }
    // The 400 generated texts under four settings make 1600 comparisons by themselves, so this
    // fails if the inputs or settings shrink to almost nothing.
    EXPECT_GT(compared, 1000);
}

}  // namespace
