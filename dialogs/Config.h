// The Configuration command: the dialog's opening values, OK, and the glass brought up to date.
#pragma once

#include "base/DialogData.h"
#include "core/GameData.h"
#include "core/Machine.h"
#include "core/Scheduler.h"
#include "core/Task.h"
#include "platform/Windowing.h"
#include "scoring/HighScores.h"
#include "screen/Canvas.h"

namespace tumblor {

// Changes: the preferences, the player's name, the high-score list (a reset), a name on the
// glass. Reads: whether a sound device is there, what the glass shows.
class ConfigDialog {
  public:
    ConfigDialog(PreferencesPart& preferences, RecordsPart& records, const SoundPart& sound,
                 const GlassPart& glass, Canvas& canvas, GameData& data, HighScores& highScores,
                 Scheduler& scheduler, Windowing& windowing)
        : preferences_(preferences),
          records_(records),
          sound_(sound),
          glass_(glass),
          canvas_(canvas),
          data_(data),
          highScores_(highScores),
          scheduler_(scheduler),
          windowing_(windowing) {}

    Task ConfigCommand();
    ConfigDialogState ConfigOpening() const;
    void ApplyConfigOk(const ConfigDialogResult& result);
    Task ResetHighScoreList();

  private:
    PreferencesPart& preferences_;
    RecordsPart& records_;
    const SoundPart& sound_;
    const GlassPart& glass_;
    Canvas& canvas_;
    GameData& data_;
    HighScores& highScores_;
    Scheduler& scheduler_;
    Windowing& windowing_;
};

}  // namespace tumblor
