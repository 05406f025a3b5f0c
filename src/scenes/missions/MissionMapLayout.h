#pragma once
// Where things stand on the mission map: the 50 mission buttons along the road and the scenery that lives
// beside it, in px of the map (y up; page n's middle lies at x = (n - 1) x 1280, the first page's at 0). The
// road and the still scenery are drawn into each page's ground picture "Map/Page/Ground<n>", so these
// places pin the pictures: a button stands on the road, a tree beside it.

#include <glm/glm.hpp>

#include <array>
#include <span>

namespace qm::scenes::missions {

inline constexpr int kMapPages = 4;
inline constexpr float kPageWidth = 1280.0f;
inline constexpr float kPageHeight = 720.0f;

// How a piece of scenery moves.
enum class Motion { Still, Sway, Bob, Smoke, Swim, Twinkle, Wave };

struct Scenery {
    int page;            // 1 to kMapPages
    const char* sprite;  // under "Map/Prop/"
    glm::vec2 at;        // its ground point, map px
    Motion motion;
    float scale;
};

// Element n - 1 is mission n's button.
extern const std::array<glm::vec2, 50> kMissionSpots;
// Nearest last, so that what stands in front is drawn over what stands behind.
std::span<const Scenery> scenery();

// The middle of page `page` (1 to kMapPages), map px.
inline float pageMiddle(int page) {
    return (page - 1) * kPageWidth;
}

}  // namespace qm::scenes::missions
