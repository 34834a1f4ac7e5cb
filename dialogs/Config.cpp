// The Configuration command: the dialog's opening values, OK, and the glass brought up to date.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "base/Map.h"
#include "core/Game.h"
#include "screen/BitmapText.h"

namespace tumblor {

ConfigDialogState frmTumblor::ConfigOpening() const {
    ConfigDialogState state;
    state.name = m.Player[0].Name;
    state.soundAvailable = m.SoundAvailable;
    // Without a sound device the box cannot be changed and stays unchecked.
    state.soundChecked = m.SoundAvailable && m.SoundSetting == 1;
    // A speed from an edited store outside the slider's range shows at the nearer end; it is
    // saved as the player leaves the slider.
    state.slider = 500 - std::clamp<int32>(m.Speed, 0, 500);
    return state;
}

void frmTumblor::ApplyConfigOk(const ConfigDialogResult& result) {
    m.Player[0].Name = result.name;
    m.SoundSetting = result.soundChecked ? 1 : 0;
    m.Speed = 500 - std::clamp(result.slider, 0, 500);
    if (result.resetChecked) m.ResetHighScoreRequest = true;
}

Task frmTumblor::ConfigCommand() {
    const std::string oldName = m.Player[0].Name;
    const ConfigDialogState opening = ConfigOpening();
    std::function<void(std::function<void(std::optional<ConfigDialogResult>)>)> open =
        [this, &opening](std::function<void(std::optional<ConfigDialogResult>)> done) {
            sv.windowing.OpenConfigDialog(opening, std::move(done));
        };
    const std::optional<ConfigDialogResult> result =
        co_await scheduler.External<std::optional<ConfigDialogResult>>(std::move(open));
    if (result) ApplyConfigOk(*result);

    // The window repaints what the dialog covered by itself; only a new name or list is drawn.
    const std::string& name = m.Player[0].Name;
    if (name != oldName && m.ScreenMode == Glass::HighScores && m.PlayerRank < 11) {
        // The spaces cover what is left of a longer old name.
        const std::string padded =
            name + std::string(static_cast<size_t>(
                                   std::max(0, place::kHighScoreNameCells - TextCells(name))),
                               ' ');
        DrawBitmapText(place::kHighScoreNameX, place::HighScoreTextY(m.PlayerRank), padded, 1,
                       ScreenDC, 0);
        SaveScreen();
    } else if (name != oldName && m.ScreenMode == Glass::Stats && m.InfoRecord == 0) {
        Draw(ScreenDC, place::kStatsTitle.At(), ItemsDC, sheet::kStatsTitle);
        const int x =
            RoundHalfEven((place::kMachineWidth - sheet::kCellAdvance * TextCells(name)) / 2.0 +
                          place::kStatsNameOffset);
        DrawBitmapText(x, place::kStatsNameY, name, 1, ScreenDC, 1);
        SaveScreen();
    }
    if (m.ResetHighScoreRequest) co_await ResetHighScoreList();
}

Task frmTumblor::ResetHighScoreList() {
    // The built-in list, name and score alternately; the current game is left alone.
    for (int k = 1; k <= 10; ++k) {
        PlayerRecord& r = m.Player[static_cast<size_t>(k)];
        r = PlayerRecord{};
        r.Name = GetDataItemText("HighScoreData");
        r.Score = static_cast<int16>(GetDataItem("HighScoreData"));
    }
    m.ResetHighScoreRequest = false;
    if (m.ScreenMode == Glass::HighScores) co_await ShowHighScores();
}

}  // namespace tumblor
