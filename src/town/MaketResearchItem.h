#pragma once
// One market-research item: its names, the precision range of its estimate (percent), its price (diamonds or
// dollars, one of the two) and how long it takes (game hours).

#include <cstdint>
#include <string>

class MaketResearchItem {
  public:
    std::int32_t iD = 0;
    std::string engName;
    std::string vieName;
    std::int32_t precisionMax = 0;
    std::int32_t precisionMin = 0;
    std::int32_t costDiamond = 0;
    std::int32_t costCoin = 0;
    std::int32_t time = 0;
};
