// The machine's built-in data, handed out one item at a time, and the game tables built from it.
#pragma once

#include <string>

#include "spine/Machine.h"

namespace tumblor {

class GameData {
  public:
    // The next item of a section ("WheelCordinates", "WheelObjects", "ObjectData",
    // "HighScoreData") as text, or as a number.
    std::string GetDataItemText(const std::string& section);
    double GetDataItem(const std::string& section);
    // The symbol cells, wheel coordinates, reel strips, pay table and Mania symbols.
    void BuildGameTables(TablesPart& tables);

    // Where the next reading starts (0 once a section has been read to its end).
    int16 DataCursor() const { return dataCursor_; }

  private:
    int16 dataCursor_ = 0;  // one reading position serves every section
};

}  // namespace tumblor
