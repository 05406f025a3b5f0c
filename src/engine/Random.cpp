/*
 * Steps one 64-bit state, shared by the whole process, for each draw and maps the raw 32 bits to
 * whole numbers or floats, so an extra draw anywhere shifts what later callers get.
 */
#include "engine/Random.h"

namespace qm {

// PCG32 (XSH RR): small, fast and with a well-known output.
uint32_t Random::next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + (stream_ | 1u);
    auto shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

void Random::seed(uint64_t seed) {
    state_ = 0;
    stream_ = (seed << 1u) | 1u;
    next();
    state_ += seed;
    next();
}

int Random::range(int low, int high) {
    // Returns before drawing, so an empty range leaves the sequence where it was.
    if (high <= low) return low;
    auto span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    // The high half of the product picks the number: range(0, 6) with a raw draw of 2^31 gives 3.
    return static_cast<int>(low + static_cast<int64_t>((static_cast<uint64_t>(next()) * span) >> 32u));
}

float Random::value() {
    return static_cast<float>(next() >> 8u) * (1.0f / 16777216.0f);
}

float Random::range(float low, float high) {
    float unit = static_cast<float>(next() >> 8u) * (1.0f / 16777215.0f);
    return low + (high - low) * unit;
}

}  // namespace qm
