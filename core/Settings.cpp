// The settings and statistics store: read once at start, written once at quit.
//
// A stored value that is not a whole number, or is out of range for its variable, falls back to
// that key's default; a name is taken as it stands, up to its tenth character (as the
// Configuration dialog takes it), its bytes kept whatever their encoding.
#include <algorithm>
#include <cstdio>

#include "core/Settings.h"

#include "core/SettingsValues.h"

namespace tumblor {

namespace {

constexpr std::int64_t kInt16Max = 32767;
constexpr std::int64_t kInt32Max = 2147483647;

std::string TwoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

void Settings::LoadSettings() {
    const std::string& app = m.ProductName;
    auto number = [&](const std::string& section, const std::string& key, std::int64_t fallback,
                      std::int64_t lowest, std::int64_t highest) {
        const std::string text = store_.ReadText(app, section, key, std::to_string(fallback));
        return ParseWhole(text, lowest, highest).value_or(fallback);
    };

    m.SoundSetting = static_cast<int16>(number("GameCfg", "Sound", 1, -kInt16Max - 1, kInt16Max));
    m.ThemeIndex = static_cast<int16>(number("GameCfg", "Theme", 1, -kInt16Max - 1, kInt16Max));
    const auto savedCount = number("GameCfg", "ThmNr", 1, -kInt16Max - 1, kInt16Max);
    // A name is as long as the Configuration dialog lets it be.
    m.Player[0].Name =
        FirstCharacters(store_.ReadText(app, "GameCfg", "Name", "NoName"), kNameCharacters);
    // The dialog's slider spans 0 .. 500; an edited store may hold anything else. A speed far
    // outside would make a spin last for hours, so it is brought into the slider's range.
    m.Speed = static_cast<int32>(std::clamp<std::int64_t>(
        number("GameCfg", "Speed", 50, -kInt32Max - 1, kInt32Max), 0, 500));

    for (int n = 1; n <= 10; ++n) {
        const std::string builtInName = data_.GetDataItemText("HighScoreData");
        const auto builtInScore = static_cast<std::int64_t>(data_.GetDataItem("HighScoreData"));
        const std::string section = "High-" + TwoDigits(n);
        PlayerRecord& r = m.Player[static_cast<size_t>(n)];
        r.Name =
            FirstCharacters(store_.ReadText(app, section, "Name", builtInName), kNameCharacters);
        // Scores and counters are never negative in play.
        r.Score = static_cast<int16>(number(section, "Score", builtInScore, 0, kInt16Max));
        r.ETime = static_cast<int32>(number(section, "ETime", 0, 0, kInt32Max));
        r.Played = static_cast<int16>(number(section, "Played", 0, 0, kInt16Max));
        r.Wun = static_cast<int16>(number(section, "Wun", 0, 0, kInt16Max));
        for (int k = 0; k < 12; ++k)
            r.Stat[static_cast<size_t>(k)] =
                static_cast<int16>(number(section, "Stat-" + TwoDigits(k), 0, 0, kInt16Max));
    }

    if (m.ThemeIndex > m.ThemeCount || savedCount != m.ThemeCount || m.ThemeIndex < 1)
        m.ThemeIndex = 1;
    menus_.SetChecked({Menu::MnuWheelTheme, m.ThemeIndex}, true);
    LoadOptions();
    loaded_ = true;
}

void Settings::LoadOptions() {
    // An older store has no [Options]: every option reads as its default, and so does a value
    // that is not one the option can take.
    const OptionsPart defaults;
    auto number = [&](const char* key, std::int64_t fallback, std::int64_t lowest,
                      std::int64_t highest) {
        const std::string text =
            store_.ReadText(m.ProductName, "Options", key, std::to_string(fallback));
        return ParseWhole(text, lowest, highest).value_or(fallback);
    };
    auto flag = [&](const char* key, bool fallback) { return number(key, fallback, 0, 1) == 1; };
    m.Scale = static_cast<int16>(number("Scale", defaults.Scale, 0, kMaxScale));
    m.FullScreen = flag("FullScreen", defaults.FullScreen);
    m.ReduceFlashing = flag("ReduceFlashing", defaults.ReduceFlashing);
    m.Volume = static_cast<int16>(number("Volume", defaults.Volume, 0, 100));
    m.HoldHint = flag("HoldHint", defaults.HoldHint);
    menus_.SetChecked({Menu::mnuFullScreen}, m.FullScreen);
    menus_.SetChecked({Menu::mnuReduceFlashing}, m.ReduceFlashing);
    menus_.SetChecked({Menu::mnuShowBestHolds}, m.HoldHint);
}

void Settings::SaveOptions() {
    auto write = [&](const char* key, std::int64_t value) {
        store_.WriteText(m.ProductName, "Options", key, std::to_string(value));
    };
    write("Scale", m.Scale);
    write("FullScreen", m.FullScreen ? 1 : 0);
    write("ReduceFlashing", m.ReduceFlashing ? 1 : 0);
    write("Volume", m.Volume);
    write("HoldHint", m.HoldHint ? 1 : 0);
}

bool Settings::SaveSettings() {
    const std::string& app = m.ProductName;
    auto write = [&](const std::string& section, const std::string& key, const std::string& v) {
        store_.WriteText(app, section, key, v);
    };
    write("PrgInfo", "Version", m.ProgramVersion);
    write("PrgInfo", "Date", m.ProgramDate);
    write("GameCfg", "Sound", std::to_string(m.SoundSetting));
    write("GameCfg", "Theme", std::to_string(m.ThemeIndex));
    write("GameCfg", "ThmNr", std::to_string(m.ThemeCount));
    write("GameCfg", "Name", m.Player[0].Name);
    write("GameCfg", "Speed", std::to_string(m.Speed));

    if (m.Player[0].Score >= m.Player[10].Score) highScores_.InsertIntoHighScores();

    for (int n = 1; n <= 10; ++n) {
        const std::string section = "High-" + TwoDigits(n);
        const PlayerRecord& r = m.Player[static_cast<size_t>(n)];
        write(section, "Name", r.Name);
        write(section, "Score", std::to_string(r.Score));
        write(section, "ETime", std::to_string(r.ETime));
        write(section, "Played", std::to_string(r.Played));
        write(section, "Wun", std::to_string(r.Wun));
        for (int k = 0; k < 12; ++k)
            write(section, "Stat-" + TwoDigits(k), std::to_string(r.Stat[static_cast<size_t>(k)]));
    }
    SaveOptions();
    return store_.Commit();
}

bool Settings::KeepNow() {
    const std::array<PlayerRecord, 11> list = m.Player;
    const bool saved = SaveSettings();
    m.Player = list;
    return saved;
}

std::string Settings::SaveFailure() {
    const std::string why = store_.WhyNotSaved();
    return "Tumblor could not save your settings and high scores to " + store_.Describe() +
           (why.empty() ? "" : " (" + why + ")") +
           ". The settings saved before are kept unchanged.";
}

}  // namespace tumblor
