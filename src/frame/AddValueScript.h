#pragma once
// A value earned or spent, floating up from where it happened with an optional icon: it is held still for a
// second of play, then its animation plays and ends it.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <array>
#include <string>

namespace qm {
class Animator;
class Label;
class UiSprite;
}  // namespace qm

class AddValueScript : public qm::Component {
  public:
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr const char* kMaterialPictures = "Factory/Button/Images/Material/";

    float laterTime = 0.0f;
    // 0 the value beside the icon, 1 the value without icon.
    std::array<qm::Handle<qm::Label>, 2> labels;
    qm::Handle<qm::UiSprite> texture;
    qm::Handle<qm::Animator> animator;

    void setValue(const std::string& value, bool isShowImg);
    void setValue(const std::string& value, const std::string& link);
    void setSub();
    void Destroy();

    void start() override;
    void update() override;
};
