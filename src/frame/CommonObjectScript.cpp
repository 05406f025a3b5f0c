#include "frame/CommonObjectScript.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

template <std::size_t N>
std::int32_t& stock(std::array<std::int32_t, N>& counts, int id, int first, const char* kind) {
    if (id < first || id >= first + static_cast<int>(N)) {
        throw std::out_of_range(fmt::format("no {} with id {} (they are {} to {})", kind, id, first,
                                            first + static_cast<int>(N) - 1));
    }
    return counts[id - first];
}

}  // namespace

std::int32_t& CommonObjectScript::material(int id) {
    return stock(arrayMaterials, id, kFirstMaterial, "material");
}

std::int32_t& CommonObjectScript::product(int id) {
    return stock(arrayProducts, id, kFirstProduct, "product");
}
