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
};

}  // namespace tumblor
