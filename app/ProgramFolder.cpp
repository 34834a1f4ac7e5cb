// Where the program's data is.
#include "app/ProgramFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace tumblor::app {

namespace {

// stat() follows links, so a link to a folder counts as one. A path that is missing or cannot be
// reached fails the call and counts as no folder.
bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// "/opt/game//" becomes "/opt/game". The size test keeps "/" as it is, for stripping it would
// leave an empty path.
std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string ProgramDirectory() {
    std::vector<char> buffer(4096);
    for (;;) {
        // readlink() writes no closing zero and cuts a long path without an error. A result that
        // fills the buffer may therefore be cut, so it is read again with twice the room.
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        if (static_cast<std::size_t>(n) < buffer.size()) {
            const std::string exe(buffer.data(), static_cast<std::size_t>(n));
            const std::size_t slash = exe.rfind('/');
            if (slash == std::string::npos) return {};
            return slash == 0 ? "/" : exe.substr(0, slash);
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string FindProgramFolder(const std::string& programDir) {
    const std::string here = WithoutTrailingSeparator(programDir.empty() ? "." : programDir);
    if (IsFolder(here + "/Gfx") || IsFolder(here + "/Sfx") || IsFile(here + "/manual.txt"))
        return here;
    // <program>/../share/tumblor, the parent taken by name as the program's path says it.
    const std::size_t slash = here.rfind('/');
    const std::string parent = slash == std::string::npos ? "." : here.substr(0, slash);
    // "/usr/bin" gives "/usr/share/tumblor"; "/bin" has an empty parent and gives
    // "/share/tumblor".
    const std::string installed = (parent.empty() ? "" : parent) + "/share/tumblor";
    if (IsFolder(installed)) return installed;
    return here;
}

std::string FindSoundModule(const std::string& programDir, const std::string& fileName) {
    const std::string here = WithoutTrailingSeparator(programDir.empty() ? "." : programDir);
    const std::string beside = here + "/" + fileName;
    if (IsFile(beside)) return beside;
    const std::string installed = here + "/../" TUMBLOR_MODULE_DIR "/" + fileName;
    if (IsFile(installed)) return installed;
    // With neither file there, the caller still gets a path, so the failed load has a name to
    // report.
    return beside;
}

}  // namespace tumblor::app
