// The desktop's last stage of the mix (MixBus: the player's volume, then the look-ahead limiter
// under -1 dBFS that leaves everything below it exactly as it was) as a small WebAssembly module
// of its own, for the page's AudioWorklet (site/tumblor-limiter.js), which runs it on each block
// of the mix.
#include <cstddef>
#include <memory>

#include "platform/sdl/MixBus.h"

namespace {
std::unique_ptr<tumblor::MixBus> g_bus;
float g_block[128 * 2];
}  // namespace

extern "C" {

// A mix at this rate, mono, at full volume.
__attribute__((export_name("limiter_open"))) void limiter_open(int rate) {
    g_bus = std::make_unique<tumblor::MixBus>(rate, 1);
}
// Where the worklet puts a block of the mix for limiter_process to work on in place.
__attribute__((export_name("limiter_block"))) float* limiter_block() {
    return g_block;
}
__attribute__((export_name("limiter_process"))) void limiter_process(int frames) {
    if (g_bus && frames > 0 && static_cast<std::size_t>(frames) <= std::size(g_block))
        g_bus->Process(g_block, static_cast<std::size_t>(frames));
}
__attribute__((export_name("limiter_volume"))) void limiter_volume(int volume) {
    if (g_bus) g_bus->SetVolume(volume);
}
__attribute__((export_name("limiter_limiting"))) int limiter_limiting() {
    return g_bus && g_bus->Limiting();
}
}
