#pragma once
// One market-research form in the current language: its caption and its description.

#include <cstdint>
#include <string>

class MaketResearchInforType {
  public:
    std::int32_t iD = 0;
    std::string name;
    std::string infor;
};
