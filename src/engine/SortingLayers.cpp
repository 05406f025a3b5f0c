/*
 * Holds the layer names in one process-wide list, where a name's index is its rank; until set is
 * called it contains just "Default", at rank 0.
 */
#include "engine/SortingLayers.h"

#include <algorithm>

namespace qm {
namespace {

std::vector<std::string>& layers() {
    static std::vector<std::string> names{SortingLayers::kDefault};
    return names;
}

}  // namespace

void SortingLayers::set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.emplace_back(kDefault);
    layers() = std::move(names);
}

// A linear search; a name listed twice gets its first place.
int SortingLayers::rank(std::string_view name) {
    const auto& all = layers();
    auto found = std::find(all.begin(), all.end(), name);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

const std::vector<std::string>& SortingLayers::names() {
    return layers();
}

}  // namespace qm
