// The game's sound device on SDL2_mixer. Every failure is silent: a device that does not open
// reports a code and the game plays without sound; a cue that does not load stays empty.
#include "platform/sdl/SdlSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

// The steady clock, which the device's frame clock follows.
std::int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How far behind the frame clock a buffer may be asked for before the device takes it that the
// card ran dry meanwhile (a rest, or a stall) and lets the frame clock run on to now.
constexpr double kRunDryBuffers = 2.0;
// How fast the frame clock follows a card that asks for its buffers ever later than the steady
// clock says (a card whose own clock is a little slow), in seconds a second. (A rest, after
// which the card starts afresh, sets the frame clock to the steady clock again.)
constexpr double kFollowPerSecond = 5e-6;

// A cue after its decoding to the device's format is held whole in memory; a few seconds of
// sound need a few megabytes.
constexpr std::uint64_t kMaxDecodedBytes = 64u * 1024u * 1024u;

// What a WAV file holds that the device needs besides the sound itself.
struct WavFacts {
    std::string bytes;                 // made safe to hand to SDL
    std::vector<std::uint32_t> takes;  // the frames the cue points mark, in order
};

// The file's bytes made safe to hand to SDL, or nothing when it is not a WAV file the game can
// hold. SDL believes the sizes a file states: a chunk that claims more than the file has would
// make it reserve gigabytes for a 50-byte file. Sizes are cut to what the file holds, and a file
// whose sound would decode to more than a cue ever needs is refused. The cue points of a "cue "
// chunk before the sound mark its takes.
std::optional<WavFacts> CheckedWav(std::string b, int deviceRate, int deviceFrameBytes) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    PutLe32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
    std::uint32_t rate = 0;
    std::uint32_t bitsPerFrame = 0;
    bool format = false;
    std::vector<std::uint32_t> takes;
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
        } else if (b.compare(at, 4, "cue ") == 0 && size >= 4) {
            const std::uint64_t points = std::min<std::uint64_t>(Le32(b, at + 8), (size - 4) / 24);
            for (std::uint64_t k = 0; k < points && takes.size() < SdlSoundDevice::kMaxTakes; ++k)
                takes.push_back(Le32(b, at + 12 + 24 * static_cast<std::size_t>(k) + 20));
        } else if (b.compare(at, 4, "data") == 0) {
            if (!format || rate == 0 || bitsPerFrame == 0) return std::nullopt;
            const std::uint64_t frames = size * 8 / bitsPerFrame;
            const std::uint64_t decoded = frames * static_cast<std::uint64_t>(deviceFrameBytes) *
                                          (static_cast<std::uint64_t>(deviceRate) / rate + 1);
            if (decoded > kMaxDecodedBytes) return std::nullopt;
            b.resize(at + 8 + static_cast<std::size_t>(size));  // nothing after the sound
            std::sort(takes.begin(), takes.end());
            takes.erase(std::unique(takes.begin(), takes.end()), takes.end());
            takes.erase(std::remove_if(takes.begin(), takes.end(),
                                       [frames](std::uint32_t t) { return t >= frames; }),
                        takes.end());
            if (takes.empty() || takes.front() != 0) takes.insert(takes.begin(), 0);
            return WavFacts{std::move(b), std::move(takes)};
        }
        at += 8 + static_cast<std::size_t>(size) + (size & 1);
    }
    return std::nullopt;  // no sound in it
}

// Decodes the WAV and converts it to the mix's format in one block of exactly its size.
std::uint8_t* Convert(const std::string& wav, int rate, Uint16 format, int channels,
                      std::size_t& bytes, SDL_AudioSpec& source) {
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!SDL_LoadWAV_RW(rw, 1, &source, &decoded, &length)) return nullptr;
    if (!decoded || length == 0) {  // a sound of no samples at all
        SDL_FreeWAV(decoded);
        return nullptr;
    }
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, format,
                                        static_cast<Uint8>(channels), rate);
    if (built < 0) {
        SDL_FreeWAV(decoded);
        return nullptr;
    }
    if (built == 0) {  // already in the mix's format
        bytes = length;
        return decoded;
    }
    cvt.len = static_cast<int>(length);
    cvt.buf = static_cast<Uint8*>(
        SDL_malloc(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult)));
    if (!cvt.buf) {
        SDL_FreeWAV(decoded);
        return nullptr;
    }
    std::memcpy(cvt.buf, decoded, length);
    SDL_FreeWAV(decoded);
    if (SDL_ConvertAudio(&cvt) < 0 || cvt.len_cvt <= 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    bytes = static_cast<std::size_t>(cvt.len_cvt);
    // The conversion needed room to work in; what is kept is the sound alone.
    auto* kept = static_cast<Uint8*>(SDL_realloc(cvt.buf, bytes));
    return kept ? kept : cvt.buf;
}

// Freed decoding buffers go back to the system rather than stay in the heap: the cues are loaded
// once, and the memory they passed through is not needed again.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// ALSA's report of its errors (a variable of ALSA's own), and the one it had before ours.
using AlsaReport = void (*)(const char* file, int line, const char* function, int err,
                            const char* fmt, ...);
std::atomic<AlsaReport> alsasOwnReport{nullptr};

// ALSA's own report, word for word (and kept quiet where ALSA keeps it quiet), but for the one a
// rest brings: a resting device lets the card run dry, and SDL starts it again at the next cue,
// which ALSA would answer with "underrun occurred" on standard error after every rest.
void ReportAlsaError(const char* file, int line, const char* function, int err, const char* fmt,
                     ...) {
    if (function && fmt && std::strcmp(function, "snd_pcm_recover") == 0 &&
        std::strcmp(fmt, "%s occurred") == 0)
        return;
    const AlsaReport own = alsasOwnReport.load();
    if (!own || !fmt) return;
    char text[1024];
    std::va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    own(file, line, function, err, "%s", text);
}

// Puts our report in ALSA's place while SDL plays through ALSA, or ALSA's own back. SDL has
// ALSA loaded by then; nothing is loaded here.
void SetAlsaErrorReport(bool ours) {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "alsa") != 0) return;
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    auto* report = reinterpret_cast<AlsaReport*>(dlsym(alsa, "snd_lib_error"));
    auto set = reinterpret_cast<int (*)(AlsaReport)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (report && set) {
        if (ours && *report != &ReportAlsaError) {
            alsasOwnReport.store(*report);
            set(&ReportAlsaError);
        } else if (!ours && *report == &ReportAlsaError) {
            set(alsasOwnReport.load());
        }
    }
    dlclose(alsa);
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
    // Float, so the cues add up beyond full scale and the limiter can bring them back; one
    // channel, the cues' own. SDL fills the card's channels from it and converts to the card's
    // sample format; only the rate may follow the card.
    if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 1, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) < 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 2;
    }
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate_, &format, &channels_) || format != AUDIO_F32SYS) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 2;
    }
    if (Mix_AllocateChannels(kCues * kCopies) < kCues * kCopies) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 3;
    }
    {
        std::lock_guard<std::mutex> lock(mix_);
        bus_ = std::make_unique<MixBus>(rate_, channels_);
        bus_->SetVolume(volume_);
        mixedFrames_ = 0;
        anchored_ = false;
        voices_.assign(static_cast<std::size_t>(kCues * kCopies), Voice{});
        voicesSounding_ = 0;
    }
    // The mixer keeps its device to itself; it is the only one this program opens.
    audioDevice_ = 0;
    for (SDL_AudioDeviceID id = 1; id <= 16 && audioDevice_ == 0; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) audioDevice_ = id;
    next_.fill(0);
    loop_.fill(-1);
    SetAlsaErrorReport(true);
    StartRest();
    Mix_SetPostMix(&SdlSoundDevice::PostMix, this);
    open_ = true;
    return 0;
}

std::int64_t SdlSoundDevice::FrameAt(std::int64_t steadyNs) const {
    return anchorFrame_ + static_cast<std::int64_t>(std::floor(
                              static_cast<double>(steadyNs - anchorNs_) * rate_ / 1e9 + 0.5));
}

void SdlSoundDevice::FollowTheClock(std::size_t frames) {
    const std::int64_t now = SteadyNs();
    const auto first = static_cast<std::int64_t>(mixedFrames_);
    if (!anchored_) {
        anchored_ = true;
        anchorFrame_ = first;
        anchorNs_ = now;
        return;
    }
    const double nsPerFrame = 1e9 / rate_;
    const std::int64_t expected =
        anchorNs_ +
        static_cast<std::int64_t>(static_cast<double>(first - anchorFrame_) * nsPerFrame);
    const std::int64_t late = now - expected;
    if (late < 0) {
        // Asked for sooner than the clock says: the card takes its frames faster; from here on
        // the clock keeps to it.
        anchorFrame_ = first;
        anchorNs_ = now;
    } else if (static_cast<double>(late) > kRunDryBuffers * kBufferFrames * nsPerFrame) {
        // The card ran dry (the device rested, or its thread was held up): the frames between
        // were never mixed, and this buffer is the one for now.
        mixedFrames_ = static_cast<std::uint64_t>(FrameAt(now));
        anchorFrame_ = static_cast<std::int64_t>(mixedFrames_);
        anchorNs_ = now;
    } else {
        // A little late, as a card's thread may be; a card that is always later is followed,
        // slowly enough to keep every rhythm.
        const double most = static_cast<double>(frames) * nsPerFrame * kFollowPerSecond;
        anchorNs_ += std::min<std::int64_t>(late, static_cast<std::int64_t>(most));
    }
}

void SdlSoundDevice::CountVoices() {
    voicesSounding_ = static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                                     [](const Voice& v) { return v.frames != 0; }));
}

void SdlSoundDevice::MixVoices(float* samples, std::size_t frames) {
    if (voicesSounding_ == 0) return;
    const auto first = static_cast<std::int64_t>(mixedFrames_);
    const std::int64_t end = first + static_cast<std::int64_t>(frames);
    const auto width = static_cast<std::size_t>(std::max(1, channels_));
    int sounding = 0;
    for (Voice& v : voices_) {
        if (v.frames == 0) continue;
        if (!v.started) {
            // Its frame, found in the buffer it falls in (a moment already past: this one's
            // first frame).
            const std::int64_t at = std::max(first, FrameAt(v.startNs));
            if (at >= end) {
                ++sounding;
                continue;
            }
            v.started = true;
            v.startFrame = at;
        }
        std::int64_t to = end;
        bool over = false;
        if (v.stopping) {
            const std::int64_t stop = std::max(first, FrameAt(v.stopNs));
            if (stop <= end) {
                to = stop;
                over = true;
            }
        }
        const auto length = static_cast<std::int64_t>(v.frames);
        if (!v.loop && v.startFrame + length <= to) {
            to = v.startFrame + length;
            over = true;
        }
        const std::int64_t from = std::max(first, v.startFrame);
        if (from < to) {
            std::int64_t pos = (from - v.startFrame) % length;
            float* out = samples + static_cast<std::size_t>(from - first) * width;
            for (std::int64_t f = from; f < to; ++f) {
                const float* in = v.samples + static_cast<std::size_t>(pos) * width;
                for (std::size_t c = 0; c < width; ++c) *out++ += in[c];
                if (++pos == length) pos = 0;
            }
        }
        if (over)
            v.frames = 0;
        else
            ++sounding;
    }
    voicesSounding_ = sounding;
}

void SdlSoundDevice::PostMix(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlSoundDevice*>(self);
    const auto channels = static_cast<std::size_t>(std::max(1, device->channels_));
    const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * channels);
    auto* samples = reinterpret_cast<float*>(stream);
    std::uint64_t first = 0;
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(device->mix_);
        if (!device->bus_) return;
        device->FollowTheClock(frames);
        device->MixVoices(samples, frames);
        device->bus_->Process(samples, frames);
        first = device->mixedFrames_;
        device->mixedFrames_ += frames;
        // Nothing sounding or about to, the limiter's look-ahead long since out and its gain
        // back: the mix would stay silent until the next cue.
        const bool quiet =
            Mix_Playing(-1) == 0 && device->voicesSounding_ == 0 && !device->bus_->Limiting();
        std::lock_guard<std::mutex> rest(device->rest_);
        device->silentFrames_ = quiet ? device->silentFrames_ + frames : 0;
        const bool due =
            quiet && static_cast<double>(device->silentFrames_) >= kRestSeconds * device->rate_;
        changed = due != device->restDue_;
        device->restDue_ = due;
    }
    if (changed) device->restChanged_.notify_all();
    std::lock_guard<std::mutex> watch(device->watch_);
    if (device->monitor_) device->monitor_(samples, frames, device->channels_, first);
}

void SdlSoundDevice::StartRest() {
    std::lock_guard<std::mutex> lock(rest_);
    silentFrames_ = 0;
    restDue_ = resting_ = restEnds_ = false;
    callers_ = 0;
    errand_ = nullptr;
    // Without the mixer's own device there is no lock to hold: the device never rests.
    if (audioDevice_ != 0) rester_ = std::thread([this] { KeepRest(); });
}

void SdlSoundDevice::EndRest() {
    {
        std::lock_guard<std::mutex> lock(rest_);
        restEnds_ = true;
    }
    restChanged_.notify_all();
    if (rester_.joinable()) rester_.join();
}

void SdlSoundDevice::KeepRest() {
    std::unique_lock<std::mutex> lock(rest_);
    for (;;) {
        restChanged_.wait(lock, [this] { return restEnds_ || (restDue_ && callers_ == 0); });
        if (restEnds_) return;
        // The audio thread holds the lock while it mixes: taken between two buffers. A caller
        // that comes meanwhile waits for the lock, and gets it back at once below.
        lock.unlock();
        SDL_LockAudioDevice(audioDevice_);
        lock.lock();
        if (restEnds_ || !restDue_ || callers_ > 0) {
            SDL_UnlockAudioDevice(audioDevice_);
            continue;
        }
        resting_ = true;
        restChanged_.notify_all();
        restChanged_.wait(lock, [this] { return restEnds_ || errand_ != nullptr; });
        if (const std::function<void()>* work = errand_) {
            lock.unlock();
            (*work)();
            lock.lock();
        }
        // Awake for kRestSeconds at least: the cue just placed sounds, a new volume glides in.
        silentFrames_ = 0;
        restDue_ = false;
        resting_ = false;
        SDL_UnlockAudioDevice(audioDevice_);
        if (errand_) {
            errand_ = nullptr;
            ++errandsDone_;
        }
        restChanged_.notify_all();
    }
}

void SdlSoundDevice::Awake(const std::function<void()>& work) {
    std::unique_lock<std::mutex> lock(rest_);
    // Another caller's errand first: once it is done the device is awake.
    restChanged_.wait(lock, [this] { return !resting_ || errand_ == nullptr; });
    if (resting_) {
        errand_ = &work;
        const std::uint64_t mine = errandsDone_ + 1;
        restChanged_.notify_all();
        restChanged_.wait(lock, [&] { return errandsDone_ >= mine; });
        return;
    }
    // A rest that was about to begin waits until the work is done, and then for another
    // kRestSeconds of silence.
    silentFrames_ = 0;
    restDue_ = false;
    ++callers_;
    lock.unlock();
    work();
    lock.lock();
    --callers_;
    lock.unlock();
    restChanged_.notify_all();
}

bool SdlSoundDevice::Resting() const {
    std::lock_guard<std::mutex> lock(rest_);
    return open_ && resting_;
}

void SdlSoundDevice::SetMonitor(Monitor monitor) {
    std::lock_guard<std::mutex> lock(watch_);
    monitor_ = std::move(monitor);
}

void SdlSoundDevice::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    auto turn = [this] {
        std::lock_guard<std::mutex> lock(mix_);
        if (bus_) bus_->SetVolume(volume_);
    };
    // The new volume glides in while nothing sounds, not at the start of the next cue.
    if (open_)
        Awake(turn);
    else
        turn();
}

void SdlSoundDevice::Free(HeldCue& cue) {
    {
        // Its voices go silent before their samples go.
        std::lock_guard<std::mutex> lock(mix_);
        const auto index = static_cast<std::size_t>(&cue - cues_.data());
        for (int i = 0; i < kCopies; ++i)
            voices_[index * kCopies + static_cast<std::size_t>(i)].frames = 0;
        CountVoices();
    }
    for (Mix_Chunk* take : cue.takes) Mix_FreeChunk(take);  // also halts the copies sounding
    cue.takes.clear();
    if (cue.samples) SDL_free(cue.samples);
    cue.samples = nullptr;
    cue.bytes = 0;
    cue.lastTake = -1;
}

void SdlSoundDevice::Load(int cue, const std::string& path) {
    if (!open_ || !Valid(cue)) return;
    HeldCue& held = cues_[static_cast<size_t>(cue)];
    if (!held.takes.empty()) {
        Awake([&] { Free(held); });
        loop_[static_cast<size_t>(cue)] = -1;
    }
    std::error_code error;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, error)) return;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error || bytes > kMaxFileBytes) return;
    const std::size_t frameBytes = static_cast<std::size_t>(channels_) * sizeof(float);
    std::vector<std::uint32_t> takes;
    std::uint8_t* samples = nullptr;
    std::size_t size = 0;
    SDL_AudioSpec source{};
    if (std::optional<std::string> content = ReadFile(path, bytes)) {
        if (std::optional<WavFacts> wav =
                CheckedWav(std::move(*content), rate_, static_cast<int>(frameBytes))) {
            takes = std::move(wav->takes);
            samples = Convert(wav->bytes, rate_, AUDIO_F32SYS, channels_, size, source);
        }
    }
    const std::size_t frames = size / frameBytes;
    if (samples && frames > 0 && source.freq > 0) {
        held.samples = samples;
        held.bytes = frames * frameBytes;
        // Each take runs from its cue point to the next, counted in the mix's frames.
        std::vector<std::size_t> starts;
        for (std::uint32_t t : takes) {
            const auto at = static_cast<std::size_t>(static_cast<std::uint64_t>(t) *
                                                     static_cast<std::uint64_t>(rate_) /
                                                     static_cast<std::uint64_t>(source.freq));
            if (at < frames && (starts.empty() || at > starts.back())) starts.push_back(at);
        }
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : frames;
            Mix_Chunk* take =
                Mix_QuickLoad_RAW(held.samples + starts[k] * frameBytes,
                                  static_cast<Uint32>((end - starts[k]) * frameBytes));
            if (take) held.takes.push_back(take);
        }
        if (held.takes.empty()) Free(held);
    } else if (samples) {
        SDL_free(samples);
    }
    GiveBackFreedMemory();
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

Mix_Chunk* SdlSoundDevice::NextTake(int cue) {
    HeldCue& held = cues_[static_cast<size_t>(cue)];
    const int n = static_cast<int>(held.takes.size());
    int take = 0;
    if (n > 1) {
        // Any take but the one before (xorshift: no two runs of the game need the same order).
        shuffle_ ^= shuffle_ << 13;
        shuffle_ ^= shuffle_ >> 17;
        shuffle_ ^= shuffle_ << 5;
        take = static_cast<int>(shuffle_ % static_cast<std::uint32_t>(n - 1));
        if (held.lastTake >= 0 && take >= held.lastTake) ++take;
    }
    held.lastTake = take;
    return held.takes[static_cast<size_t>(take)];
}

std::optional<std::int64_t> SdlSoundDevice::OutputNs(std::int64_t atNs) const {
    if (atNs == kSoonest || !clock_) return std::nullopt;
    return SteadyNs() + (atNs - clock_->NowNs()) + kLatencyNs;
}

// A copy on its channel number, in a voice of the device's own: whatever sounded there gives way.
void SdlSoundDevice::StartVoice(int channel, Mix_Chunk* take, bool loop, std::int64_t startNs) {
    if (Mix_Playing(channel)) Mix_HaltChannel(channel);
    const std::size_t frameBytes = static_cast<std::size_t>(std::max(1, channels_)) * sizeof(float);
    std::lock_guard<std::mutex> lock(mix_);
    Voice& v = voices_[static_cast<std::size_t>(channel)];
    v = Voice{};
    v.samples = reinterpret_cast<const float*>(take->abuf);
    v.frames = take->alen / frameBytes;
    v.loop = loop;
    v.startNs = startNs;
    CountVoices();
}

void SdlSoundDevice::Play(int cue, std::int64_t atNs) {
    if (!open_ || !Loaded(cue)) return;
    // Playing on a channel that still sounds restarts it: the oldest copy gives way.
    const int channel = NextChannel(cue);
    Mix_Chunk* take = NextTake(cue);
    if (const std::optional<std::int64_t> at = OutputNs(atNs)) {
        Awake([&] { StartVoice(channel, take, false, *at); });
        return;
    }
    Awake([&] {
        {
            std::lock_guard<std::mutex> lock(mix_);
            voices_[static_cast<std::size_t>(channel)].frames = 0;
            CountVoices();
        }
        Mix_PlayChannel(channel, take, 0);
    });
}

void SdlSoundDevice::PlayLoop(int cue, std::int64_t atNs) {
    if (!open_ || !Valid(cue)) return;
    // A cue repeats on one channel at a time: a second start without a stop would otherwise
    // leave a copy that nothing could ever stop.
    StopLoop(cue, atNs);
    if (!Loaded(cue)) return;
    const int channel = NextChannel(cue);
    Mix_Chunk* take = NextTake(cue);
    if (const std::optional<std::int64_t> at = OutputNs(atNs)) {
        Awake([&] { StartVoice(channel, take, true, *at); });
        loop_[static_cast<size_t>(cue)] = channel;
        return;
    }
    int played = -1;
    Awake([&] {
        {
            std::lock_guard<std::mutex> lock(mix_);
            voices_[static_cast<std::size_t>(channel)].frames = 0;
            CountVoices();
        }
        played = Mix_PlayChannel(channel, take, -1);
    });
    if (played >= 0) loop_[static_cast<size_t>(cue)] = channel;
}

void SdlSoundDevice::StopLoop(int cue, std::int64_t atNs) {
    if (!open_ || !Valid(cue)) return;
    int& channel = loop_[static_cast<size_t>(cue)];
    if (channel >= 0) {
        const std::optional<std::int64_t> at = OutputNs(atNs);
        Awake([this, channel, at] {
            if (Mix_Playing(channel)) Mix_HaltChannel(channel);
            std::lock_guard<std::mutex> lock(mix_);
            Voice& v = voices_[static_cast<std::size_t>(channel)];
            if (v.frames == 0 || !v.loop) return;
            // Stopped at its moment to the frame; without one, at once.
            if (!at) {
                v.frames = 0;
                CountVoices();
                return;
            }
            v.stopping = true;
            v.stopNs = *at;
        });
    }
    channel = -1;
}

int SdlSoundDevice::CopiesSounding(int cue) const {
    if (!open_ || !Valid(cue)) return 0;
    std::lock_guard<std::mutex> lock(mix_);
    int n = 0;
    for (int i = 0; i < kCopies; ++i) {
        const int channel = FirstChannel(cue) + i;
        n += Mix_Playing(channel) != 0 || voices_[static_cast<std::size_t>(channel)].frames != 0;
    }
    return n;
}

const std::uint8_t* SdlSoundDevice::Samples(int cue) const {
    return Valid(cue) ? cues_[static_cast<size_t>(cue)].samples : nullptr;
}

std::size_t SdlSoundDevice::SampleBytes(int cue) const {
    return Valid(cue) ? cues_[static_cast<size_t>(cue)].bytes : 0;
}

int SdlSoundDevice::Takes(int cue) const {
    return Valid(cue) ? static_cast<int>(cues_[static_cast<size_t>(cue)].takes.size()) : 0;
}

std::vector<std::size_t> SdlSoundDevice::TakeFrames(int cue) const {
    std::vector<std::size_t> out;
    if (!Valid(cue)) return out;
    const HeldCue& held = cues_[static_cast<size_t>(cue)];
    const std::size_t frameBytes = static_cast<std::size_t>(std::max(1, channels_)) * sizeof(float);
    for (const Mix_Chunk* take : held.takes)
        out.push_back(static_cast<std::size_t>(take->abuf - held.samples) / frameBytes);
    return out;
}

const std::uint8_t* SdlSoundDevice::PlayingFrom(int channel) const {
    if (!open_ || channel < 0 || channel >= kCues * kCopies) return nullptr;
    {
        std::lock_guard<std::mutex> lock(mix_);
        const Voice& v = voices_[static_cast<std::size_t>(channel)];
        if (v.frames != 0) return reinterpret_cast<const std::uint8_t*>(v.samples);
    }
    if (!Mix_Playing(channel)) return nullptr;
    const Mix_Chunk* chunk = Mix_GetChunk(channel);
    return chunk ? chunk->abuf : nullptr;
}

void SdlSoundDevice::Close() {
    if (!open_) return;
    // SDL waits for its audio thread to end, which cannot while the mixer's lock is held.
    EndRest();
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (HeldCue& cue : cues_) Free(cue);
    SetAlsaErrorReport(false);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    {
        std::lock_guard<std::mutex> lock(mix_);
        bus_.reset();
        voices_.clear();
        voicesSounding_ = 0;
        anchored_ = false;
    }
    loop_.fill(-1);
    open_ = false;
    GiveBackFreedMemory();
}

std::unique_ptr<SoundDevice> MakeSoundDevice() {
    return std::make_unique<SdlSoundDevice>();
}

}  // namespace tumblor

// The entry of the sound module: the program loads the device from it when it first opens it.
extern "C" __attribute__((visibility("default"))) tumblor::SoundDevice* tumblor_sound_device() {
    return std::make_unique<tumblor::SdlSoundDevice>().release();
}
