/*
 * Reads the star thresholds and the rewards, and gives out the reward for a star count.
 */
#include "missions/data/StarMission.h"

#include "missions/data/MissionFields.h"

#include <stdexcept>
#include <string>

namespace Assets::Scripts::Common {

std::int32_t StarMission::rewardFor(std::int32_t stars) const {
    // Checked before indexing, because 0 stars would turn into index -1.
    if (stars < 1 || stars > static_cast<std::int32_t>(kStars))
        throw std::out_of_range("no star reward for " + std::to_string(stars) + " stars");
    return reward[static_cast<std::size_t>(stars - 1)];
}

void StarMission::Readxml(const qm::Xml::Node& node) {
    twoStar = node.asInt("twoStar");
    threeStar = node.asInt("threeStar");
    const std::vector<std::int32_t> parts = MissionFields::dashList(node, "reward", false);
    // Further parts are ignored: "5-10-15-20" pays 5, 10 and 15. The check comes before the copy,
    // which reads three parts without looking at the size.
    if (parts.size() < kStars) {
        MissionFields::fail(node, "attribute \"reward\" = \"" + std::string(node.text("reward")) +
                                      "\" has fewer than 3 parts");
    }
    for (std::size_t i = 0; i < kStars; ++i) reward[i] = parts[i];
}

}  // namespace Assets::Scripts::Common
