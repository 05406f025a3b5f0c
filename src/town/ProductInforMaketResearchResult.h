#pragma once
// One row of a market-research result: a product and its estimated requests still to come. Rows order by
// the estimate, ascending.

#include <cstdint>

class ProductInforMaketResearchResult {
  public:
    std::int32_t iDProduct = 0;
    std::int32_t percentProduct = 0;

    int CompareTo(const ProductInforMaketResearchResult& other) const {
        return percentProduct < other.percentProduct ? -1 : (percentProduct > other.percentProduct ? 1 : 0);
    }
    bool operator<(const ProductInforMaketResearchResult& other) const { return CompareTo(other) < 0; }
};
