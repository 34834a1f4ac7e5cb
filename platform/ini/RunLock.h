// One game at a time on one settings store. Two games that both read the store at their start
// and write it at their quit would lose the first one's result, so the store's folder is locked
// for the whole run; a second game sees the lock and ends without touching the store. The system
// drops the lock when the program ends, however it ends.
#pragma once

#include <string>

namespace tumblor::ini {

class RunLock {
  public:
    enum class State {
        Mine,       // this game holds the store
        Elsewhere,  // another game holds it
        Unusable,   // the folder cannot be locked here (made, opened, or a file system without
                    // locks): the game plays unlocked, as before
    };

    // Locks the folder of the store at storePath, making it when it is missing.
    explicit RunLock(const std::string& storePath);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    State state() const { return state_; }

  private:
    int fd_ = -1;
    State state_ = State::Unusable;
};

}  // namespace tumblor::ini
