// The file system on Qt: folder listings, whole files, pictures.
#pragma once

#include <QCollator>

#include "platform/Files.h"

namespace tumblor::qt {

class QtFiles : public Files {
  public:
    QtFiles();

    // The game's pictures are a few hundred pixels on a side (a theme is 435 x 37, the sprite
    // sheet 474 x 337). A file that claims more than this on either side is not a theme; decoding
    // it would take hundreds of megabytes and stall the start, so it is refused unread.
    static constexpr int kMaxPictureSide = 4096;

    std::vector<std::string> List(const std::string& folder, const std::string& pattern) override;
    std::optional<std::string> ReadWhole(const std::string& path) override;
    std::optional<Surface> LoadPicture(const std::string& path) override;
    // The order of the player's language (English where the system names none), accents in
    // their letters' places and letter case aside.
    int CompareNames(const std::string& a, const std::string& b) const override;

  private:
    QCollator collator_;
};

}  // namespace tumblor::qt
