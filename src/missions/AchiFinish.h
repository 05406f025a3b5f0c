#pragma once
// The achievement notice waiting to be shown: a level was just reached. One is pending at a time; a later
// raise replaces the texts of an earlier one.

#include <string>

class AchiFinish {
  public:
    bool finish = false;
    std::string title;
    std::string detail;
};
