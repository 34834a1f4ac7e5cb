// How names and values are spelt in Tumblor.conf.
#include "platform/ini/IniValues.h"

#include <cstdint>

namespace tumblor::ini {

namespace {

bool IsHexDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Returns -1 for a character that is no hex digit; NameOrder relies on this to tell a broken
// escape from a real one, while DecodeValue tests with IsHexDigit first.
int HexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Lower-case hex without leading zeros, as the escapes have always been written ("\x1f").
std::string Hex(unsigned value) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // The lowest digit comes out first, so each one goes in at the front: 0x1f gives "f", then
    // "1f". The test stands at the end so that zero still gives one digit.
    do {
        out.insert(out.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    return out;
}

// One UTF-16 code unit from an escape, as UTF-8; half of a pair stands for U+FFFD.
void AppendUnit(std::string& out, std::uint16_t unit) {
    std::uint32_t cp = unit;
    // Each escape is converted by itself, so the two halves of a pair written as \xd83d\xde00 come
    // out as two U+FFFD, not as one character.
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For example 0xE9 becomes the bytes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The character a one-letter escape stands for, or 0 when there is none. \0 cannot be listed here,
// because its result would look like "none"; DecodeValue reads it as an octal escape.
char NamedEscape(char c) {
    switch (c) {
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'v':
            return '\v';
        case '"':
        case '?':
        case '\'':
        case '\\':
            return c;
        default:
            return 0;
    }
}

// The next code point of a UTF-8 name from pos; a byte that starts no valid sequence is U+FFFD.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& pos) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // There is no check here: pos must be below s.size(), which the callers' loops ensure.
    const unsigned char c = b(pos);
    int extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
        ++pos;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        // A sequence that is cut short or broken uses up its first byte only, so the bytes after
        // it are read afresh: E2 82 at the end of a name gives two U+FFFD.
        if (pos + i >= s.size() || (b(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b(pos + i) & 0x3F);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Two digits (0x20 is "%20") or, when wide, four after a "U" (0x20AC is "%U20AC"). The digits are
// upper case here, unlike those of the value escapes.
void AppendPercent(std::string& out, std::uint32_t unit, bool wide) {
    static const char digits[] = "0123456789ABCDEF";
    out += wide ? "%U" : "%";
    for (int shift = wide ? 12 : 4; shift >= 0; shift -= 4) out += digits[(unit >> shift) & 0xF];
}

}  // namespace

std::string EncodeValue(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    const std::string doubled = !text.empty() && text.front() == '@' ? "@" : "";
    bool quotes = false;
    bool hexNext = false;  // a hex digit right after an escape would be read as part of it
    const auto one = [&](unsigned char c) {
        if (c == ';' || c == ',' || c == '=') quotes = true;
        // hexNext stays set on this path, since the digit has itself become an open-ended \x
        // escape. The byte 0x01 followed by "bc" is written \x1\x62\x63; a plain "b" would be read
        // back as part of \x1b.
        if (hexNext && IsHexDigit(c)) {
            out += "\\x" + Hex(c);
            return;
        }
        hexNext = false;
        switch (c) {
            case '\0':
                out += "\\0";
                hexNext = true;
                break;
            case '\a':
                out += "\\a";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\v':
                out += "\\v";
                break;
            case '"':
            case '\\':
                out += '\\';
                out += static_cast<char>(c);
                break;
            default:
                if (c <= 0x1F) {
                    out += "\\x" + Hex(c);
                    hexNext = true;
                } else {
                    out += static_cast<char>(c);
                }
        }
    };
    for (char c : doubled) one(static_cast<unsigned char>(c));
    for (char c : text) one(static_cast<unsigned char>(c));
    // The test looks at the written form, so a leading tab, already turned into \t, needs no
    // quotes. Without them DecodeValue would strip the outer spaces and take a ';' as the start of
    // a comment. The quotes go on last, so they are not escaped themselves.
    if (quotes || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
        out = '"' + out + '"';
    return out;
}

std::string DecodeValue(std::string_view s) {
    std::string out;
    std::size_t i = 0;
    std::size_t keep = 0;  // spaces before here came from escapes or quotes and stay
    bool inQuotes = false;
    bool quoted = false;
    const auto skipSpaces = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    };
    skipSpaces();
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\\') {
            // A lone backslash at the very end adds nothing.
            if (++i >= s.size()) break;
            const char e = s[i++];
            if (const char named = NamedEscape(e)) {
                out += named;
            } else if (e == 'x') {
                if (i < s.size() && IsHexDigit(static_cast<unsigned char>(s[i]))) {
                    // The digits are read for as long as they last and only the low 16 bits are
                    // kept: \x12345 gives 0x2345. This greed is why EncodeValue escapes a hex
                    // digit that follows such an escape.
                    std::uint16_t unit = 0;
                    while (i < s.size() && IsHexDigit(static_cast<unsigned char>(s[i])))
                        unit = static_cast<std::uint16_t>(
                            (unit << 4) + HexValue(static_cast<unsigned char>(s[i++])));
                    AppendUnit(out, unit);
                }
            } else if (e >= '0' && e <= '7') {
                // Octal, also of any length: \101 goes 1, 8, 65 and gives "A". The \0 that
                // EncodeValue writes comes back through here.
                std::uint16_t unit = static_cast<std::uint16_t>(e - '0');
                while (i < s.size() && s[i] >= '0' && s[i] <= '7')
                    unit = static_cast<std::uint16_t>((unit << 3) + (s[i++] - '0'));
                AppendUnit(out, unit);
            }
            // Any other escaped character is dropped, as it always was.
            keep = out.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            // Quotes may open and close anywhere in the value and are not part of the text. Spaces
            // after a closing one are skipped, so "a" b reads as ab.
            inQuotes = !inQuotes;
            if (!inQuotes) skipSpaces();
            keep = out.size();
        } else if (c == ';' && !inQuotes) {
            break;  // the rest of the line is a comment
        } else {
            out += c;
            ++i;
        }
    }
    // Drops the blanks before a comment or the line's end, so 12 ; x gives 12. Trimming stops at
    // keep: in a\t followed by two spaces the spaces go and the escaped tab stays. A single quote
    // anywhere turns trimming off.
    if (!quoted)
        while (out.size() > keep && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
    // Done on the decoded text, so it also works for a quoted value. Only one '@' goes, and a
    // single leading '@' is left alone.
    if (out.size() >= 2 && out[0] == '@' && out[1] == '@') out.erase(0, 1);
    return out;
}

// IniDocument looks its keys up in this written form. '%' becomes %25 and '\' becomes %5C, so
// neither can be mistaken for an escape or for a written '/'.
std::string EncodeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    std::size_t pos = 0;
    while (pos < name.size()) {
        const std::uint32_t cp = NextCodePoint(name, pos);
        if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') ||
            cp == '_' || cp == '-' || cp == '.') {
            out += static_cast<char>(cp);
        } else if (cp == '/') {
            out += '\\';
        } else if (cp <= 0xFF) {
            AppendPercent(out, cp, false);
        } else if (cp <= 0xFFFF) {
            AppendPercent(out, cp, true);
        } else {
            // Above 0xFFFF the character is written as its two UTF-16 halves: for U+1F600 v is
            // 0xF600, which gives %UD83D%UDE00.
            const std::uint32_t v = cp - 0x10000;
            AppendPercent(out, 0xD800 + (v >> 10), true);
            AppendPercent(out, 0xDC00 + (v & 0x3FF), true);
        }
    }
    return out;
}

// Comparing the written forms would give another order: "%E9" would come before "a", because '%'
// does, while U+00E9 belongs after "z". IniDocument uses this to place new keys and sections.
std::u16string NameOrder(std::string_view written) {
    std::u16string out;
    std::size_t pos = 0;
    // Reads exactly that many hex digits, or returns false when they run out or one is not hex.
    // The '%' is then taken as a plain character, so a badly written name still gets a place in
    // the order.
    const auto hexAt = [&](std::size_t at, int digits, std::uint32_t& v) {
        if (at + static_cast<std::size_t>(digits) > written.size()) return false;
        v = 0;
        for (int i = 0; i < digits; ++i) {
            const int h = HexValue(static_cast<unsigned char>(written[at + i]));
            if (h < 0) return false;
            v = v * 16 + static_cast<std::uint32_t>(h);
        }
        return true;
    };
    while (pos < written.size()) {
        std::uint32_t v = 0;
        if (written[pos] == '%' && pos + 1 < written.size() && written[pos + 1] == 'U' &&
            hexAt(pos + 2, 4, v)) {
            out += static_cast<char16_t>(v);
            pos += 6;
        } else if (written[pos] == '%' && hexAt(pos + 1, 2, v)) {
            out += static_cast<char16_t>(v);
            pos += 3;
        } else if (written[pos] == '\\') {
            out += u'/';
            ++pos;
        } else {
            const std::uint32_t cp = NextCodePoint(written, pos);
            if (cp <= 0xFFFF) {
                out += static_cast<char16_t>(cp);
            } else {
                // Split the same way as in EncodeName, so a character standing raw in the file
                // sorts equal to its %U spelling.
                out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
                out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            }
        }
    }
    return out;
}

}  // namespace tumblor::ini
