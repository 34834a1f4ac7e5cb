// The sound device loaded from its module at the first opening.
#include "app/ModuleSound.h"

#include <dlfcn.h>

#include <cstdio>

namespace tumblor::app {

// Holds the place of the real device until the first Open(), which loads the module and makes the
// device from it. The window, clock and volume given before that are remembered and passed on
// then; cue loads and play requests made before it are dropped. Afterwards each call goes straight
// to the device, if there is one.
ModuleSound::~ModuleSound() {
    // The module stays loaded to the end: the device's code is in it.
    device_.reset();
}

void ModuleSound::Attach(std::uintptr_t window) {
    window_ = window;
    attached_ = true;
    if (device_) device_->Attach(window);
}

void ModuleSound::SetClock(Clock& clock) {
    clock_ = &clock;
    if (device_) device_->SetClock(clock);
}

int ModuleSound::Open() {
    if (!tried_) {
        // Set before the load, so a module that fails is not tried again at later openings.
        tried_ = true;
        void* module = dlopen(module_.c_str(), RTLD_NOW | RTLD_LOCAL);
        using Make = SoundDevice* (*)();
        auto make =
            module ? reinterpret_cast<Make>(dlsym(module, "tumblor_sound_device")) : nullptr;
        if (make) {
            device_.reset(make());
        } else {
            const char* why = dlerror();
            std::fprintf(stderr, "Tumblor: no sound: %s\n", why ? why : module_.c_str());
        }
        // The device gets what was remembered before its own Open() below; a negative volume is
        // not passed on.
        if (device_ && attached_) device_->Attach(window_);
        if (device_ && clock_) device_->SetClock(*clock_);
        if (device_ && volume_ >= 0) device_->SetVolume(volume_);
    }
    return device_ ? device_->Open() : 1;  // 1: as if there were no audio at all
}

void ModuleSound::Load(int cue, const std::string& path) {
    if (device_) device_->Load(cue, path);
}

void ModuleSound::Play(int cue, std::int64_t atNs) {
    if (device_) device_->Play(cue, atNs);
}

void ModuleSound::PlayLoop(int cue, std::int64_t atNs) {
    if (device_) device_->PlayLoop(cue, atNs);
}

void ModuleSound::StopLoop(int cue, std::int64_t atNs) {
    if (device_) device_->StopLoop(cue, atNs);
}

void ModuleSound::SetVolume(int volume) {
    volume_ = volume;
    if (device_) device_->SetVolume(volume);
}

void ModuleSound::Close() {
    if (device_) device_->Close();
}

}  // namespace tumblor::app
