// The settings store in one plain INI file, read and written with the system's own calls, so the
// path's bytes are used as they are and every failure has the system's reason.
#include "platform/ini/FileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

namespace tumblor::ini {

namespace {

// --- The new file of a write under way, for a signal handler to remove ---
char g_unfinished[PATH_MAX];
volatile sig_atomic_t g_hasUnfinished = 0;

void NoteUnfinished(const std::string& path) {
    if (path.size() >= sizeof g_unfinished) return;
    std::memcpy(g_unfinished, path.c_str(), path.size() + 1);
    g_hasUnfinished = 1;
}

void ForgetUnfinished() {
    g_hasUnfinished = 0;
}

// Holds off SIGINT, SIGTERM and SIGHUP while the new file is made and noted, so that a signal
// cannot end the program between the two and leave the file behind.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGINT);
        sigaddset(&held, SIGTERM);
        sigaddset(&held, SIGHUP);
        ::pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t before_{};
};

std::string Reason(int error) {
    return std::strerror(error);
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a named pipe (FIFO), not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

std::string TooLarge(std::uintmax_t bytes) {
    return "it is " + std::to_string(bytes) + " bytes long, and a settings file of Tumblor is " +
           "never more than " + std::to_string(FileStore::kMostBytes / 1024) + " KiB (" +
           std::to_string(FileStore::kMostBytes) + " bytes)";
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct Contents {
    FileStore::Found found = FileStore::Found::Nothing;
    std::string bytes;
    std::string because;
};

Contents Unreadable(std::string because) {
    return {FileStore::Found::Unreadable, {}, std::move(because)};
}

// The file's bytes, read only when it is a regular file of at most kMostBytes. It is looked at
// before it is opened, and opened without waiting, so a pipe put in its place cannot hold the
// start up.
Contents ReadStore(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};  // nothing there yet
        return Unreadable(Reason(errno));
    }
    if (!S_ISREG(st.st_mode)) return Unreadable(KindOf(st.st_mode));
    if (static_cast<std::uintmax_t>(st.st_size) > FileStore::kMostBytes)
        return Unreadable(TooLarge(static_cast<std::uintmax_t>(st.st_size)));

    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Unreadable(Reason(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // It may have been swapped for something else since it was looked at.
    if (::fstat(fd, &st) != 0) return Unreadable(Reason(errno));
    if (!S_ISREG(st.st_mode)) return Unreadable(KindOf(st.st_mode));

    Contents c{FileStore::Found::Store, {}, {}};
    // Room for what the file says it holds and a byte more, so a file that grew shows; more
    // room as it is needed, up to a byte beyond the most the game reads.
    constexpr std::size_t kMost = FileStore::kMostBytes + 1;
    c.bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, kMost));
    std::size_t got = 0;
    while (got < kMost) {
        if (got == c.bytes.size()) c.bytes.resize(std::min(2 * c.bytes.size(), kMost));
        const ssize_t n = ::read(fd, c.bytes.data() + got, c.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Unreadable(Reason(errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > FileStore::kMostBytes) {
        // It grew while it was read.
        ::fstat(fd, &st);
        return Unreadable(TooLarge(std::max<std::uintmax_t>(got, st.st_size)));
    }
    c.bytes.resize(got);
    return c;
}

bool MakeFolders(const std::string& folder, int& error) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        error = ENOTDIR;
        return false;
    }
    const std::string parent = FolderOf(folder);
    if (parent != folder && !MakeFolders(parent, error)) return false;
    // A new configuration folder is the player's alone.
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) return true;
    error = errno;
    return false;
}

// The letters of a scratch file's name after ".new-", and how many: a write's own name, and what
// the clean-up at start knows a left-over scratch file by.
constexpr std::string_view kScratchLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kScratchLength = 8;

std::string RandomPart() {
    unsigned char bytes[kScratchLength] = {};
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        const auto seed = static_cast<unsigned long>(std::time(nullptr)) ^
                          (static_cast<unsigned long>(::getpid()) << 16);
        for (std::size_t i = 0; i < sizeof bytes; ++i)
            bytes[i] = static_cast<unsigned char>(seed >> (3 * i));
    }
    std::string out;
    for (unsigned char b : bytes) out += kScratchLetters[b % kScratchLetters.size()];
    return out;
}

bool WriteAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// Renames from to the free name of SetAsideName, never over anything that is there.
bool MoveAside(const std::string& from, std::string& to, int& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        to = SetAsideName(from);
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) {
            error = errno;
            return false;
        }
        // A file system that cannot rename without replacing: the name was free a moment ago.
        if (::rename(from.c_str(), to.c_str()) == 0) return true;
        error = errno;
        return false;
    }
    error = EEXIST;
    return false;
}

bool Letter(char c) {
    return kScratchLetters.find(c) != std::string_view::npos;
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

Target ResolveLinks(const std::string& path) {
    Target t{path, false, 0};
    // As many links in a row as the system itself follows.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(t.path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return t;
        std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
        const ssize_t n = ::readlink(t.path.c_str(), to.data(), to.size());
        if (n < 0) {
            t.error = errno;
            return t;
        }
        to.resize(static_cast<std::size_t>(n));
        t.link = true;
        t.path = !to.empty() && to[0] == '/' ? to : FolderOf(t.path) + "/" + to;
    }
    t.error = ELOOP;
    return t;
}

bool WriteUnderWay() noexcept {
    return g_hasUnfinished != 0;
}

void RemoveLeftoverWrites(const std::string& storePath) {
    const Target t = ResolveLinks(storePath);
    if (t.error != 0) return;
    const std::string folder = FolderOf(t.path);
    const std::size_t slash = t.path.rfind('/');
    const std::string prefix =
        (slash == std::string::npos ? t.path : t.path.substr(slash + 1)) + ".new-";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;  // a folder that may not be listed keeps what it holds
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        // Exactly the new files of a write: the store's name, ".new-" and its letters.
        if (name.size() != prefix.size() + kScratchLength ||
            name.compare(0, prefix.size(), prefix) != 0 ||
            !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         Letter))
            continue;
        const std::string path = folder + "/" + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
    }
    ::closedir(dir);
}

std::string SetAsideName(const std::string& path) {
    std::string name = path + ".unreadable";
    for (int n = 2; Exists(name) && n < 1000; ++n) name = path + ".unreadable." + std::to_string(n);
    return name;
}

void RemoveUnfinishedWrite() noexcept {
    if (g_hasUnfinished) ::unlink(g_unfinished);
}

FileStore::FileStore(std::string path) : path_(std::move(path)) {
    Contents c = ReadStore(path_);
    found_ = c.found;
    if (found_ == Found::Store) doc_ = IniDocument(std::move(c.bytes));
    if (found_ != Found::Unreadable) return;

    notice_ = "Tumblor cannot read its settings file " + path_ + ": " + c.because +
              ". The game starts with the built-in settings and high-score list.";
    const std::string folder = FolderOf(path_);
    if (::access(folder.c_str(), W_OK | X_OK) == 0) {
        notice_ += " When you quit, that file is kept as " + SetAsideName(path_) +
                   " and a new settings file is written in its place.";
    } else {
        notice_ += " Tumblor cannot set it aside in its folder (" + Reason(errno) +
                   "), so nothing will be saved when you quit.";
    }
}

std::string FileStore::ReadText(const std::string&, const std::string& section,
                                const std::string& key, const std::string& fallback) {
    return doc_.Get(section, key).value_or(fallback);
}

void FileStore::WriteText(const std::string&, const std::string& section, const std::string& key,
                          const std::string& value) {
    written_[{section, key}] = value;
}

bool FileStore::Commit() {
    why_.clear();
    setAsideAs_.clear();
    // The file as it is now: what another program or the player changed during the game is
    // kept, and only the game's own keys are the game's. One that could not be read at start
    // is set aside as the player was told; one that can no longer be read is set aside too.
    bool setAside = found_ == Found::Unreadable;
    IniDocument now;
    std::string changed;
    if (!setAside) {
        Contents c = ReadStore(path_);
        if (c.found == Found::Store) now = IniDocument(std::move(c.bytes));
        if (c.found == Found::Unreadable) {
            setAside = true;
            changed = "can no longer be read (" + c.because + ")";
        }
    }
    const auto withOurs = [this](IniDocument doc) {
        for (const auto& [name, value] : written_) doc.Set(name.first, name.second, value);
        return doc.Text();
    };
    std::string content = withOurs(std::move(now));
    if (content.size() > kMostBytes) {
        // Other lines and the game's together would be more than the game reads: the file is
        // kept as it is beside a new one with the game's own settings.
        changed = "holds more lines of others than fit beside the game's own (" +
                  std::to_string(content.size()) + " bytes together, at most " +
                  std::to_string(kMostBytes) + ")";
        setAside = true;
        content = withOurs(IniDocument());
    }
    written_.clear();
    if (!Write(content, setAside)) return false;
    if (!changed.empty() && !setAsideAs_.empty())
        std::fprintf(stderr, "tumblor: the settings file %s %s; it is kept as %s.\n", path_.c_str(),
                     changed.c_str(), setAsideAs_.c_str());
    doc_ = IniDocument(std::move(content));
    found_ = Found::Store;
    notice_.clear();
    return true;
}

bool FileStore::Write(const std::string& content, bool setAside) {
    const auto fail = [this](int error) {
        why_ = Reason(error);
        return false;
    };
    // A store that is a link to a file of the player's elsewhere stays one: the file it points
    // to is written, also when the link is dangling, provided the folder it points into is
    // there. A store set aside is moved as it is, link or not.
    setAside = setAside && Exists(path_);
    std::string target = path_;
    bool link = false;
    if (!setAside) {
        const Target t = ResolveLinks(path_);
        if (t.error != 0) return fail(t.error);
        target = t.path;
        link = t.link;
        if (link && !IsFolder(FolderOf(target))) {
            why_ = "it is a symbolic link to " + target + ", whose folder does not exist";
            return false;
        }
    }
    bool replacing = false;
    struct stat old {};
    if (!setAside && ::stat(target.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return fail(EISDIR);
        if (!S_ISREG(old.st_mode)) {
            why_ = KindOf(old.st_mode);
            return false;
        }
        // Renaming needs only the folder, so a file the player made read-only is respected here.
        if (::access(target.c_str(), W_OK) != 0) return fail(errno);
        replacing = true;
    }
    const std::string folder = FolderOf(target);
    int error = 0;
    if (!MakeFolders(folder, error)) return fail(error);

    std::string scratch;
    int fd = -1;
    {
        const SignalsHeld held;
        for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
            scratch = target + ".new-" + RandomPart();
            fd =
                ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd < 0 && errno != EEXIST) return fail(errno);
        }
        if (fd < 0) return fail(EEXIST);
        NoteUnfinished(scratch);
    }
    const auto abandon = [&](int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(scratch.c_str());
        ForgetUnfinished();
        return fail(err);
    };
    if (replacing) {
        // The new file is the player's as the old one was.
        ::fchmod(fd, old.st_mode & 07777);
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
    }
    if (!WriteAll(fd, content) || ::fsync(fd) != 0) return abandon(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon(errno);

    std::string aside;
    if (setAside && !MoveAside(path_, aside, error)) return abandon(error);
    if (::rename(scratch.c_str(), target.c_str()) != 0) {
        const int err = errno;
        // The file set aside goes back where it was: nothing is changed.
        if (setAside) ::rename(aside.c_str(), path_.c_str());
        return abandon(err);
    }
    setAsideAs_ = aside;
    ForgetUnfinished();
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace tumblor::ini
