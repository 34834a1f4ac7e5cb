// One game at a time on one settings store. Two games that both read the store at their start
// and write it at their quit would lose the first one's result, so the store is locked for the
// whole run; a second game sees the lock and ends without touching the store.
//
// The lock is a lock file of the game's own beside the store's real file (its symbolic links
// followed), "Tumblor.conf.lock", held with flock(): two links to one file are one store, a folder
// the game may write but not list still locks, and another program's lock on the folder (a
// backup or sync tool) is none of the game's business. The system drops the lock when the
// program ends, however it ends; the file goes when the game that holds it ends.
#pragma once

#include <string>

namespace tumblor::ini {

class RunLock {
  public:
    enum class State {
        Mine,       // this game holds the store
        Elsewhere,  // another game holds it
        Unusable,   // no lock file can be made or locked there (a folder that may not be
                    // written, a file system without locks): the game plays unlocked, as before
    };

    // Locks the store at storePath, making its folder when it is missing (not the folder a link
    // points into).
    explicit RunLock(const std::string& storePath);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    State state() const { return state_; }
    // Gives the store up now, as the end of the game does.
    void Release();

  private:
    int fd_ = -1;
    State state_ = State::Unusable;
    std::string path_;
};

// Removes the lock file this game holds, if it holds one. Safe in a signal handler: a game ended
// at once by a signal leaves no lock file (the system drops the lock itself).
void RemoveHeldLock() noexcept;

}  // namespace tumblor::ini
