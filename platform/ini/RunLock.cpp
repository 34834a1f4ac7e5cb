// The store's lock file, locked with flock(): held by the open file, given up when it is closed or
// the program ends. The file is made when missing and removed by the game that held it, so a game
// that opened it just before checks, once it holds the lock, that it still holds the file at that
// name, and tries again when it does not.
#include "platform/ini/RunLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include "platform/ini/FileStore.h"

namespace tumblor::ini {

namespace {

// The lock file this game holds, for a signal handler to remove.
char g_held[PATH_MAX];
volatile std::sig_atomic_t g_holds = 0;

bool MakeFolders(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    const std::size_t slash = folder.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash)))
        return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// The lock file opened, never through a link of its own; -1 when it cannot be.
int OpenLockFile(const std::string& path) {
    constexpr int kHow = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kHow, 0600);
    // A lock file of another user's in a shared folder still locks when it can be read.
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | kHow);
    return fd;
}

}  // namespace

RunLock::RunLock(const std::string& storePath) {
    const Target target = ResolveLinks(storePath);
    if (target.error != 0) return;
    if (!target.link && !MakeFolders(FolderOf(target.path))) return;
    const std::string lockPath = target.path + ".lock";
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = OpenLockFile(lockPath);
        if (fd < 0) return;
        int result;
        do {
            result = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            if (errno == EWOULDBLOCK) state_ = State::Elsewhere;
            ::close(fd);
            return;
        }
        // The game that held it may have removed the file since it was opened here.
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && ::lstat(lockPath.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            fd_ = fd;
            path_ = lockPath;
            state_ = State::Mine;
            if (path_.size() < sizeof g_held) {
                std::memcpy(g_held, path_.c_str(), path_.size() + 1);
                g_holds = 1;
            }
            return;
        }
        ::close(fd);
    }
}

RunLock::~RunLock() {
    Release();
}

void RunLock::Release() {
    if (fd_ < 0) return;
    g_holds = 0;
    // Removed while it is still held, so no other game takes a file about to go.
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

void RemoveHeldLock() noexcept {
    if (g_holds) ::unlink(g_held);
}

}  // namespace tumblor::ini
