// A settings store that keeps what the game writes for this run only and never saves it.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/SettingsStore.h"

namespace tumblor::app {

class MemoryStore : public SettingsStore {
  public:
    std::string ReadText(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) override {
        auto it = values_.find({app, section, key});
        return it == values_.end() ? fallback : it->second;
    }
    void WriteText(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override {
        values_[{app, section, key}] = value;
    }
    bool Commit() override { return true; }
    std::string Describe() override { return "this run's memory (nothing is kept after it)"; }

  private:
    std::map<std::tuple<std::string, std::string, std::string>, std::string> values_;
};

}  // namespace tumblor::app
