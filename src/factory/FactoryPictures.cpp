/*
 * Turns goods ids into positions in a folder's sprite list, and a machine's type and level into a
 * sprite path.
 */
#include "factory/FactoryPictures.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

qm::SpritePtr pick(const char* folder, int index) {
    const std::vector<qm::SpritePtr> sheet = qm::Runtime::sprites(folder);
    if (index < 0 || index >= static_cast<int>(sheet.size())) {
        qm::log::error("{} has no picture {}", folder, index);
        return nullptr;
    }
    return sheet[static_cast<size_t>(index)];
}

}  // namespace

qm::SpritePtr FactoryPictures::product(int id, bool grey) {
    // Product ids start at 7: id 7 is picture 0, and id 6 gives -1, which pick refuses.
    return pick(grey ? kProductsGrey : kProducts, id - 7);
}

qm::SpritePtr FactoryPictures::material(int id) {
    return pick(kMaterials, id - 1);
}

qm::SpritePtr FactoryPictures::machine(int type, int level) {
    // Level 0 shows Level1 and level 6 shows Level4; the type is not limited.
    return qm::Runtime::sprite(std::string(kMachines) + std::to_string(type) + "/Level" +
                               std::to_string(std::clamp(level, 1, 4)));
}
