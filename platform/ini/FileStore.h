// The settings store in one plain INI file, Tumblor.conf.
//
// The file is read once, when the store is made, and only when it is a regular file of at most
// 1 MiB: a folder, pipe, device or socket in its place is refused without being opened (so a pipe
// never holds up the start), and so is a larger file. A file that cannot be read is never
// overwritten by the built-in list: the game plays with its defaults, the player is told at start,
// and at quit the file is kept under a name that says so ("Tumblor.conf.unreadable", or with a
// number after it) before the new store is written.
//
// At quit the game writes its keys and commits: the new content is made in memory from the file as
// it was read (every line the game does not own kept byte for byte), written to a new file beside
// the store, flushed to the disk, and renamed over the store; then the folder is flushed too.
// Nothing goes through the temporary folder. A kill at any moment leaves the old store or the new
// one; a failed write leaves the old one and says why.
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
    // A settings file larger than this is not one of ours.
    static constexpr std::uintmax_t kMostBytes = 1024 * 1024;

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
    // What was wrong with an unreadable file, in the system's words or ours.
    const std::string& unreadableBecause() const { return because_; }

  private:
    bool Write(const std::string& content);

    std::string path_;
    IniDocument doc_;  // the file as read (or as last committed)
    std::map<std::pair<std::string, std::string>, std::string> written_;  // since then
    Found found_ = Found::Nothing;
    std::string because_;
    std::string notice_;
    std::string why_;
};

// The name an unreadable store is kept under at quit: path + ".unreadable", or + ".unreadable.2",
// ".3", ... when that is taken.
std::string SetAsideName(const std::string& path);

// Removes the new file of a write that is under way, if there is one. Safe in a signal handler:
// a program ended by a signal in the middle of a commit leaves nothing beside the store.
void RemoveUnfinishedWrite() noexcept;

}  // namespace tumblor::ini
