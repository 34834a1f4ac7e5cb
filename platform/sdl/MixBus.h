// The last stage of the game's mix, between the mixer and the sound card: the player's volume,
// then a look-ahead peak limiter that keeps every sample at or below -1 dBFS however many cues
// sound at once. Below that ceiling it does nothing at all: the output is the input, exactly, a
// moment later.
//
// Process runs on the audio thread; SetVolume may be called from any thread at any time and takes
// effect within the next few milliseconds, smoothly.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace tumblor {

class MixBus {
  public:
    static constexpr double kCeiling = 0.89125093813374556;  // -1 dBFS
    static constexpr double kLookAheadSeconds = 0.0015;      // the delay it adds
    static constexpr double kReleaseSeconds = 0.08;          // how fast the gain comes back
    static constexpr double kVolumeSeconds = 0.005;          // how fast a new volume is reached

    MixBus(int rate, int channels);

    // 0 (silent) .. 100 (as mixed); values outside are taken as the nearer end. The gain is the
    // square of the fraction, so half-way is about half as loud to the ear (-12 dB).
    void SetVolume(int volume);
    int Volume() const { return volume_.load(); }
    static double GainFor(int volume);

    // Interleaved frames, processed in place.
    void Process(float* samples, std::size_t frames);

    std::size_t LatencyFrames() const { return lookAhead_; }
    // Whether the limiter is holding the level down at this moment.
    bool Limiting() const { return gain_ < 1.0; }

  private:
    double NextGain(double required);

    int channels_;
    std::size_t lookAhead_;
    double release_, volumeStep_;
    std::atomic<int> volume_{100};
    double volumeGain_ = 1.0;

    // The input of the last lookAhead_ frames, waiting to go out.
    std::vector<float> delay_;
    std::size_t delayAt_ = 0;
    // The smallest gain any frame in the look-ahead window needs: a queue of (frame, gain) whose
    // gains rise from front to back.
    struct Need {
        std::size_t frame;
        double gain;
    };
    std::vector<Need> needs_;
    std::size_t needsFront_ = 0, needsCount_ = 0;
    std::size_t frame_ = 0;
    double held_ = 1.0;  // the needed gain with its release
    // The held gain averaged over the look-ahead window, so it glides down in time for a peak.
    std::vector<double> window_;
    std::size_t windowAt_ = 0;
    double windowSum_;
    std::size_t windowBelowOne_ = 0;
    double gain_ = 1.0;
};

}  // namespace tumblor
