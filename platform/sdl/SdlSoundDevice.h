// The game's sound device on SDL2_mixer: 22 numbered cues, 25 copies of each so quick repeats
// overlap, one repeating copy per cue, and a small mixing buffer so a cue follows its press at
// once.
//
// The mix is made in 32-bit float, mono (the cues are mono; the sound card's own channels are
// filled from it), so cues that sound together add up without clipping on the way; the volume
// and a limiter (MixBus) then bring it under -1 dBFS in the mixer's post-mix hook. Each cue is
// held once, converted to that format when it is loaded, and all its copies play from those same
// samples. A cue file with cue points holds several takes; each copy plays one of them, never the
// same one twice running.
//
// A timed call (a cue with its moment on the game's clock) is kept to the sample: the device
// turns the moment into a frame of its output, kLatencyNs after it, and starts (or stops) the
// sound at that frame, wherever it falls in a buffer, in its own voices mixed in the post-mix
// hook. The frames are counted on a clock of the device's own that follows the calls to the mix
// (a rest lets it run on, so the frames after one stand where the time says). A call without a
// moment starts the cue on an SDL_mixer channel at the next buffer, as soon as possible.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/SoundDevice.h"
#include "platform/sdl/MixBus.h"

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
    static constexpr int kMaxTakes = 32;
    // The one output latency of every timed call: a frame of a 50 Hz display (the game hands a
    // cue up to a frame after its moment, at the frame that shows it), a mixing buffer, and
    // room to spare. A moment further past than this plays at once.
    static constexpr std::int64_t kLatencyNs = 40'000'000;

    SdlSoundDevice() { loop_.fill(-1); }
    ~SdlSoundDevice() override { Close(); }
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    void Attach(std::uintptr_t window) override { window_ = window; }
    void SetClock(Clock& clock) override { clock_ = &clock; }
    // 0: open. 1: no audio subsystem, 2: no output device, 3: too few mixing channels.
    int Open() override;
    void Load(int cue, const std::string& path) override;
    using SoundDevice::Play;
    using SoundDevice::PlayLoop;
    using SoundDevice::StopLoop;
    void Play(int cue, std::int64_t atNs) override;
    void PlayLoop(int cue, std::int64_t atNs) override;
    void StopLoop(int cue, std::int64_t atNs) override;
    // Kept while the device is closed, and applied when it opens.
    void SetVolume(int volume) override;
    void Close() override;

    // What the device holds and plays, for tests and tools.
    bool IsOpen() const { return open_; }
    bool Loaded(int cue) const {
        return Valid(cue) && !cues_[static_cast<size_t>(cue)].takes.empty();
    }
    int CopiesSounding(int cue) const;  // copies of this cue sounding now (or about to)
    int LoopChannel(int cue) const { return Valid(cue) ? loop_[static_cast<size_t>(cue)] : -1; }
    static int FirstChannel(int cue) { return cue * kCopies; }
    int Volume() const { return volume_; }
    // The one block of samples a cue is held in, in the mix's format, and its takes.
    const std::uint8_t* Samples(int cue) const;
    std::size_t SampleBytes(int cue) const;
    int Takes(int cue) const;
    // The first frame of each take within Samples(cue).
    std::vector<std::size_t> TakeFrames(int cue) const;
    // The samples the copy on this channel plays, or nullptr when the channel is silent.
    const std::uint8_t* PlayingFrom(int channel) const;
    // The mix's format once open.
    int Rate() const { return rate_; }
    int Channels() const { return channels_; }
    // Whether the device rests: once nothing has sounded for kRestSeconds it mixes nothing and
    // SDL's audio thread sleeps (a thread of the device's own holds the mixer's lock, on which
    // that thread waits, so neither runs at all) until the next call that needs the mixer (a
    // cue, a stop, the volume, a cue loaded again) wakes it.
    // The card meanwhile runs dry, which after that long a silence sounds as the same silence.
    bool Resting() const;
    static constexpr double kRestSeconds = 0.3;
    // Sees every buffer of the finished mix (after the volume and the limiter) on the audio
    // thread, with its first frame's number on the device's own clock of frames (counted from
    // the device's opening at its rate; a rest mixes nothing, and the first buffer after it
    // stands where the time says); nullptr to stop. It runs inside SDL's audio callback, so it
    // must not call back into the device.
    using Monitor = std::function<void(const float* samples, std::size_t frames, int channels,
                                       std::uint64_t firstFrame)>;
    void SetMonitor(Monitor monitor);

  private:
    struct HeldCue {
        std::uint8_t* samples = nullptr;  // from SDL_malloc
        std::size_t bytes = 0;
        std::vector<Mix_Chunk*> takes;  // each plays part of samples
        int lastTake = -1;
    };

    // A copy of a cue played by a timed call: its take, the moment it starts (on the steady
    // clock, latency included) and, once known, its first frame; a repeating one until the
    // moment it stops.
    struct Voice {
        const float* samples = nullptr;
        std::size_t frames = 0;
        bool loop = false;
        std::int64_t startNs = 0;
        std::int64_t stopNs = 0;  // a repeating one that has been stopped: when
        bool stopping = false;
        bool started = false;
        std::int64_t startFrame = 0;
    };

    static bool Valid(int cue) { return cue >= 0 && cue < kCues; }
    // The steady clock's moment of the game's moment atNs plus the latency; nothing for a call
    // without a moment (kSoonest, or no clock to read it by).
    std::optional<std::int64_t> OutputNs(std::int64_t atNs) const;
    // On the audio thread, with the mix locked: the device's frame clock kept to the steady
    // clock, and the voices added into the buffer that starts at frame first.
    void FollowTheClock(std::size_t frames);
    std::int64_t FrameAt(std::int64_t steadyNs) const;
    void MixVoices(float* samples, std::size_t frames);
    void CountVoices();  // with the mix locked
    void StartVoice(int channel, Mix_Chunk* take, bool loop, std::int64_t startNs);
    int NextChannel(int cue);
    Mix_Chunk* NextTake(int cue);
    void Free(HeldCue& cue);
    static void PostMix(void* self, std::uint8_t* stream, int bytes);
    // Runs work that takes the mixer's lock, waking a resting device first. At rest the thread
    // that holds the lock does the work itself before it lets go, so a cue is on its channel
    // before SDL's audio thread mixes again. The rest comes back kRestSeconds after the work.
    void Awake(const std::function<void()>& work);
    void StartRest();
    void EndRest();
    void KeepRest();  // the resting thread

    bool open_ = false;
    std::uintptr_t window_ = 0;
    Clock* clock_ = nullptr;
    int rate_ = 0, channels_ = 0;
    int volume_ = 100;
    std::array<HeldCue, kCues> cues_{};
    std::array<int, kCues> next_{};        // the copy a cue takes next, 0 .. kCopies - 1
    std::array<int, kCues> loop_{};        // channel of the cue's last PlayLoop, -1 for none
    std::uint32_t shuffle_ = 0x2545F491u;  // picks the takes

    // Shared with the audio thread.
    mutable std::mutex mix_;
    std::unique_ptr<MixBus> bus_;
    std::mutex watch_;  // the monitor's own: it sees a buffer after the mix lets go
    Monitor monitor_;
    std::uint64_t mixedFrames_ = 0;  // the device's frame clock: the next buffer's first frame
    std::vector<Voice> voices_;      // one a channel number; frames == 0 when silent
    int voicesSounding_ = 0;
    // The frame clock against the steady clock: frame anchorFrame_ was mixed at anchorNs_, and
    // the frames go on at the rate.
    bool anchored_ = false;
    std::int64_t anchorFrame_ = 0;
    std::int64_t anchorNs_ = 0;
    std::uint32_t audioDevice_ = 0;  // the mixer's own, 0 when not found

    // The rest, shared by the callers, the audio thread and the resting thread.
    mutable std::mutex rest_;
    std::condition_variable restChanged_;
    std::uint64_t silentFrames_ = 0;  // mixed since the last frame with a cue sounding
    bool restDue_ = false;            // silent long enough: the resting thread may take the lock
    bool resting_ = false;            // the resting thread holds the mixer's lock
    bool restEnds_ = false;           // the device closes: the resting thread lets go and ends
    int callers_ = 0;                 // calls into the mixer under way outside a rest
    const std::function<void()>* errand_ = nullptr;  // a caller's work for the resting thread
    std::uint64_t errandsDone_ = 0;
    std::thread rester_;
};

// The sound device the program plays through.
std::unique_ptr<SoundDevice> MakeSoundDevice();

}  // namespace tumblor
