#pragma once
// Tables for putting text into its composed form: which letter each composed Latin letter splits into, and
// the order class of each combining mark. The sizes are those of the generated data.

#include <array>
#include <cstdint>

namespace qm::unicode {

struct Decomposition {
    char32_t composed;
    char32_t base;
    char32_t mark;
};

struct CombiningClass {
    char32_t mark;
    uint8_t order;
};

// Sorted by `composed`.
extern const std::array<Decomposition, 497> kDecompositions;
// Sorted by `mark`.
extern const std::array<CombiningClass, 111> kCombiningClasses;

}  // namespace qm::unicode
