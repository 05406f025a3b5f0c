#pragma once
// The staff panel of the store scene: the three counter members as figures that show their state, a status
// badge while a problem is being fixed, a tap that starts the fix of a member's problem or opens the member's
// card with its fire button, the fire confirmation, the hint shown while nobody is hired, and the weather
// gift box with its three gifts. A trained member's figure turns into the next level's.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class GuideShopScript;
class ShopCenterScript;
class StoreFigure;
namespace qm {
class Label;
class UiSprite;
}  // namespace qm

class EmployeeScript : public qm::Component {
  public:
    static constexpr int kSlots = 3;
    static constexpr int kGiftPanel = 3;
    static constexpr const char* kGiftPictures = "Store/ItemWeather/Hop_";
    static constexpr const char* kFigures = "Store/Staff/";
    static constexpr const char* kBadges = "Store/Badge/";
    static constexpr const char* kOk = "Btn_Ok";
    static constexpr std::array<const char*, 3> kGifts{"Kem", "O", "Gangtay"};

    // Per slot: the member's figure, its card (child "KhungItem") with the name and level, and its badge.
    std::array<qm::Handle<StoreFigure>, kSlots> figures;
    std::array<qm::Handle<qm::Object>, kSlots> cards;
    std::array<qm::Handle<qm::Label>, kSlots> cardNames;
    std::array<qm::Handle<qm::Label>, kSlots> txtFire;
    std::array<qm::Handle<qm::UiSprite>, kSlots> itemStaff;
    qm::Handle<qm::UiSprite> giftBox;
    qm::Handle<qm::Object> giftButton;
    qm::Handle<qm::Object> giftPopup;
    qm::Handle<qm::Object> txtWarning;
    qm::Handle<qm::Label> txtWarningLabel;
    // "PopupConfirm" and its title, question, OK and Cancel labels.
    qm::Handle<qm::Object> popupConfirm;
    std::array<qm::Handle<qm::Label>, 4> txtPopupConfirm;
    qm::Handle<ShopCenterScript> shopcenter;
    // The store tutorial, bound by the scene when it has one.
    qm::Handle<GuideShopScript> guideShop;
    int indexPopupOpen = -1;
    int indexPopupConfirm = -1;

    void Staff_Click(int slot);
    void FireStaff();
    void Popup_Fire(const std::string& button);
    void GiftBox_Click();
    void ItemWeather_Click(const std::string& gift);
    void BG_Click();
    void NavigateCity();
    void ChangeState(int slot);

    void start() override;
    void lateUpdate() override;
    void onApplicationResume() override;

  private:
    void setTexts();
    void draw(int slot);
    void redraw(int slot);
    void showGift();
    void openCard(int slot);
    void closeOpen();
    void closeConfirm();
    // Whether the running tutorial lets this tap through: only the action of its current step is taken, and
    // it is counted for the step.
    bool guideLets(const char* handler, int slot) const;
    bool guideLetsGift(const std::string& gift) const;
};
