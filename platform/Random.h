// The game's random source: reseeded from the time of day, uniform fractions in [0, 1).
#pragma once

namespace tumblor {

class Random {
  public:
    virtual ~Random() = default;
    virtual void Reseed(double secondsSinceMidnight) = 0;
    virtual double Next() = 0;
};

}  // namespace tumblor
