// A sound device that records what the game asks of it, with the clock's tick of each call and
// the moment on the game's clock the call was for.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/SoundDevice.h"

namespace tumblor::testing {

class RecordingSound : public SoundDevice {
  public:
    enum class Op { Play, Loop, StopLoop };
    struct Call {
        std::int64_t ms;  // virtual time of the call
        int cue;
        Op op;
        std::int64_t atNs = 0;  // the moment it was handed for
        // The same call at the same time (the moment aside, which tests of it look at alone).
        bool operator==(const Call& o) const { return ms == o.ms && cue == o.cue && op == o.op; }
    };

    std::function<std::int64_t()> now = [] { return std::int64_t{0}; };
    int openResult = 0;  // 0 or less: the device opens
    int opens = 0;
    int closes = 0;
    std::uintptr_t attachedTo = 0;
    Clock* clock = nullptr;
    std::map<int, std::string> loaded;
    int loads = 0;
    std::vector<Call> calls;
    // Every volume the game asked for, with its time, and the last one (a device starts at 100).
    struct VolumeCall {
        std::int64_t ms;
        int volume;
        bool operator==(const VolumeCall&) const = default;
    };
    std::vector<VolumeCall> volumes;
    int volume = 100;

    void Attach(std::uintptr_t window) override { attachedTo = window; }
    void SetClock(Clock& c) override { clock = &c; }
    int Open() override {
        ++opens;
        return openResult;
    }
    void Load(int cue, const std::string& path) override {
        loaded[cue] = path;
        ++loads;
    }
    // Called with every cue played once, after it is recorded (a test may throw from it).
    std::function<void(int cue)> onPlay;
    using SoundDevice::Play;
    using SoundDevice::PlayLoop;
    using SoundDevice::StopLoop;
    void Play(int cue, std::int64_t atNs) override {
        calls.push_back({now(), cue, Op::Play, atNs});
        if (onPlay) onPlay(cue);
    }
    void PlayLoop(int cue, std::int64_t atNs) override {
        calls.push_back({now(), cue, Op::Loop, atNs});
    }
    void StopLoop(int cue, std::int64_t atNs) override {
        calls.push_back({now(), cue, Op::StopLoop, atNs});
    }
    void SetVolume(int v) override {
        volumes.push_back({now(), v});
        volume = v;
    }
    void Close() override { ++closes; }

    // The cues played once, in order.
    std::vector<int> Played() const {
        std::vector<int> out;
        for (const Call& c : calls)
            if (c.op == Op::Play) out.push_back(c.cue);
        return out;
    }
    int Count(int cue, Op op = Op::Play) const {
        int n = 0;
        for (const Call& c : calls) n += c.cue == cue && c.op == op;
        return n;
    }
};

}  // namespace tumblor::testing
