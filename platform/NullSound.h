// A sound device that never opens: the game then runs silently.
#pragma once

#include "platform/SoundDevice.h"

namespace tumblor {

class NullSound : public SoundDevice {
  public:
    void Attach(std::uintptr_t) override {}
    int Open() override { return 1; }
    void Load(int, const std::string&) override {}
    using SoundDevice::Play;
    using SoundDevice::PlayLoop;
    using SoundDevice::StopLoop;
    void Play(int, std::int64_t) override {}
    void PlayLoop(int, std::int64_t) override {}
    void StopLoop(int, std::int64_t) override {}
    void SetVolume(int) override {}
    void Close() override {}
};

}  // namespace tumblor
