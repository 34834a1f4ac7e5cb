// The file system on the system's own calls and Qt's picture readers. Paths are bytes, used as
// the system gives them, whatever their encoding; only regular files are opened, and they are
// looked at before they are opened, so a pipe or device named like a game file holds nothing up.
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
    static constexpr int kMaxPictureSide = tumblor::kMaxPictureSide;

    std::vector<std::string> List(const std::string& folder, const std::string& pattern) override;
    std::optional<std::string> ReadWhole(const std::string& path) override;
    std::optional<std::string> ReadStart(const std::string& path, std::size_t most) override;
    std::optional<Surface> LoadPicture(const std::string& path) override;
    std::optional<std::pair<int, int>> PictureSize(const std::string& path) override;
    // A picture cut short, of a kind themes are not, too long, or of too many scans to decode in
    // a bounded time.
    std::string PictureRefusal(const std::string& path) override;
    // The order of the player's language (English where the system names none), accents in
    // their letters' places and letter case aside.
    int CompareNames(const std::string& a, const std::string& b) const override;

  private:
    QCollator collator_;
};

}  // namespace tumblor::qt
