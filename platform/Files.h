// The file system as the game uses it: folder listings, whole files, pictures.
#pragma once

#include <algorithm>
#include <cctype>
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

    // How a person orders two file names in the player's language, letter case aside: negative
    // when a comes first, 0 when they read alike. Without a language of its own, the letters A
    // to Z compare alike in either case and every other byte by its value.
    virtual int CompareNames(const std::string& a, const std::string& b) const {
        const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
        const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
        if (ia == a.end()) return ib == b.end() ? 0 : -1;
        if (ib == b.end()) return 1;
        return lower(*ia) < lower(*ib) ? -1 : 1;
    }
};

}  // namespace tumblor
