// The file system as the game uses it: folder listings, whole files, pictures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Surface.h"

namespace tumblor {

class Files {
  public:
    virtual ~Files() = default;
    // Names (not paths) of the ordinary, visible files in folder whose names match pattern
    // ("*.Thm"), ignoring letter case. A missing folder gives no names.
    virtual std::vector<std::string> List(const std::string& folder,
                                          const std::string& pattern) = 0;
    // The whole file, byte for byte; nothing when it cannot be read.
    virtual std::optional<std::string> ReadWhole(const std::string& path) = 0;
    // The picture in the file as 0x00RRGGBB pixels; nothing when it is not a readable picture.
    virtual std::optional<Surface> LoadPicture(const std::string& path) = 0;
};

}  // namespace tumblor
