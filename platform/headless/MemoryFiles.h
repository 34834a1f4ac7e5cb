// A file system held in memory: files with contents, pictures, folders.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "platform/Files.h"

namespace tumblor::headless {

class MemoryFiles : public Files {
  public:
    std::map<std::string, std::string> files;  // path -> bytes
    std::map<std::string, Surface> pictures;   // path -> decoded picture (also counts as a file)
    std::set<std::string> folders;             // paths of folders (a folder named x.Thm, ...)
    int pictureLoads = 0;

    static std::string Lower(std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    std::vector<std::string> List(const std::string& folder, const std::string& pattern) override {
        // Only "*.ext" patterns are used by the game.
        const std::string ext = Lower(pattern.substr(1));
        std::string dir = folder;
        if (!dir.empty() && dir.back() != '/') dir += '/';
        std::set<std::string> names;
        auto consider = [&](const std::string& path) {
            if (path.rfind(dir, 0) != 0) return;
            const std::string name = path.substr(dir.size());
            if (name.find('/') != std::string::npos) return;
            if (name.size() >= ext.size() && Lower(name.substr(name.size() - ext.size())) == ext)
                names.insert(name);
        };
        for (auto& [p, _] : files) consider(p);
        for (auto& [p, _] : pictures) consider(p);
        return {names.begin(), names.end()};
    }
    std::optional<std::string> ReadWhole(const std::string& path) override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    std::optional<Surface> LoadPicture(const std::string& path) override {
        ++pictureLoads;
        auto it = pictures.find(path);
        if (it == pictures.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace tumblor::headless
