// Tumblor.conf as a document: the file's bytes, read as [section] and Key=value lines, with the
// game's own values replaced or added and every other byte kept.
//
// Reading: the lines are parsed by inih. A line is a line up to "\n", "\r\n" or "\r". When a key
// appears more than once in a section (or a section more than once), the last one counts.
// A line that is not a "[section]" or a "Key=value" (junk, a comment, a blank line) is kept as it
// stands and means nothing.
//
// Writing: a key that is set replaces its line where it stands ("Key=value", with the line's own
// ending); further copies of that key in the section go. A new key goes into its section after the
// last key there that sorts before it (or before the first one); a new section goes after the last
// section that sorts before it (or before the first one), with a blank line between sections. A
// store the game wrote itself is sorted, so it comes out exactly as the game has always written
// it; a file the player arranged keeps its arrangement, comments and all, and the game's new
// sections come next to their neighbours.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tumblor::ini {

class IniDocument {
  public:
    // An empty document: a file that does not exist yet.
    IniDocument() = default;
    // The document of these bytes, whatever they hold.
    explicit IniDocument(std::string bytes);

    // The text of section/key (names as the game spells them), or nothing when it is not there.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Sets section/key to this text; it shows in Text(), and in Get() of the document of Text().
    void Set(std::string_view section, std::string_view key, std::string_view text);
    // The file's bytes with every value set so far.
    std::string Text() const;

  private:
    struct Line {
        std::size_t begin = 0, length = 0;  // the content, without the line's ending
        std::size_t endLength = 0;          // "\n" 1, "\r\n" 2, none 0 (the last line)
        int part = 0;                       // the section part it belongs to
        bool pair = false;
        std::string key, value;  // as written, for a Key=value line
    };
    // A stretch of lines under one section heading; part 0 is the lines before any heading.
    struct Part {
        std::string section;  // as written
        int heading = -1;     // its [section] line
        std::vector<int> pairs;
    };
    using Name = std::pair<std::string, std::string>;  // section, key as written

    void Parse();
    std::string_view Content(const Line& line) const {
        return std::string_view(bytes_).substr(line.begin, line.length);
    }

    std::string bytes_;
    std::size_t bom_ = 0;  // a UTF-8 byte order mark ahead of the first line
    std::vector<Line> lines_;
    std::vector<Part> parts_;
    std::map<Name, std::vector<int>> keys_;  // the lines of each key, in file order
    std::map<Name, std::string> changes_;    // section/key as written -> the value as written
};

}  // namespace tumblor::ini
