// Where the player's settings file is.
#include "platform/ini/StorePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace tumblor::ini {

namespace {

bool Absolute(const char* path) {
    return path && path[0] == '/';
}

std::string Home() {
    const char* home = std::getenv("HOME");
    if (Absolute(home)) return home;
    // No usable HOME: the home folder of the user the program runs as.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        Absolute(found->pw_dir))
        return found->pw_dir;
    return "/";
}

}  // namespace

std::string DefaultStorePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder = Absolute(config) ? std::string(config) : Home() + "/.config";
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder == "/") folder.clear();
    return folder + "/Tumblor/Tumblor.conf";
}

}  // namespace tumblor::ini
