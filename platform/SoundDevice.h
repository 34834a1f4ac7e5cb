// The sound device the game plays its numbered cues through.
#pragma once

#include <cstdint>
#include <string>

namespace tumblor {

class SoundDevice {
  public:
    virtual ~SoundDevice() = default;
    // Attach the device to the main window (a handle of the platform's own; may be 0).
    virtual void Attach(std::uintptr_t window) = 0;
    // Open the device: 0 or less means open, a positive code means no sound.
    virtual int Open() = 0;
    // Hold the WAV file under the cue number; a missing or bad file leaves the number empty.
    virtual void Load(int cue, const std::string& path) = 0;
    // Play once from the start; a repeat while it still sounds starts another, overlapping copy.
    virtual void Play(int cue) = 0;
    // Repeat the cue until StopLoop.
    virtual void PlayLoop(int cue) = 0;
    // Stop the copy started by the last PlayLoop of that cue.
    virtual void StopLoop(int cue) = 0;
    // The loudness of the whole mix, 0 (silent) .. 100 (full, where a device starts); a value
    // outside counts as the nearer end. It applies at once, to the sounds already playing too.
    virtual void SetVolume(int volume) = 0;
    // Close the device.
    virtual void Close() = 0;
};

}  // namespace tumblor
