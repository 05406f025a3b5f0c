#pragma once
// The staff panel of the store scene: the three counter members as figures that show their state, a status
// badge while a problem is being fixed, a tap that starts the fix of a member's problem, the hint shown while
// nobody is hired, and the weather gift box with its three gifts.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class GuideShopScript;
class ShopCenterScript;
class StoreFigure;
namespace qm {
class UiSprite;
}

class EmployeeScript : public qm::Component {
  public:
    static constexpr int kSlots = 3;
    static constexpr const char* kGiftPictures = "Store/ItemWeather/Hop_";

    std::array<qm::Handle<StoreFigure>, kSlots> figures;
    std::array<qm::Handle<qm::UiSprite>, kSlots> itemStaff;
    qm::Handle<qm::UiSprite> giftBox;
    qm::Handle<qm::Object> giftPopup;
    qm::Handle<qm::Object> txtWarning;
    qm::Handle<ShopCenterScript> shopcenter;
    // The store tutorial of the scene, told of the actions its steps ask for.
    qm::Handle<GuideShopScript> guideShop;
    int indexPopupOpen = -1;

    void Staff_Click(int slot);
    void GiftBox_Click();
    void ItemWeather_Click(const std::string& gift);
    void BG_Click();

    void start() override;
    void lateUpdate() override;

  private:
    // While a tutorial runs, only the action of its current step is taken, and it is counted for the step.
    bool guideTakesStaff(int slot);
    bool guideTakesGiftBox();
    bool guideTakesGift(const std::string& gift);
    void draw(int slot);
    void showGift();
};
