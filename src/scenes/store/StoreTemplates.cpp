// The customer figures: one cut-out rig drawn in ten looks, each with its calm and its angry picture.

#include "engine/Object.h"
#include "engine/Templates.h"
#include "scenes/common/Look.h"
#include "scenes/store/StoreScenes.h"
#include "store/CustomerScript.h"
#include "store/ShopCenterScript.h"
#include "store/StoreFigure.h"
#include "ui/UiSprite.h"

namespace qm::scenes::store {
namespace {
constexpr glm::vec2 kFigureSize = kCustomerSize;
}

Handle<Object> makeStoreSimulation() {
    // The name and the tag are set before the script is added, so both are in place when it first
    // runs.
    auto holder = Object::create(ShopCenterScript::kName);
    holder->setTag(ShopCenterScript::kTag);
    holder->add<ShopCenterScript>();
    return holder;
}

void registerStoreTemplates() {
    for (const char* key : CustomerScript::kLooks) {
        const std::string path = std::string(kCustomerTemplate) + key;
        // A look that is already registered keeps its builder, so calling this function again adds
        // nothing twice.
        if (Templates::has(path)) continue;
        // Only the pointer is captured, so the texts in kLooks must live as long as the templates.
        Templates::add(path, [key](Object& root) {
            root.setName(CustomerScript::kFigure);
            const std::string pictures = std::string("Store/Customer/") + key + "/";
            auto body = look::picture(root.handle(), "Body", pictures + "idle", kFigureSize,
                                      {0, kFigureSize.y / 2}, look::kDepthContent);
            auto motion = root.add<StoreFigure>();
            // The folder keeps its closing slash, so a picture's name can be appended directly, as
            // with "idle" above.
            motion->pictures = pictures;
            motion->body = body;
        });
    }
}

}  // namespace qm::scenes::store
