#pragma once
// The town's badge of the running training course: a bar and the hours left, and a button that finishes the
// course at once for one diamond. It shows while a course runs and hides when it ends, redrawing the staff
// house popup if that is open.

#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

class ShopCenterScript;
class StaffHouseControllScript;
namespace qm {
class Label;
class Object;
class UiSprite;
}  // namespace qm

class StaffTimerScript : public qm::Component {
  public:
    static constexpr int kFinishNowDiamonds = 1;
    static constexpr const char* kDiamondTemplate = "Frame/DiamondFall";
    static constexpr glm::vec3 kDiamondAt{86.0f, 0.0f, 0.0f};

    // "12 Hours", "1 Hour" in English; the hours in Vietnamese.
    static std::string hoursLeft(float seconds, bool vietnamese);

    qm::Handle<ShopCenterScript> shopcenter;
    qm::Handle<qm::Object> frameTimer;
    qm::Handle<qm::UiSprite> valueImg;
    qm::Handle<qm::Label> valueText;
    qm::Handle<StaffHouseControllScript> popupStaff;
    bool showTimer = false;

    void ActiveTimer();
    void BtnFaster_Click();

    void start() override;
    void lateUpdate() override;

  private:
    void show(bool shown);
    void showDiamondSpent();
};
