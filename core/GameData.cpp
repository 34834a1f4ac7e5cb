// The machine's built-in data, handed out one item at a time, and the game tables built from it.
#include <cmath>
#include <string_view>

#include "core/GameData.h"

#include "spine/PayLine.h"

#include "base/Map.h"

namespace tumblor {

namespace {

// Keeps the wheel positions, reel strips, pay table and starting high scores as comma-separated
// text and builds the game's tables from it. A section name picks the text, and each read takes
// the characters up to the next comma. The number reader builds on the text reader, and the table
// builder must ask for items in exactly the stored order. The texts are static because views into
// them are returned.
std::string_view SectionText(const std::string& section) {
    static const std::string wheelCordinates = "93,137,181,117,73,29,";
    static const std::string wheelObjects =
        "9,3,7,3,8,5,3,2,4,7,2,7,5,9,3,7,5,2,3,6,"
        "10,2,7,2,0,8,7,3,4,2,9,7,0,8,3,2,8,11,8,2,"
        "12,8,7,5,13,7,8,0,8,4,3,13,7,3,12,13,7,0,8,3,";
    static const std::string objectData =
        "3-3-3,10,2,3-0-3,10,2,3-10-3,10,2,3-3-0,10,2,3-0-0,10,2,3-10-0,10,2,"
        "3-3-12,10,3,3-0-12,10,3,3-10-12,10,3,3-3-4,10,3,3-0-4,10,3,3-10-4,10,3,"
        "7-7-7,15,4,7-11-7,15,4,7-7-12,15,5,7-11-12,15,5,7-7-4,15,5,7-11-4,15,5,"
        "6-8-8,25,6,8-8-8,25,6,6-8-12,25,7,8-8-12,25,7,6-8-4,25,7,8-8-4,25,7,"
        "5-0-0,50,8,5-0-5,50,8,5-0-12,50,9,5-0-4,50,9,"
        "4-4-12,75,10,6-4-12,75,10,6-11-12,75,10,4-11-12,75,10,"
        "4-4-4,75,10,6-4-4,75,10,6-11-4,75,10,4-11-4,75,10,"
        "9-10-12,100,11,9-9-12,100,11,";
    static const std::string highScoreData =
        "Comet,150,Meteor,140,Rocket,130,Planet,120,Galaxy,110,"
        "Nova,100,Orbit,90,Quasar,80,Nebula,70,Pulsar,60,";
    if (section == "WheelCordinates") return wheelCordinates;
    if (section == "WheelObjects") return wheelObjects;
    if (section == "ObjectData") return objectData;
    if (section == "HighScoreData") return highScoreData;
    return {};
}

}  // namespace

std::string GameData::GetDataItemText(const std::string& section) {
    // One reading position serves every section: a caller reads a section to its end, and the
    // position is then back at the start for the next one.
    const std::string_view text = SectionText(section);
    // An unknown section gives an empty item and leaves the reading position where it was.
    if (text.empty()) return {};
    std::string item;
    for (;;) {
        if (dataCursor_ >= static_cast<int16>(text.size())) {
            dataCursor_ = 0;
            break;
        }
        const char c = text[static_cast<size_t>(dataCursor_)];
        ++dataCursor_;
        if (c == ',') break;
        item += c;
    }
    // Every section ends in a comma, so the wrap happens here: after "29," the position is 21, the
    // length of WheelCordinates, and goes back to 0.
    if (dataCursor_ == static_cast<int16>(text.size())) dataCursor_ = 0;
    return item;
}

double GameData::GetDataItem(const std::string& section) {
    const std::string item = GetDataItemText(section);
    // std::stod throws on empty text, so an empty item reads as 0.
    return item.empty() ? 0.0 : std::stod(item);
}

void GameData::BuildGameTables(TablesPart& tables) {
    auto next = [this](const char* section) {
        return static_cast<int16>(std::lround(GetDataItem(section)));
    };
    for (int k = 0; k < theme::kSymbols; ++k)
        tables.SymbolLeft[k] = static_cast<int16>(theme::Symbol(k).x);
    // Stored as three left edges, then three widths: wheel 0 gets 93 and 117, wheel 1 gets 137 and
    // 73, each pair adding up to 210.
    for (int j = 0; j < 2; ++j)
        for (int w = 0; w < kWheels; ++w) tables.WheelCoords[w][j] = next("WheelCordinates");
    // The strips are stored one whole wheel after another, so the wheel loop must be the outer
    // one.
    for (int w = 0; w < kWheels; ++w)
        for (int p = 0; p < kStripLength; ++p) tables.Strip[p][w] = next("WheelObjects");
    for (PayLine& row : tables.PayTable) {
        row.Pattern = GetDataItemText("ObjectData");
        row.Pay = next("ObjectData");
        row.Level = next("ObjectData");
        row.Symbols = PatternSymbols(row.Pattern);
    }
    // A line that no row names keeps -1.
    tables.PayRowOf.fill(-1);
    for (size_t r = tables.PayTable.size(); r-- > 0;) {
        const std::array<int16, kWheels>& s = tables.PayTable[r].Symbols;
        const auto in = [](int16 v) { return v >= 0 && v < TablesPart::kSymbolCount; };
        if (in(s[0]) && in(s[1]) && in(s[2]))  // the first row of a line wins: filled last
            tables.PayRowOf[TablesPart::LineIndex(s[0], s[1], s[2])] = static_cast<int16>(r);
    }
    tables.ManiaSymbols = {"9", "10", "12"};
    // The suffix makes a full three-part pattern, so "10" is parsed as "10-0-0" and its first
    // symbol taken.
    for (size_t k = 0; k < kManiaSymbols; ++k)
        tables.ManiaSymbolNumbers[k] = PatternSymbols(tables.ManiaSymbols[k] + "-0-0")[0];
}

}  // namespace tumblor
