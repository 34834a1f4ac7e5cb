// A cue file of any bytes through the real sound device on SDL's dummy driver: loading it never
// fails the game, a loaded cue plays, repeats and stops, every take it claims plays from inside
// its one block of samples, and loading the next file frees it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sdl/SdlSoundDevice.h"

using namespace tumblor;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

SdlSoundDevice* gDevice = nullptr;
std::string gPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char folder[] = "/tmp/tumblor-wav-fuzz-XXXXXX";
    Check(mkdtemp(folder) != nullptr);
    gPath = std::string(folder) + "/Cue.wav";
    gDevice = new SdlSoundDevice;
    Check(gDevice->Open() == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(gPath.c_str(), "wb");
    Check(f != nullptr);
    Check(std::fwrite(data, 1, size, f) == size);
    std::fclose(f);

    gDevice->Load(0, gPath);
    if (gDevice->Loaded(0)) {
        Check(gDevice->Takes(0) >= 1 && gDevice->Takes(0) <= SdlSoundDevice::kMaxTakes);
        const std::uint8_t* held = gDevice->Samples(0);
        for (int i = 0; i < 3; ++i) {
            gDevice->Play(0);
            const std::uint8_t* from = gDevice->PlayingFrom(SdlSoundDevice::FirstChannel(0) + i);
            Check(from == nullptr || (from >= held && from < held + gDevice->SampleBytes(0)));
        }
        gDevice->PlayLoop(0);  // a cue with no whole sample frame in it plays nothing
        gDevice->StopLoop(0);
        Check(gDevice->LoopChannel(0) == -1);
    }
    return 0;
}
