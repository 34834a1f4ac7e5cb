// inih's ini_parse_stream for the web build, where Debian's libinih (a native library) cannot be
// linked: the same parse, line by line, with the same settings the desktop's store reads its
// file with, for the document code of platform/ini. The header is Debian's own. A test of the
// desktop's suite (IniStreamAgreesWithInih) holds this parse to libinih's on every line of the
// store's test files and on generated ones.
#include <ini.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

// The library's settings, as its header declares them.
bool ini_allow_multiline = INI_ALLOW_MULTILINE;
bool ini_allow_bom = INI_ALLOW_BOM;
char* ini_start_comment_prefixes = const_cast<char*>(INI_START_COMMENT_PREFIXES);
bool ini_allow_inline_comments = INI_ALLOW_INLINE_COMMENTS;
char* ini_inline_comment_prefixes = const_cast<char*>(INI_INLINE_COMMENT_PREFIXES);
bool ini_use_stack = INI_USE_STACK;
int ini_max_line = INI_MAX_LINE;
bool ini_allow_realloc = INI_ALLOW_REALLOC;
int ini_initial_alloc = INI_INITIAL_ALLOC;
bool ini_stop_on_first_error = INI_STOP_ON_FIRST_ERROR;
bool ini_allow_no_value = INI_ALLOW_NO_VALUE;

namespace {

constexpr std::size_t kMaxSection = 50;
constexpr std::size_t kMaxName = 50;

bool Space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Strips whitespace from the end of s, in place.
char* RightStrip(char* s) {
    char* p = s + std::strlen(s);
    while (p > s && Space(*--p)) *p = '\0';
    return s;
}

char* LeftSkip(const char* s) {
    while (*s && Space(*s)) ++s;
    return const_cast<char*>(s);
}

// The first of chars (or, with inline comments, of the comment prefixes after whitespace) in s,
// or its end.
char* FindCharsOrComment(const char* s, const char* chars) {
    bool wasSpace = false;
    while (
        *s && (!chars || !std::strchr(chars, *s)) &&
        !(ini_allow_inline_comments && wasSpace && std::strchr(ini_inline_comment_prefixes, *s))) {
        wasSpace = Space(*s);
        ++s;
    }
    return const_cast<char*>(s);
}

// Copies at most size - 1 bytes of src and always ends dest.
void CopyName(char* dest, const char* src, std::size_t size) {
    std::strncpy(dest, src, size - 1);
    dest[size - 1] = '\0';
}

}  // namespace

extern "C" int ini_parse_stream(ini_reader reader, void* stream, ini_handler handler, void* user) {
    const int maxLine = ini_max_line;
    int size = ini_use_stack ? maxLine : ini_initial_alloc;
    if (size < 2) size = 2;
    char* line = static_cast<char*>(std::malloc(static_cast<std::size_t>(size)));
    if (!line) return -2;

    char section[kMaxSection] = "";
    char prevName[kMaxName] = "";
    int lineno = 0;
    int error = 0;

    while (reader(line, size, stream) != nullptr) {
        if (!ini_use_stack && ini_allow_realloc) {
            std::size_t offset = std::strlen(line);
            while (offset == static_cast<std::size_t>(size - 1) && line[offset - 1] != '\n') {
                size *= 2;
                if (size > maxLine) size = maxLine;
                char* grown =
                    static_cast<char*>(std::realloc(line, static_cast<std::size_t>(size)));
                if (!grown) {
                    std::free(line);
                    return -2;
                }
                line = grown;
                if (reader(line + offset, static_cast<int>(size - offset), stream) == nullptr)
                    break;
                if (size >= maxLine) break;
                offset += std::strlen(line + offset);
            }
        }
        ++lineno;
        char* start = line;
        if (ini_allow_bom && lineno == 1 && static_cast<unsigned char>(start[0]) == 0xEF &&
            static_cast<unsigned char>(start[1]) == 0xBB &&
            static_cast<unsigned char>(start[2]) == 0xBF)
            start += 3;
        start = LeftSkip(RightStrip(start));

        if (std::strchr(ini_start_comment_prefixes, *start)) {
            // A comment at the start of the line (or an empty line).
        } else if (ini_allow_multiline && *prevName && *start && start > line) {
            // A continuation of the previous value.
            char* end = FindCharsOrComment(start, nullptr);
            if (*end) *end = '\0';
            RightStrip(start);
            if (!handler(user, section, prevName, start) && !error) error = lineno;
        } else if (*start == '[') {
            char* end = FindCharsOrComment(start + 1, "]");
            if (*end == ']') {
                *end = '\0';
                CopyName(section, start + 1, sizeof section);
                *prevName = '\0';
            } else if (!error) {
                error = lineno;
            }
        } else if (*start) {
            char* end = FindCharsOrComment(start, "=:");
            if (*end == '=' || *end == ':') {
                *end = '\0';
                char* name = RightStrip(start);
                char* value = end + 1;
                if (ini_allow_inline_comments) {
                    end = FindCharsOrComment(value, nullptr);
                    if (*end) *end = '\0';
                }
                value = LeftSkip(value);
                RightStrip(value);
                CopyName(prevName, name, sizeof prevName);
                if (!handler(user, section, name, value) && !error) error = lineno;
            } else if (!error) {
                if (ini_allow_no_value) {
                    *end = '\0';
                    char* name = RightStrip(start);
                    if (!handler(user, section, name, nullptr) && !error) error = lineno;
                } else {
                    error = lineno;
                }
            }
        }
        if (error && ini_stop_on_first_error) break;
    }
    std::free(line);
    return error;
}
