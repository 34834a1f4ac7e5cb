// Tumblor.conf as a document, read by inih and written back line by line.
//
// inih reads a file line by line through a reader of ours and calls back for each Key=value
// line with its section. It says nothing about where a line is or where a section starts, which
// exact rewriting needs, so the reader hands over one line of the file at a time, each followed by
// a probe line "=" of ours: the callback for the probe tells the section in force after the line
// before it, and a callback between two probes belongs to that line.
#include "platform/ini/IniDocument.h"

#include <ini.h>

#include <algorithm>
#include <cstring>

#include "platform/ini/IniValues.h"

namespace tumblor::ini {

namespace {

// Longer than any line of a store the game reads (a store is at most 1 MiB).
constexpr std::size_t kLongestLine = (1 << 20) + 64;

void SetUpInih() {
    // The file has no continuation lines, no comments after values (a ';' in a value is the
    // value's own business) and lines of any length.
    ini_allow_multiline = false;
    ini_allow_inline_comments = false;
    ini_allow_bom = false;  // taken off before the lines are handed over
    ini_allow_no_value = false;
    ini_stop_on_first_error = false;
    ini_use_stack = false;
    ini_allow_realloc = true;
    ini_max_line = static_cast<int>(kLongestLine);
}

struct Feed {
    std::vector<std::string_view> lines;  // each line's content up to its first NUL byte
    std::size_t piece = 0;                // 2 n: line n; 2 n + 1: the probe after it
    std::size_t offset = 0;               // bytes of the piece handed over so far
    std::size_t current = 0;              // the piece the last bytes came from
    // What the callbacks said.
    std::vector<std::string> sectionAfter;  // per line
    struct Pair {
        std::size_t line;
        std::string key, value;
    };
    std::vector<Pair> pairs;
};

// fgets() over the pieces: at most num - 1 bytes, up to and with the piece's "\n".
char* Read(char* out, int num, void* stream) {
    Feed& f = *static_cast<Feed*>(stream);
    if (num < 2 || f.piece >= 2 * f.lines.size()) return nullptr;
    const std::string_view body = f.piece % 2 == 0 ? f.lines[f.piece / 2] : std::string_view("=");
    const std::size_t size = body.size() + 1;  // and its "\n"
    const std::size_t n = std::min(size - f.offset, static_cast<std::size_t>(num - 1));
    for (std::size_t i = 0; i < n; ++i)
        out[i] = f.offset + i < body.size() ? body[f.offset + i] : '\n';
    out[n] = '\0';
    f.current = f.piece;
    f.offset += n;
    if (f.offset == size) {
        ++f.piece;
        f.offset = 0;
    }
    return out;
}

int OnPair(void* user, const char* section, const char* name, const char* value) {
    Feed& f = *static_cast<Feed*>(user);
    const std::size_t line = f.current / 2;
    if (f.current % 2 == 1) {
        f.sectionAfter[line] = section;
        return 1;
    }
    // inih also takes "Key: value" and splits at a ':' before the '='; the file's lines are
    // Key=value, so a line whose key is not all that stands before its first '=' is not one.
    const std::string_view content = f.lines[line];
    const std::size_t eq = content.find('=');
    if (eq == std::string_view::npos) return 1;
    std::string_view before = content.substr(0, eq);
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    while (!before.empty() && space(before.front())) before.remove_prefix(1);
    while (!before.empty() && space(before.back())) before.remove_suffix(1);
    if (before != name) return 1;
    f.pairs.push_back({line, name, value});
    return 1;
}

}  // namespace

IniDocument::IniDocument(std::string bytes) : bytes_(std::move(bytes)) {
    Parse();
}

void IniDocument::Parse() {
    if (bytes_.compare(0, 3, "\xEF\xBB\xBF") == 0) bom_ = 3;
    // The lines, each with its own ending.
    for (std::size_t pos = bom_; pos < bytes_.size();) {
        Line line;
        line.begin = pos;
        while (pos < bytes_.size() && bytes_[pos] != '\n' && bytes_[pos] != '\r') ++pos;
        line.length = pos - line.begin;
        if (pos < bytes_.size()) {
            line.endLength =
                bytes_[pos] == '\r' && pos + 1 < bytes_.size() && bytes_[pos + 1] == '\n' ? 2 : 1;
            pos += line.endLength;
        }
        lines_.push_back(line);
    }

    Feed feed;
    for (const Line& line : lines_) {
        // inih reads a line as text up to a NUL byte; what follows it is not part of any value.
        // A line longer than inih takes would make it skip pieces, so it is cut short (no store
        // the game reads has such a line).
        std::string_view content = Content(line);
        content = content.substr(0, std::min(content.find('\0'), kLongestLine - 8));
        feed.lines.push_back(content);
    }
    feed.sectionAfter.resize(lines_.size());
    SetUpInih();
    ini_parse_stream(Read, &feed, OnPair, &feed);

    // The parts: a new one wherever the section in force changes.
    parts_.push_back(Part{});
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (feed.sectionAfter[i] != parts_.back().section) {
            Part part;
            part.section = feed.sectionAfter[i];
            part.heading = static_cast<int>(i);
            parts_.push_back(std::move(part));
        }
        lines_[i].part = static_cast<int>(parts_.size()) - 1;
    }
    for (Feed::Pair& p : feed.pairs) {
        Line& line = lines_[p.line];
        line.pair = true;
        line.key = std::move(p.key);
        line.value = std::move(p.value);
        Part& part = parts_[static_cast<std::size_t>(line.part)];
        part.pairs.push_back(static_cast<int>(p.line));
        keys_[{part.section, line.key}].push_back(static_cast<int>(p.line));
    }
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
    const Name name{EncodeName(section), EncodeName(key)};
    if (auto c = changes_.find(name); c != changes_.end()) return DecodeValue(c->second);
    const auto it = keys_.find(name);
    if (it == keys_.end()) return std::nullopt;
    return DecodeValue(lines_[static_cast<std::size_t>(it->second.back())].value);
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view text) {
    changes_[{EncodeName(section), EncodeName(key)}] = EncodeValue(text);
}

std::string IniDocument::Text() const {
    const std::size_t n = lines_.size();
    // What becomes of each line, and what goes in before each line (n: at the end).
    std::vector<std::optional<std::string>> replaced(n);
    std::vector<bool> dropped(n, false);
    // New keys and sections in the order the game has always written them.
    const auto before = [](const std::string& a, const std::string& b) {
        return NameOrder(a) < NameOrder(b);
    };
    std::vector<std::vector<std::pair<std::string, std::string>>> keysBefore(n + 1);
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> newSections;
    std::map<std::string, const Part*> lastPart;  // the last part under each heading
    for (std::size_t p = 1; p < parts_.size(); ++p) lastPart[parts_[p].section] = &parts_[p];

    for (const auto& [name, value] : changes_) {
        const auto& [section, key] = name;
        if (auto it = keys_.find(name); it != keys_.end()) {
            for (int l : it->second) dropped[static_cast<std::size_t>(l)] = true;
            const auto last = static_cast<std::size_t>(it->second.back());
            dropped[last] = false;
            replaced[last] = key + "=" + value;
            continue;
        }
        const auto found = lastPart.find(section);
        const Part* part = found == lastPart.end() ? nullptr : found->second;
        if (!part) {
            newSections[section].emplace_back(key, value);
            continue;
        }
        // After the last key of the section that sorts before it, else before its first key.
        std::size_t at =
            static_cast<std::size_t>(part->pairs.empty() ? part->heading + 1 : part->pairs.front());
        for (int l : part->pairs)
            if (before(lines_[static_cast<std::size_t>(l)].key, key))
                at = static_cast<std::size_t>(l) + 1;
        keysBefore[at].emplace_back(key, value);
    }
    const auto byKey = [&](const auto& a, const auto& b) { return before(a.first, b.first); };
    for (auto& keys : keysBefore) std::stable_sort(keys.begin(), keys.end(), byKey);
    for (auto& [section, keys] : newSections) std::stable_sort(keys.begin(), keys.end(), byKey);
    std::vector<std::vector<std::string>> sectionsBefore(n + 1);
    std::vector<std::optional<std::u16string>> orders(parts_.size());
    const auto partOrder = [&](std::size_t p) -> const std::u16string& {
        if (!orders[p]) orders[p] = NameOrder(parts_[p].section);
        return *orders[p];
    };
    for (const auto& [section, keys] : newSections) {
        // After the last section that sorts before it (so before the heading that follows that
        // section), else before the first section. Part 0 is what stands before any heading.
        std::size_t last = 0;
        const std::u16string order = NameOrder(section);
        for (std::size_t p = 1; p < parts_.size(); ++p)
            if (partOrder(p) < order) last = p;
        const std::size_t next = last + 1;
        const std::size_t at =
            next < parts_.size() ? static_cast<std::size_t>(parts_[next].heading) : n;
        sectionsBefore[at].push_back(section);
    }
    for (auto& sections : sectionsBefore)
        std::stable_sort(sections.begin(), sections.end(), before);

    // A new line ends like the line before it (at the start, like the file's first line), so
    // the lines around it keep their endings exactly.
    std::string first = "\n";
    for (const Line& l : lines_)
        if (l.endLength > 0) {
            first = bytes_.substr(l.begin + l.length, l.endLength);
            break;
        }

    std::string out = bytes_.substr(0, bom_);
    out.reserve(bytes_.size() + 64);
    std::string lastEnd;  // the ending of the last line written
    bool blank = true;    // the last line written is blank (or nothing is written yet)
    bool any = false;     // a line is written
    const auto put = [&](std::string_view content, std::string_view end) {
        if (any && lastEnd.empty()) out += first;  // the file's unfinished last line goes on
        // A lone "\r" before a line that starts with "\n" would make the two one line end;
        // an empty line keeps them apart (only where a line between them went).
        if (!out.empty() && out.back() == '\r' && content.empty() && !end.empty() &&
            end.front() == '\n')
            out += '\r';
        out += content;
        out += end;
        lastEnd = end;
        blank = content.empty();
        any = true;
    };
    const auto ending = [&] { return lastEnd.empty() ? first : lastEnd; };
    const auto putNew = [&](const std::string& content) {
        const std::string end = ending();
        put(content, end);
    };
    const auto putSection = [&](const std::string& section, bool atEnd) {
        if (atEnd && any && !blank) putNew("");
        putNew("[" + section + "]");
        for (const auto& [key, value] : newSections.at(section)) putNew(key + "=" + value);
        if (!atEnd) putNew("");
    };
    for (std::size_t i = 0; i <= n; ++i) {
        for (const auto& [key, value] : keysBefore[i]) putNew(key + "=" + value);
        for (const std::string& s : sectionsBefore[i]) putSection(s, i == n);
        if (i == n) break;
        const Line& line = lines_[i];
        const std::string_view end =
            std::string_view(bytes_).substr(line.begin + line.length, line.endLength);
        if (dropped[i]) continue;
        if (replaced[i])
            put(*replaced[i], end);
        else
            put(Content(line), end);
    }
    return out;
}

}  // namespace tumblor::ini
