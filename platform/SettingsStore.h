// The per-user settings store: application / section / key, each holding one text value.
#pragma once

#include <string>

namespace tumblor {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::string ReadText(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& fallback) = 0;
    virtual void WriteText(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& value) = 0;
    // Make everything written so far durable, all at once. False when the store could not be
    // written; then the store on disk keeps what it held before.
    virtual bool Commit() = 0;
    // Where the store lives, in words a player can act on (for a message when Commit fails).
    virtual std::string Describe() = 0;
    // What the player must be told once at start about the store (one that cannot be read, and
    // what becomes of it at quit); empty when all is well.
    virtual std::string StartNotice() { return {}; }
    // Why the last Commit failed, in the system's words ("No space left on device"); empty when
    // that is not known.
    virtual std::string WhyNotSaved() { return {}; }
};

}  // namespace tumblor
