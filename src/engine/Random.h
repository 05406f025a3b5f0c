#pragma once
// The one source of random numbers, seeded so that a seed and a list of inputs replay a run exactly. The
// mapping from raw draws to ranges is our own, so a seed gives the same numbers with any standard library.

#include <cstdint>

namespace qm {

class Random {
  public:
    static void seed(uint64_t seed);
    // A whole number in [low, high). Returns low when the range is empty.
    static int range(int low, int high);
    // A number in [low, high].
    static float range(float low, float high);
    // A number in [0, 1).
    static float value();
    static uint32_t next();

  private:
    static inline uint64_t state_ = 0x853c49e6748fea9bULL;
    static inline uint64_t stream_ = 0xda3e39cb94b95bdbULL;
};

}  // namespace qm
