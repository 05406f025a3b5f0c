#pragma once
// One advertising medium of the town: its names, the range of extra customers it brings (percent), how long
// its campaign runs (game hours) and its price in dollars.

#include <cstdint>
#include <string>

class MutilmediaInfomation {
  public:
    std::int32_t iD = 0;
    std::string engName;  // also the town-text key of its name
    std::string vieName;
    std::int32_t minRation = 0;
    std::int32_t maxRation = 0;
    std::int32_t time = 0;
    std::int32_t cost = 0;
};
