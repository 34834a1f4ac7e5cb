// The file system as the game uses it: folder listings, whole files, pictures.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Surface.h"

namespace tumblor {

// A picture larger than this on either side is refused unread: the game's pictures are a few
// hundred pixels on a side, and decoding such a file would take hundreds of megabytes.
inline constexpr int kMaxPictureSide = 4096;

class Files {
  public:
    virtual ~Files() = default;
    // Names (not paths) of the ordinary, visible files in folder whose names match pattern
    // ("*.Thm"), ignoring letter case. A missing folder gives no names.
    virtual std::vector<std::string> List(const std::string& folder,
                                          const std::string& pattern) = 0;
    // The whole file, byte for byte; nothing when it cannot be read.
    virtual std::optional<std::string> ReadWhole(const std::string& path) = 0;
    // The file's first `most` bytes (all of them when it is shorter), never reading more; nothing
    // when it is not a regular file or cannot be read.
    virtual std::optional<std::string> ReadStart(const std::string& path, std::size_t most) {
        std::optional<std::string> bytes = ReadWhole(path);
        if (bytes && bytes->size() > most) bytes->resize(most);
        return bytes;
    }
    // The picture in the file as 0x00RRGGBB pixels; nothing when it is not a readable picture
    // or is larger than kMaxPictureSide on a side.
    virtual std::optional<Surface> LoadPicture(const std::string& path) = 0;
    // The width and height the picture in the file says it has, read from its header alone;
    // nothing when that cannot be told.
    virtual std::optional<std::pair<int, int>> PictureSize(const std::string& path) {
        (void)path;
        return std::nullopt;
    }
    // Why LoadPicture gives nothing for the file, in words for the player ("its data ends before
    // all of its pixels"); empty when that is not known.
    virtual std::string PictureRefusal(const std::string& path) {
        (void)path;
        return {};
    }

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
