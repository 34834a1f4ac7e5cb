// The game's sound device on SDL2_mixer. Every failure is silent: a device that does not open
// reports a code and the game plays without sound; a cue that does not load stays empty.
#include "platform/sdl/SdlSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <system_error>

namespace tumblor {

int SdlSoundDevice::Open() {
    if (open_) return 0;
    // SDL would otherwise take over SIGINT and SIGTERM, and Ctrl+C in a terminal would stop
    // ending the game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return 1;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames) < 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 2;
    }
    if (Mix_AllocateChannels(kCues * kCopies) < kCues * kCopies) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 3;
    }
    next_.fill(0);
    loop_.fill(-1);
    open_ = true;
    return 0;
}

void SdlSoundDevice::Load(int cue, const std::string& path) {
    if (!open_ || !Valid(cue)) return;
    Mix_Chunk*& chunk = chunks_[static_cast<size_t>(cue)];
    if (chunk) {
        Mix_FreeChunk(chunk);  // also halts the copies still sounding
        chunk = nullptr;
        loop_[static_cast<size_t>(cue)] = -1;
    }
    std::error_code error;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, error)) return;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error || bytes > kMaxFileBytes) return;
    chunk = Mix_LoadWAV(path.c_str());  // nullptr for anything that is not a readable WAV
}

int SdlSoundDevice::NextChannel(int cue) {
    int& next = next_[static_cast<size_t>(cue)];
    int channel = FirstChannel(cue) + next;
    next = (next + 1) % kCopies;
    // The repeating copy keeps its channel; the copies played once take the others in turn.
    if (channel == loop_[static_cast<size_t>(cue)]) {
        channel = FirstChannel(cue) + next;
        next = (next + 1) % kCopies;
    }
    return channel;
}

void SdlSoundDevice::Play(int cue) {
    if (!open_ || !Loaded(cue)) return;
    // Playing on a channel that still sounds restarts it: the oldest copy gives way.
    Mix_PlayChannel(NextChannel(cue), chunks_[static_cast<size_t>(cue)], 0);
}

void SdlSoundDevice::PlayLoop(int cue) {
    if (!open_ || !Valid(cue)) return;
    // A cue repeats on one channel at a time: a second start without a stop would otherwise
    // leave a copy that nothing could ever stop.
    StopLoop(cue);
    if (!Loaded(cue)) return;
    const int channel = NextChannel(cue);
    if (Mix_PlayChannel(channel, chunks_[static_cast<size_t>(cue)], -1) >= 0)
        loop_[static_cast<size_t>(cue)] = channel;
}

void SdlSoundDevice::StopLoop(int cue) {
    if (!open_ || !Valid(cue)) return;
    int& channel = loop_[static_cast<size_t>(cue)];
    if (channel >= 0) Mix_HaltChannel(channel);
    channel = -1;
}

int SdlSoundDevice::CopiesSounding(int cue) const {
    if (!open_ || !Valid(cue)) return 0;
    int n = 0;
    for (int i = 0; i < kCopies; ++i) n += Mix_Playing(FirstChannel(cue) + i) != 0;
    return n;
}

void SdlSoundDevice::FreeChunks() {
    for (Mix_Chunk*& chunk : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
}

void SdlSoundDevice::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    FreeChunks();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    loop_.fill(-1);
    open_ = false;
}

std::unique_ptr<SoundDevice> MakeSoundDevice() { return std::make_unique<SdlSoundDevice>(); }

}  // namespace tumblor
