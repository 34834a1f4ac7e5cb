// A settings store held in memory: (app, section, key) -> text.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/SettingsStore.h"

namespace tumblor::headless {

// Writes gather in pending and reach values only through a successful Commit, while ReadText looks
// at values alone, so a write stays unseen until it is committed. Set and Get go straight to
// values, past pending and the counters.
class MemorySettings : public SettingsStore {
  public:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, std::string> values;   // what is committed
    std::map<Key, std::string> pending;  // written, not yet committed
    // Stays in force for every Commit until it is cleared.
    bool failCommit = false;
    int reads = 0;
    int commits = 0;
    std::string describe = "the test store";  // where the store says it lives
    std::string notice;                       // what the player is told at start

    std::string ReadText(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) override {
        ++reads;
        auto it = values.find({app, section, key});
        return it == values.end() ? fallback : it->second;
    }
    void WriteText(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override {
        // A second write of the same key before Commit replaces the first.
        pending[{app, section, key}] = value;
    }
    bool Commit() override {
        ++commits;
        if (failCommit) {
            // A failed commit drops the waiting writes, so a later successful one does not bring
            // them back.
            pending.clear();
            return false;
        }
        // Keys that were not written keep their committed values.
        for (auto& [k, v] : pending) values[k] = v;
        pending.clear();
        return true;
    }
    std::string Describe() override { return describe; }
    std::string StartNotice() override { return notice; }

    void Set(const std::string& section, const std::string& key, const std::string& value) {
        values[{"Tumblor", section, key}] = value;
    }
    // The marker tells an absent key from one holding empty text.
    std::string Get(const std::string& section, const std::string& key) const {
        auto it = values.find({"Tumblor", section, key});
        return it == values.end() ? std::string("<missing>") : it->second;
    }
};

}  // namespace tumblor::headless
