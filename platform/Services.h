// The platform services the game calls, one of each.
#pragma once

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "platform/SoundDevice.h"
#include "platform/Wake.h"
#include "platform/Windowing.h"

namespace tumblor {

struct Services {
    Clock& clock;
    Wake& wake;
    Display& display;
    SoundDevice& sound;
    SettingsStore& settings;
    Files& files;
    Windowing& windowing;
    Random& random;
};

}  // namespace tumblor
