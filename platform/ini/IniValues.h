// How names and values are spelt in Tumblor.conf. The file has always been written this way, so
// every store a player has reads back exactly, and an older game reads what this one writes.
//
// A value is plain text. It is written as it stands, except that
//   - a value starting with '@' gets a second '@' in front ("@at" is written "@@at");
//   - a backslash and a double quote get a backslash ("\\", "\"");
//   - control characters are written as escapes: \0 \a \b \f \n \r \t \v, the others as \x1f
//     (hex); a digit 0-9, a-f or A-F right after such an escape is written as \x.. too;
//   - the whole value is put in double quotes when it holds ';', ',' or '=', or when what is
//     written starts or ends with a space.
// Bytes from 0x7F up are written as they are, so a name keeps its bytes whatever its encoding.
//
// A section or key name is written with letters, digits and "_-." as they are, '/' as '\' and
// every other character as %XX (code points up to 0xFF) or %UXXXX.
#pragma once

#include <string>
#include <string_view>

namespace tumblor::ini {

// The value as it goes after "Key=".
std::string EncodeValue(std::string_view text);

// The text of a value as it stands after "Key=" (without the spaces around it): quotes removed,
// escapes undone, an unquoted ';' and what follows it taken as a comment, a leading "@@" read
// as "@". Nothing else is interpreted: "a,b" is the text a,b, "@Variant(...)" is that text.
std::string DecodeValue(std::string_view written);

// A section or key name as it is written in the file.
std::string EncodeName(std::string_view name);

// The order of names in the file: a name as written, brought back to the characters it stands
// for (as UTF-16 code units); sections and keys are sorted by these.
std::u16string NameOrder(std::string_view written);

}  // namespace tumblor::ini
