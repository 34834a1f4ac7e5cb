// The characters of a text as the bitmap font lays them out: one 7-pixel cell per character.
#pragma once

#include <string>

namespace tumblor {

// The text (UTF-8) in upper case by the full rules, one element per character cell: "straße"
// becomes "STRASSE" (7 cells). A byte that is not part of a well-formed UTF-8 sequence is one
// character of its own (U+FFFD).
std::u32string UpperCaseCells(const std::string& utf8);

// The number of 7-pixel cells the text takes on the machine.
int TextCells(const std::string& utf8);

// The text's first `cells` cells (UTF-8, in upper case): what of a name fits its place on the
// list or the statistics panel. A text of no more cells draws the same as the text itself.
std::string FirstCells(const std::string& utf8, int cells);

}  // namespace tumblor
