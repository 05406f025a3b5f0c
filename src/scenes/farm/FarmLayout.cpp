// Where the farm's cells lie: twelve fields in a 4 x 3 diamond below the middle, six cages up to the right,
// four ponds up to the left, each group round the point the camera glides to for it.

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "scenes/farm/FarmScenes.h"
#include "ui/UiSprite.h"

namespace qm::scenes::farm {
namespace {

constexpr glm::vec2 kFieldTop{40.0f, 30.0f};
constexpr glm::vec2 kFieldRight{100.0f, -50.0f};
constexpr glm::vec2 kFieldDown{-100.0f, -50.0f};
constexpr glm::vec2 kCageTop{420.0f, 190.0f};
constexpr glm::vec2 kCageRight{98.0f, -49.0f};
constexpr glm::vec2 kCageDown{-98.0f, -49.0f};
constexpr glm::vec2 kPondTop{-350.0f, 165.0f};
constexpr glm::vec2 kPondRight{92.0f, -46.0f};
constexpr glm::vec2 kPondDown{-92.0f, -46.0f};

}  // namespace

glm::vec2 cellPosition(int cell) {
    if (cell < 12) {
        // Row by row from the back: the draw depth of a crop grows with row + column.
        const int row = cell / 3;
        const int column = cell % 3;
        return kFieldTop + static_cast<float>(column) * kFieldRight + static_cast<float>(row) * kFieldDown;
    }
    if (cell < 18) {
        const int k = cell - 12;
        return kCageTop + static_cast<float>(k / 3) * kCageRight + static_cast<float>(k % 3) * kCageDown;
    }
    const int k = cell - 18;
    return kPondTop + static_cast<float>(k % 2) * kPondRight + static_cast<float>(k / 2) * kPondDown;
}

Handle<UiSprite> sprite(Handle<Object> parent, std::string name, const std::string& path, glm::vec2 at,
                        int depth) {
    auto made = Object::create(std::move(name), parent);
    made->setLocalPosition(glm::vec3(at, 0.0f));
    SpritePtr picture = Runtime::sprite(path);
    auto shown =
        made->add<UiSprite>(picture, picture->sliced() ? UiSprite::Type::Sliced : UiSprite::Type::Simple);
    shown->setSize(picture->size);
    shown->setPivot(picture->pivot);
    shown->setDepth(depth);
    return shown;
}

}  // namespace qm::scenes::farm
