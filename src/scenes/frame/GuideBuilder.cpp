/*
 * Builds a tutorial's guide object under the UI root through one shared template, so both guides
 * get the same holder and differ only in name and component.
 */
#include "scenes/frame/GuideBuilder.h"

#include <string>

#include "engine/Object.h"
#include "frame/GuideFarmScript.h"
#include "frame/GuideShopScript.h"

namespace qm::scenes::frame {
namespace {

template <class Guide>
Handle<Guide> buildGuide(Handle<Object> uiRoot) {
    auto guide = Object::create(Guide::kName, uiRoot);
    Object::create(GuideScript::kHolder, guide);
    // Added last, so the holder already exists when the component joins the object.
    return guide->template add<Guide>();
}

}  // namespace

Handle<GuideFarmScript> buildFarmGuide(Handle<Object> uiRoot) {
    return buildGuide<GuideFarmScript>(uiRoot);
}

Handle<GuideShopScript> buildShopGuide(Handle<Object> uiRoot) {
    return buildGuide<GuideShopScript>(uiRoot);
}

}  // namespace qm::scenes::frame
