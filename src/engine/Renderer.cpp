/*
 * Keeps a process-wide registry that a renderer enters in its constructor and leaves in its
 * destructor; both raise the version, so a cached copy of the list can be seen to be stale.
 * Creation numbers only rise and are not reused, which keeps the list sorted by them. Layer names
 * become ranks when they are set, so comparing renderers needs no lookup.
 */
#include "engine/Renderer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SortingLayers.h"

namespace qm {
namespace {

struct Registry {
    std::vector<Renderer*> all;  // in creation order
    uint64_t version = 0;
    uint64_t made = 0;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

Renderer::Renderer() {
    Registry& r = registry();
    creation_ = ++r.made;
    // A negative rank marks an unknown name; 0 stands in for it.
    sortingRank_ = std::max(0, SortingLayers::rank(sortingLayer_));
    r.all.push_back(this);
    ++r.version;
}

Renderer::~Renderer() {
    Registry& r = registry();
    // New renderers go at the end and erasing keeps the rest in order, so a binary search by
    // creation number finds this one.
    auto found =
        std::lower_bound(r.all.begin(), r.all.end(), creation_,
                         [](const Renderer* at, uint64_t creation) { return at->creation_ < creation; });
    if (found != r.all.end() && *found == this) r.all.erase(found);
    ++r.version;
}

const std::vector<Renderer*>& Renderer::all() {
    return registry().all;
}

uint64_t Renderer::allVersion() {
    return registry().version;
}

void Renderer::setSortingLayer(std::string name) {
    const int rank = SortingLayers::rank(name);
    if (rank < 0) {
        log::error("unknown sorting layer '{}' (drawn with '{}')", name, SortingLayers::kDefault);
        sortingRank_ = std::max(0, SortingLayers::rank(SortingLayers::kDefault));
    } else {
        sortingRank_ = rank;
    }
    // The name is kept even when unknown: sortingLayer() returns what was asked for, while the
    // rank is the default layer's.
    sortingLayer_ = std::move(name);
}

}  // namespace qm
