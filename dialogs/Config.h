// The Configuration command: the dialog's opening values, OK, and the glass brought up to date.
#pragma once

#include "base/DialogData.h"
#include "core/GameData.h"
#include "platform/Windowing.h"
#include "scoring/HighScores.h"
#include "spine/Canvas.h"
#include "spine/Machine.h"
#include "spine/Scheduler.h"
#include "spine/Sound.h"
#include "spine/Spine.h"
#include "spine/Task.h"

namespace tumblor {

// Changes: the preferences, the volume, the player's name, the high-score list (a reset), a name
// on the glass. Reads: whether a sound device is there, what the glass shows. Uses: the sound, for
// a new volume.
class ConfigDialog {
  public:
    // The parts of the machine the dialog changes and reads.
    struct Parts {
        PreferencesPart& preferences;
        OptionsPart& options;
        RecordsPart& records;
        const AudioPart& audio;
        const GlassPart& glass;
        Parts(Machine& m) : preferences(m), options(m), records(m), audio(m), glass(m) {}
    };
    ConfigDialog(const Parts& parts, const Spine& spine, GameData& data, HighScores& highScores,
                 Windowing& windowing)
        : preferences_(parts.preferences),
          options_(parts.options),
          records_(parts.records),
          audio_(parts.audio),
          glass_(parts.glass),
          canvas_(spine.canvas),
          sound_(spine.sound),
          data_(data),
          highScores_(highScores),
          scheduler_(spine.scheduler),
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
