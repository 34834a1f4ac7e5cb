// The Configuration command: the dialog's opening values, OK, and the glass brought up to date.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "dialogs/Config.h"

#include "base/Map.h"
#include "core/SettingsValues.h"
#include "spine/BitmapText.h"

namespace tumblor {

ConfigDialogState ConfigDialog::ConfigOpening() const {
    ConfigDialogState state;
    state.name = records_.Player[0].Name;
    state.soundAvailable = audio_.SoundAvailable;
    // Without a sound device the box cannot be changed and stays unchecked.
    state.soundChecked = audio_.SoundAvailable && preferences_.SoundSetting == 1;
    // A speed from an edited store outside the slider's range shows at the nearer end; it is
    // saved as the player leaves the slider.
    state.slider = 500 - std::clamp<int32>(preferences_.Speed, 0, 500);
    state.volume = std::clamp<int>(options_.Volume, 0, 100);
    return state;
}

void ConfigDialog::ApplyConfigOk(const ConfigDialogResult& result) {
    records_.Player[0].Name = FirstCharacters(result.name, kNameCharacters);
    // Without a sound device the box and the volume cannot be changed: the player's choices stay
    // as they were for the next start, which looks for a device again.
    if (audio_.SoundAvailable) {
        preferences_.SoundSetting = result.soundChecked ? 1 : 0;
        options_.Volume = static_cast<int16>(std::clamp(result.volume, 0, 100));
        sound_.ApplyVolume();
    }
    preferences_.Speed = 500 - std::clamp(result.slider, 0, 500);
    if (result.resetChecked) preferences_.ResetHighScoreRequest = true;
}

Task ConfigDialog::ConfigCommand() {
    const std::string oldName = records_.Player[0].Name;
    const ConfigDialogState opening = ConfigOpening();
    std::function<void(std::function<void(std::optional<ConfigDialogResult>)>)> open =
        [this, &opening](std::function<void(std::optional<ConfigDialogResult>)> done) {
            windowing_.OpenConfigDialog(opening, std::move(done));
        };
    const std::optional<ConfigDialogResult> result =
        co_await scheduler_.External<std::optional<ConfigDialogResult>>(std::move(open));
    if (result) ApplyConfigOk(*result);

    // The window repaints what the dialog covered by itself; only a new name or list is drawn.
    const std::string& name = records_.Player[0].Name;
    if (name != oldName && glass_.ScreenMode == Glass::HighScores && glass_.PlayerRank < 11) {
        // The spaces cover what is left of a longer old name.
        const std::string shown = FirstCells(name, place::kHighScoreNameCells);
        const std::string padded =
            shown + std::string(static_cast<size_t>(
                                    std::max(0, place::kHighScoreNameCells - TextCells(shown))),
                                ' ');
        canvas_.DrawBitmapText(place::kHighScoreNameX, place::HighScoreTextY(glass_.PlayerRank),
                               padded, Ink::Yellow, canvas_.ScreenDC, Backing::Opaque);
        canvas_.SaveScreen();
    } else if (name != oldName && glass_.ScreenMode == Glass::Stats && glass_.InfoRecord == 0) {
        Draw(canvas_.ScreenDC, place::kStatsTitle.At(), canvas_.ItemsDC, sheet::kStatsTitle);
        const std::string shown = FirstCells(name, place::kHighScoreNameCells);
        const int x = CentredX(TextCells(shown), place::kStatsNameOffset);
        canvas_.DrawBitmapText(x, place::kStatsNameY, shown, Ink::Yellow, canvas_.ScreenDC,
                               Backing::Transparent);
        canvas_.SaveScreen();
    }
    if (preferences_.ResetHighScoreRequest) co_await ResetHighScoreList();
}

Task ConfigDialog::ResetHighScoreList() {
    // The built-in list, name and score alternately; the current game is left alone.
    for (int k = 1; k <= 10; ++k) {
        PlayerRecord& r = records_.Player[static_cast<size_t>(k)];
        r = PlayerRecord{};
        r.Name = data_.GetDataItemText("HighScoreData");
        r.Score = static_cast<int16>(data_.GetDataItem("HighScoreData"));
    }
    preferences_.ResetHighScoreRequest = false;
    if (glass_.ScreenMode == Glass::HighScores) co_await highScores_.ShowHighScores();
}

}  // namespace tumblor
