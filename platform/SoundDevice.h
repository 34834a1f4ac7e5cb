// The sound device the game plays its numbered cues through.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "platform/Clock.h"

namespace tumblor {

class SoundDevice {
  public:
    // A moment long past: the sound starts as soon as the device can start it.
    static constexpr std::int64_t kSoonest = std::numeric_limits<std::int64_t>::min();

    virtual ~SoundDevice() = default;
    // Attach the device to the main window (a handle of the platform's own; may be 0).
    virtual void Attach(std::uintptr_t window) = 0;
    // The game's clock: the moments of Play, PlayLoop and StopLoop are its NowNs() readings.
    virtual void SetClock(Clock& clock) { (void)clock; }
    // Open the device: 0 or less means open, a positive code means no sound.
    virtual int Open() = 0;
    // Hold the WAV file under the cue number; a missing or bad file leaves the number empty.
    virtual void Load(int cue, const std::string& path) = 0;

    // Timed calls. atNs is the moment on the game's clock at which the game asks for the sound
    // (it may be a little in the past or the future of the call). The device starts or stops it
    // at that moment plus one constant output latency of its own, the same for every call, so
    // the sounds keep the game's rhythm exactly; a moment already too far past to keep plays
    // at once.
    //
    // Play once from the start; a repeat while it still sounds starts another, overlapping copy.
    virtual void Play(int cue, std::int64_t atNs) = 0;
    // Repeat the cue until StopLoop.
    virtual void PlayLoop(int cue, std::int64_t atNs) = 0;
    // Stop the copy started by the last PlayLoop of that cue.
    virtual void StopLoop(int cue, std::int64_t atNs) = 0;
    // The same as soon as the device can.
    void Play(int cue) { Play(cue, kSoonest); }
    void PlayLoop(int cue) { PlayLoop(cue, kSoonest); }
    void StopLoop(int cue) { StopLoop(cue, kSoonest); }

    // The loudness of the whole mix, 0 (silent) .. 100 (full, where a device starts); a value
    // outside counts as the nearer end. It applies at once, to the sounds already playing too.
    virtual void SetVolume(int volume) = 0;
    // Close the device.
    virtual void Close() = 0;
};

}  // namespace tumblor
