// The program's sound device, kept in a module of its own (the SDL mixer and the many libraries
// it brings) that is loaded when the game first opens the device rather than with the program:
// none of it is needed to show the window, and loading it all first held up the first frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/SoundDevice.h"

namespace tumblor::app {

class ModuleSound : public SoundDevice {
  public:
    // module: the path of the sound module. A module that cannot be loaded is a device that
    // does not open: the game plays without sound.
    explicit ModuleSound(std::string module) : module_(std::move(module)) {}
    ~ModuleSound() override;
    ModuleSound(const ModuleSound&) = delete;
    ModuleSound& operator=(const ModuleSound&) = delete;

    void Attach(std::uintptr_t window) override;
    void SetClock(Clock& clock) override;
    int Open() override;
    void Load(int cue, const std::string& path) override;
    using SoundDevice::Play;
    using SoundDevice::PlayLoop;
    using SoundDevice::StopLoop;
    void Play(int cue, std::int64_t atNs) override;
    void PlayLoop(int cue, std::int64_t atNs) override;
    void StopLoop(int cue, std::int64_t atNs) override;
    void SetVolume(int volume) override;
    void Close() override;

  private:
    std::string module_;
    bool tried_ = false;
    std::unique_ptr<SoundDevice> device_;
    // Kept until the device is there.
    std::uintptr_t window_ = 0;
    bool attached_ = false;
    Clock* clock_ = nullptr;
    int volume_ = -1;  // -1: never set
};

// The sound module's file name, beside the program.
inline constexpr const char* kSoundModule = "tumblor-sound.so";

}  // namespace tumblor::app
