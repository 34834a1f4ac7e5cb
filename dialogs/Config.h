// The Configuration command: the dialog's opening values, OK, and the glass brought up to date.
#pragma once

#include "base/DialogData.h"
#include "core/GameData.h"
#include "core/Machine.h"
#include "core/Scheduler.h"
#include "core/Sound.h"
#include "core/Task.h"
#include "platform/Windowing.h"
#include "scoring/HighScores.h"
#include "screen/Canvas.h"

namespace tumblor {

// Changes: the preferences, the volume, the player's name, the high-score list (a reset), a name
// on the glass. Reads: whether a sound device is there, what the glass shows. Uses: the sound, for
// a new volume.
class ConfigDialog {
  public:
    ConfigDialog(PreferencesPart& preferences, OptionsPart& options, RecordsPart& records,
                 const AudioPart& audio, const GlassPart& glass, Canvas& canvas, Sound& sound,
                 GameData& data, HighScores& highScores, Scheduler& scheduler, Windowing& windowing)
        : preferences_(preferences),
          options_(options),
          records_(records),
          audio_(audio),
          glass_(glass),
          canvas_(canvas),
          sound_(sound),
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
    OptionsPart& options_;
    RecordsPart& records_;
    const AudioPart& audio_;
    const GlassPart& glass_;
    Canvas& canvas_;
    Sound& sound_;
    GameData& data_;
    HighScores& highScores_;
    Scheduler& scheduler_;
    Windowing& windowing_;
};

}  // namespace tumblor
