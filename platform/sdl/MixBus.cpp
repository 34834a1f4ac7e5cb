// The volume and the limiter of the final mix.
//
// The limiter looks 1.5 ms ahead. Every frame coming in says what gain it needs to stay under the
// ceiling (1 for all but the loudest); the gain held is the smallest need of the frames still
// waiting, rising back slowly (the release) once they have gone; and the gain applied is that held
// gain averaged over the waiting time, so it glides down over 1.5 ms and is low enough by the time
// the loudest frame goes out: every frame in the average needed at most that. While no frame needs
// less than 1 the gain is exactly 1.
#include "platform/sdl/MixBus.h"

#include <algorithm>
#include <cmath>

namespace tumblor {

MixBus::MixBus(int rate, int channels)
    : channels_(std::max(1, channels)),
      lookAhead_(std::max<std::size_t>(
          1, static_cast<std::size_t>(std::lround(kLookAheadSeconds * std::max(1, rate))))),
      release_(1.0 - std::exp(-1.0 / (kReleaseSeconds * std::max(1, rate)))),
      volumeStep_(1.0 - std::exp(-1.0 / (kVolumeSeconds * std::max(1, rate)))),
      delay_(lookAhead_ * static_cast<std::size_t>(channels_), 0.f),
      needs_(lookAhead_ + 2),
      window_(lookAhead_, 1.0),
      windowSum_(static_cast<double>(lookAhead_)) {}

double MixBus::GainFor(int volume) {
    const double v = std::clamp(volume, 0, 100) / 100.0;
    return v * v;
}

void MixBus::SetVolume(int volume) {
    volume_.store(std::clamp(volume, 0, 100));
}

namespace {
// i + n within a ring of cap places, i < cap and n <= cap (no division on the mixing thread).
std::size_t Ring(std::size_t i, std::size_t n, std::size_t cap) {
    i += n;
    return i >= cap ? i - cap : i;
}
}  // namespace

double MixBus::NextGain(double required) {
    const std::size_t cap = needs_.size();
    // Nothing loud waiting, none coming and the gain back at 1: the frame changes nothing but
    // the places in the rings (what the steps below come to in that case, without their work).
    if (required >= 1.0 && held_ == 1.0 && windowBelowOne_ == 0 && needsCount_ == 1 &&
        needs_[needsFront_].gain >= 1.0) {
        needs_[needsFront_] = {frame_, required};
        ++frame_;
        windowAt_ = Ring(windowAt_, 1, lookAhead_);
        windowSum_ = static_cast<double>(lookAhead_);
        return 1.0;
    }
    // The queue of needs: drop those the new one makes irrelevant, and those that have gone out.
    while (needsCount_ > 0 && needs_[Ring(needsFront_, needsCount_ - 1, cap)].gain >= required)
        --needsCount_;
    needs_[Ring(needsFront_, needsCount_, cap)] = {frame_, required};
    ++needsCount_;
    while (needs_[needsFront_].frame + lookAhead_ < frame_) {
        needsFront_ = Ring(needsFront_, 1, cap);
        --needsCount_;
    }
    ++frame_;
    const double need = needs_[needsFront_].gain;

    if (need < held_) {
        held_ = need;
    } else {
        held_ += (need - held_) * release_;
        if (need == 1.0 && held_ > 1.0 - 1e-7) held_ = 1.0;
    }

    const double old = window_[windowAt_];
    if (old < 1.0) --windowBelowOne_;
    windowSum_ += held_ - old;
    window_[windowAt_] = held_;
    if (held_ < 1.0) ++windowBelowOne_;
    windowAt_ = Ring(windowAt_, 1, lookAhead_);
    if (windowBelowOne_ == 0) {
        windowSum_ = static_cast<double>(lookAhead_);  // no rounding left behind
        return 1.0;
    }
    return windowSum_ / static_cast<double>(lookAhead_);
}

void MixBus::Process(float* samples, std::size_t frames) {
    const double target = GainFor(volume_.load());
    const auto ch = static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < frames; ++f) {
        if (volumeGain_ != target) {
            volumeGain_ += (target - volumeGain_) * volumeStep_;
            if (std::fabs(target - volumeGain_) < 1e-6) volumeGain_ = target;
        }
        float* frame = samples + f * ch;
        float* waiting = delay_.data() + delayAt_ * ch;
        double peak = 0;
        for (std::size_t c = 0; c < ch; ++c) {
            const double in = volumeGain_ == 1.0 ? frame[c] : frame[c] * volumeGain_;
            peak = std::max(peak, std::fabs(in));
            const float out = waiting[c];
            waiting[c] = static_cast<float>(in);
            frame[c] = out;
        }
        gain_ = NextGain(peak > kCeiling ? kCeiling / peak : 1.0);
        if (gain_ != 1.0)
            for (std::size_t c = 0; c < ch; ++c) frame[c] = static_cast<float>(frame[c] * gain_);
        delayAt_ = Ring(delayAt_, 1, lookAhead_);
    }
}

}  // namespace tumblor
