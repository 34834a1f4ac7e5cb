// The game's sound device on SDL2_mixer: 22 numbered cues, 25 copies of each so quick repeats
// overlap, one repeating copy per cue, and a small mixing buffer so a cue follows its press at
// once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/SoundDevice.h"

struct Mix_Chunk;

namespace tumblor {

class SdlSoundDevice : public SoundDevice {
  public:
    static constexpr int kCues = 22;
    static constexpr int kCopies = 25;         // channels per cue
    static constexpr int kBufferFrames = 512;  // about 12 ms at 44.1 kHz
    // A cue is a short effect; a file this large is not one of ours (or not a sound at all), and
    // decoding it whole into memory would stall the game's first activation.
    static constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;

    SdlSoundDevice() { loop_.fill(-1); }
    ~SdlSoundDevice() override { Close(); }
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    void Attach(std::uintptr_t window) override { window_ = window; }
    // 0: open. 1: no audio subsystem, 2: no output device, 3: too few mixing channels.
    int Open() override;
    void Load(int cue, const std::string& path) override;
    void Play(int cue) override;
    void PlayLoop(int cue) override;
    void StopLoop(int cue) override;
    void Close() override;

    // What the device holds and plays, for tests and tools.
    bool IsOpen() const { return open_; }
    bool Loaded(int cue) const {
        return Valid(cue) && chunks_[static_cast<size_t>(cue)] != nullptr;
    }
    int CopiesSounding(int cue) const;  // channels of this cue that are playing now
    int LoopChannel(int cue) const { return Valid(cue) ? loop_[static_cast<size_t>(cue)] : -1; }
    static int FirstChannel(int cue) { return cue * kCopies; }

  private:
    static bool Valid(int cue) { return cue >= 0 && cue < kCues; }
    int NextChannel(int cue);
    void FreeChunks();

    bool open_ = false;
    std::uintptr_t window_ = 0;
    std::array<Mix_Chunk*, kCues> chunks_{};
    std::array<int, kCues> next_{};  // the copy a cue takes next, 0 .. kCopies - 1
    std::array<int, kCues> loop_{};  // channel of the cue's last PlayLoop, -1 for none
};

// The sound device the program plays through.
std::unique_ptr<SoundDevice> MakeSoundDevice();

}  // namespace tumblor
