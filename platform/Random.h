// The game's random source: reseeded from the time of day, uniform fractions in [0, 1).
#pragma once

namespace tumblor {

class Random {
  public:
    virtual ~Random() = default;
    virtual void Reseed(double secondsSinceMidnight) = 0;
    // Whether Reseed changes the sequence at all; a source that ignores it is not asked (nor is
    // the time of day read for it).
    virtual bool Reseeds() const { return true; }
    virtual double Next() = 0;
};

}  // namespace tumblor
