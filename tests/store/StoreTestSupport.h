// Files and folders for the store's tests, on the system's own calls so paths stay bytes.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace tumblor::testing {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<none>";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

// The fixtures' folder: where the test is told it is (a copy of it, for a test run as a player
// who may not enter the build tree), else the source tree's.
inline std::string Fixture(const std::string& name) {
    const char* given = std::getenv("TUMBLOR_STORE_FIXTURES");
    const std::string folder = given && *given ? given : TUMBLOR_STORE_FIXTURES;
    return ReadBytes(folder + "/" + name);
}

// The file's [section] and Key=value lines in order, as written: (section, key, value).
struct Entry {
    std::string section, key, value;
    bool operator==(const Entry&) const = default;
};
inline std::vector<Entry> Entries(const std::string& text) {
    std::vector<Entry> out;
    std::string section;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty()) continue;
        if (line.front() == '[') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const auto eq = line.find('=');
        out.push_back({section, line.substr(0, eq), line.substr(eq + 1)});
    }
    return out;
}

// A folder of the test's own, removed afterwards (permissions given back first).
struct TempFolder {
    std::string path;
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tumblor-store-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : "";
        EXPECT_FALSE(path.empty());
    }
    ~TempFolder() {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(
                 path, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            ::chmod(it->path().c_str(), 0700);
        ::chmod(path.c_str(), 0700);
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    // The names in a folder (hidden ones too), sorted.
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

inline bool Privileged() {
    return ::geteuid() == 0;
}

}  // namespace tumblor::testing
