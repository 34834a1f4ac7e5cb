// Sound cues: the device opens at the first activation; PlaySfx is the one way to play a cue.
#pragma once

#include "base/Cues.h"
#include "platform/Clock.h"
#include "platform/SoundDevice.h"
#include "platform/Windowing.h"
#include "spine/Machine.h"
#include "spine/Scheduler.h"

namespace tumblor {

// How PlaySfx plays a cue: once, repeating until stopped, or the repeating copy stopped.
enum class CueMode { Once = 0, Loop = 1, StopLoop = 2 };

// Changes: whether a sound device is there. Reads: the sound switch, the volume, the Sfx folder.
class Sound {
  public:
    // The parts of the machine the cues change and read.
    struct Parts {
        AudioPart& audio;
        const PreferencesPart& preferences;
        const OptionsPart& options;
        const ProgramPart& program;
        Parts(Machine& m) : audio(m), preferences(m), options(m), program(m) {}
    };
    Sound(const Parts& parts, SoundDevice& device, Windowing& windowing, const Scheduler& scheduler,
          Clock& clock)
        : audio_(parts.audio),
          preferences_(parts.preferences),
          options_(parts.options),
          program_(parts.program),
          device_(device),
          windowing_(windowing),
          scheduler_(scheduler),
          clock_(clock) {}

    void SoundStartup();
    // The cue at the moment the running action has got to on the game's clock (where its last
    // wait ended), which the device keeps to the sample.
    void PlaySfx(int cue, CueMode mode);
    // The player's volume to the whole mix, the sounds playing now included.
    void ApplyVolume();
    void SoundShutdown();

  private:
    AudioPart& audio_;
    const PreferencesPart& preferences_;
    const OptionsPart& options_;
    const ProgramPart& program_;
    SoundDevice& device_;
    Windowing& windowing_;
    const Scheduler& scheduler_;
    Clock& clock_;
};

}  // namespace tumblor
