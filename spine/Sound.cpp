// Sound cues: the device opens at the first activation, PlaySfx is the one way to play a cue.
#include "spine/Sound.h"

namespace tumblor {

void Sound::SoundStartup() {
    device_.Attach(windowing_.NativeHandle());
    device_.SetClock(clock_);
    audio_.SoundAvailable = device_.Open() <= 0;
    if (!audio_.SoundAvailable) return;
    ApplyVolume();
    // Loaded whatever the sound switch says, so switching sound on later works at once.
    for (int cue = 0; cue < kCueCount; ++cue) device_.Load(cue, program_.SfxPath + CueFile(cue));
}

void Sound::PlaySfx(int cue, CueMode mode) {
    if (!audio_.SoundAvailable || preferences_.SoundSetting != 1) return;
    const std::int64_t at = scheduler_.MomentNs();
    if (mode == CueMode::Loop)
        device_.PlayLoop(cue, at);
    else if (mode == CueMode::StopLoop)
        device_.StopLoop(cue, at);
    else
        device_.Play(cue, at);  // any other mode plays once
}

void Sound::ApplyVolume() {
    if (audio_.SoundAvailable) device_.SetVolume(options_.Volume);
}

void Sound::SoundShutdown() {
    if (audio_.SoundAvailable) device_.Close();
}

}  // namespace tumblor
