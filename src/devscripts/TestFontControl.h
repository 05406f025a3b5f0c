#pragma once
// A developer's bitmap-font check: asks the Social font's reader beside each label for "1111111".

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Tolvan {
class SocialFontRead;
}

class TestFontControl : public qm::Component {
  public:
    static constexpr const char* kText = "1111111";
    static constexpr const char* kLayer = "ButtonBG2";
    static constexpr int kOrder = 1;
    // The readers, each on the object of its label.
    std::vector<qm::Handle<Tolvan::SocialFontRead>> label;

    void start() override;
};
