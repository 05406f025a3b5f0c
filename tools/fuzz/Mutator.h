#pragma once
// Makes new inputs out of seed inputs by the usual small damages: flipped bits, bytes set, inserted, deleted
// or repeated, two inputs spliced, and tokens that readers treat specially put in at random places.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

class Mutator {
  public:
    Mutator(std::vector<std::string> seeds, std::uint64_t seed);

    // A seed with one to several damages; now and then a seed as it is.
    std::string next();
    const std::vector<std::string>& seeds() const { return seeds_; }

  private:
    void damage(std::string& input);
    std::size_t anywhere(const std::string& input, bool end);
    const std::string& anySeed();

    std::vector<std::string> seeds_;
    std::mt19937_64 random_;
};

}  // namespace fuzz
