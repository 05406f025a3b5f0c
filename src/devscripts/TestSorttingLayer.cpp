/*
 * Turns the number into a layer name, 4 into "4", and passes it down the object tree.
 */
#include "devscripts/TestSorttingLayer.h"

#include <string>

#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

namespace {

// An object without a sprite renderer still hands the layer on to its children.
void relayer(qm::Object& object, const std::string& layer) {
    if (auto sprite = object.get<qm::SpriteRenderer>()) sprite->setSortingLayer(layer);
    for (const auto& child : object.children()) relayer(*child, layer);
}

}  // namespace

void TestSorttingLayer::start() {
    relayer(object(), std::to_string(sortingLayerID));
}
