#pragma once
// The wall clock the game reads for dates and real-time waits: the machine's clock, or a fixed start that
// runs on with the game's own frames, so that a recorded run sees the same dates every time.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

namespace qm {

class WallClock {
  public:
    // Unix time in seconds, with a fraction.
    double now() const;
    std::int64_t nowSeconds() const;
    // The current time broken down in the machine's time zone.
    std::tm localTime() const;

    // Fixed mode: the clock reads `unixSeconds` until advanced.
    void set(double unixSeconds);
    // The engine's frame step: moves a fixed clock on by the frame's unscaled length; a real clock ignores
    // it.
    void advance(double seconds);
    // Moves the clock by `seconds` in either mode (a developer's jump in time).
    void shift(double seconds);
    // Back to the machine's clock, without any shift.
    void useReal();
    bool isFixed() const { return fixed_; }

    // Reads "YYYY-MM-DDTHH:MM:SS" as local time; nothing when it is not such a time.
    static std::optional<std::int64_t> parseLocal(std::string_view text);
    static std::tm toLocal(std::int64_t unixSeconds);

  private:
    bool fixed_ = false;
    double fixedNow_ = 0;
    double shift_ = 0;
};

}  // namespace qm
