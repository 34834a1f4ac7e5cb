// The settings store in one plain INI file, Tumblor.conf.
//
// The file is read when the store is made, and only when it is a regular file of at most
// kMostBytes: a folder, pipe, device or socket in its place is refused without being opened (so a
// pipe never holds up the start), and so is a larger file. A file that cannot be read is never
// overwritten by the built-in list: the game plays with its defaults, the player is told at start,
// and at quit the file is kept under a name that says so ("Tumblor.conf.unreadable", or with a
// number after it) before the new store is written.
//
// At quit the game writes its keys and commits: the file is read again as it is then, and the new
// content is made in memory from it (every line the game does not own kept byte for byte, also
// those another program wrote during the game), written to a new file beside the store, flushed to
// the disk, and renamed over the store; then the folder is flushed too. Nothing goes through the
// temporary folder. A kill at any moment leaves the old store or the new one; a failed write
// leaves the old one and says why. The game never writes more than it reads: should the others'
// lines and its own together come to more than kMostBytes, the file is set aside as it is and the
// new one holds the game's own settings.
//
// A store that is a symbolic link stays one: the file at the end of its links is read and
// written, also when the link is dangling, as long as the folder it points into is there.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/SettingsStore.h"
#include "platform/ini/IniDocument.h"

namespace tumblor::ini {

class FileStore : public SettingsStore {
  public:
    // The lines of others (the player's notes, other programs' sections) the game always keeps
    // whole, and room for its own keys beside them (they take a few kilobytes at their longest).
    static constexpr std::uintmax_t kOthersBytes = 1024 * 1024;
    static constexpr std::uintmax_t kOwnRoom = 64 * 1024;
    // A settings file larger than this is not one of ours, and the game never writes one.
    static constexpr std::uintmax_t kMostBytes = kOthersBytes + kOwnRoom;

    enum class Found {
        Nothing,     // no file yet (the first run)
        Store,       // a file that was read
        Unreadable,  // something that cannot be read as the store; it is set aside at quit
    };

    // The store in this file (the path's bytes as the system takes them); it is read now.
    explicit FileStore(std::string path);

    // The app argument is the file itself: the game has one application name.
    std::string ReadText(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) override;
    void WriteText(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
    bool Commit() override;
    std::string Describe() override { return path_; }
    std::string StartNotice() override { return notice_; }
    std::string WhyNotSaved() override { return why_; }

    Found found() const { return found_; }

  private:
    // setAside: whatever stands at the store's path is kept under SetAsideName first.
    bool Write(const std::string& content, bool setAside);

    std::string path_;
    IniDocument doc_;  // the file as read (or as last committed)
    std::map<std::pair<std::string, std::string>, std::string> written_;  // since then
    Found found_ = Found::Nothing;
    std::string notice_;
    std::string why_;
    std::string setAsideAs_;  // where the last commit kept the file it set aside
};

// The name an unreadable store is kept under at quit: path + ".unreadable", or + ".unreadable.2",
// ".3", ... when that is taken.
std::string SetAsideName(const std::string& path);

// Removes the new file of a write that is under way, if there is one. Safe in a signal handler:
// a program ended by a signal in the middle of a commit leaves nothing beside the store.
void RemoveUnfinishedWrite() noexcept;
// A new file is being written beside the store now. Safe in a signal handler.
bool WriteUnderWay() noexcept;

// Removes the new files that writes of earlier runs left beside the store (a run killed in the
// middle of its write): files named like the store with ".new-" and eight letters after it. Only
// for the game that holds the store's lock.
void RemoveLeftoverWrites(const std::string& storePath);

// The file at the end of a path's symbolic links (relative links taken from the link's folder),
// whether it was reached through any, and the system's error when the links cannot be followed
// (ELOOP: too many in a row). The file itself need not exist.
struct Target {
    std::string path;
    bool link = false;
    int error = 0;
};
Target ResolveLinks(const std::string& path);

// The folder a path names a file in: "." for a bare name, "/" for a file of the root.
std::string FolderOf(const std::string& path);

}  // namespace tumblor::ini
