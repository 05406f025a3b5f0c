#pragma once
// The named sorting layers and their drawing order, set once by the game before anything draws: a renderer on
// a later layer draws over one on an earlier layer, whatever their orders within the layer.

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class SortingLayers {
  public:
    static constexpr const char* kDefault = "Default";

    // Names from the back to the front. "Default" is added at the back when the list does not hold it.
    static void set(std::vector<std::string> names);
    // The layer's place from the back (0 first), or -1 for a name that is not a sorting layer.
    static int rank(std::string_view name);
    static const std::vector<std::string>& names();
};

}  // namespace qm
