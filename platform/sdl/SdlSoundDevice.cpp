// The game's sound device on SDL2_mixer. Every failure is silent: a device that does not open
// reports a code and the game plays without sound; a cue that does not load stays empty.
#include "platform/sdl/SdlSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace tumblor {

namespace {

std::uint32_t Le32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t Le16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

void PutLe32(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
}

// A cue after its decoding to the device's format is held whole in memory; a few seconds of
// sound need a few megabytes.
constexpr std::uint64_t kMaxDecodedBytes = 64u * 1024u * 1024u;

// The file's bytes made safe to hand to the mixer, or nothing when it is not a WAV file the game
// can hold. The mixer believes the sizes a file states: a chunk that claims more than the file
// has would make it reserve gigabytes for a 50-byte file. Sizes are cut to what the file holds,
// and a file whose sound would decode to more than a cue ever needs is refused.
std::optional<std::string> CheckedWav(std::string b, int deviceRate, int deviceFrameBytes) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    PutLe32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
    std::uint32_t rate = 0;
    std::uint32_t bitsPerFrame = 0;
    bool format = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint64_t room = b.size() - at - 8;
        std::uint64_t size = Le32(b, at + 4);
        if (size > room) {
            size = room;
            PutLe32(b, at + 4, static_cast<std::uint32_t>(size));
        }
        if (b.compare(at, 4, "fmt ") == 0) {
            if (size < 16) return std::nullopt;
            const std::uint32_t channels = Le16(b, at + 10);
            rate = Le32(b, at + 12);
            const std::uint32_t bits = Le16(b, at + 22);
            bitsPerFrame = channels * (bits == 0 ? 4 : bits);
            format = true;
        } else if (b.compare(at, 4, "data") == 0) {
            if (!format || rate == 0 || bitsPerFrame == 0) return std::nullopt;
            const std::uint64_t frames = size * 8 / bitsPerFrame;
            const std::uint64_t decoded = frames * static_cast<std::uint64_t>(deviceFrameBytes) *
                                          (static_cast<std::uint64_t>(deviceRate) / rate + 1);
            if (decoded > kMaxDecodedBytes) return std::nullopt;
            b.resize(at + 8 + static_cast<std::size_t>(size));  // nothing after the sound
            return b;
        }
        at += 8 + static_cast<std::size_t>(size) + (size & 1);
    }
    return std::nullopt;  // no sound in it
}

std::optional<std::string> ReadFile(const std::string& path, std::uintmax_t bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string b(static_cast<std::size_t>(bytes), '\0');
    const std::size_t got = b.empty() ? 0 : std::fread(b.data(), 1, b.size(), f);
    std::fclose(f);
    b.resize(got);
    return b;
}

}  // namespace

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
    std::optional<std::string> content = ReadFile(path, bytes);
    if (!content) return;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return;
    const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    std::optional<std::string> wav = CheckedWav(std::move(*content), rate, frameBytes);
    if (!wav) return;
    // nullptr for anything that is still not a readable WAV
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size())), 1);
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

std::unique_ptr<SoundDevice> MakeSoundDevice() {
    return std::make_unique<SdlSoundDevice>();
}

}  // namespace tumblor
