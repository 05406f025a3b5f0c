#pragma once
// What the result pays: the dollars that earn the second and the third star, and the diamonds for one, two
// and three stars.

#include "engine/Xml.h"

#include <array>
#include <cstdint>

namespace Assets::Scripts::Common {

class StarMission {
  public:
    static constexpr std::size_t kStars = 3;

    std::int64_t twoStar = 0;
    std::int64_t threeStar = 0;
    // Element s - 1 is paid for s stars.
    std::array<std::int32_t, kStars> reward{};

    // The diamonds for `stars` (1 to 3); throws std::out_of_range for any other count.
    std::int32_t rewardFor(std::int32_t stars) const;

    // Fills the record from the file's <Star> element.
    void Readxml(const qm::Xml::Node& node);
};

}  // namespace Assets::Scripts::Common
