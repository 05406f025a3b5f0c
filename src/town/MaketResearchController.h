#pragma once
// The market-research popup: four forms (a specialist and a city survey with five items each, paid and run
// as a timed job; a field trip to the village; testing at the supermarket), locked or open by the mission.
// Once a result or a field trip exists in the mission, Apply first asks whether to replace it.

#include "town/TownPopup.h"

#include "engine/Handle.h"
#include "engine/Sprite.h"

#include <array>
#include <vector>

namespace qm {
class Button;
class Label;
class UiSprite;
}  // namespace qm

class MaketResearchController : public TownPopup {
  public:
    static constexpr int kForms = 4;
    static constexpr int kItems = 5;
    static constexpr std::array<int, kForms> kLockNote{11, 35, 50, 73};
    static constexpr int kFieldTrip = 2;
    static constexpr int kTesting = 3;
    static constexpr int kFieldTripAchievement = 12;
    static constexpr int kCityAchievement = 13;
    static constexpr int kSpecialistAchievement = 14;
    static constexpr glm::vec3 kTimerAt{0.01f, 0.53f, 0.0f};
    static constexpr const char* kVillage = "VilageResearch";
    static constexpr const char* kPictures = "Town/ImageMaketReseach";

    std::array<qm::Handle<qm::Button>, kForms> buttonForms;
    std::array<qm::Handle<qm::Label>, kForms> labelButtonForms;
    std::array<qm::Handle<qm::Object>, kForms> texttureLockForms;
    std::array<qm::Handle<qm::Button>, kItems> buttonItem;
    std::array<qm::Handle<qm::Label>, kItems> labelOther;
    qm::Handle<qm::Label> labelInfor;
    std::array<qm::Handle<qm::Label>, 3> arrayInforItemLabel;
    qm::Handle<qm::UiSprite> textureCost;
    std::array<qm::SpritePtr, 2> imageCost;
    qm::Handle<qm::Object> panelLabelInfor;
    qm::Handle<qm::Object> itemList;
    // A picture of the visit or the shopping, shown in place of the items for the forms that have none.
    qm::Handle<qm::UiSprite> formScene;
    static constexpr const char* kFormScenes = "Town/FormScene/";
    qm::Handle<qm::Object> panelCofirmApply;
    std::array<qm::Handle<qm::Label>, 4> labelComfirm;
    qm::Handle<qm::Object> maketPopup;
    qm::Handle<qm::Button> buttonApply;
    int idButton = 0;
    int idButtonItem = 0;
    int iDPre = -1;
    int iDItemPre = -1;
    bool isCloseClick = false;
    bool isApply = false;
    int iDButtonComfirmApply = 0;
    static inline std::vector<qm::SpritePtr> listSpriteItem;

    void onEnable() override;
    // Ignored while a town tutorial waits in the popup.
    void ButtonCloseClick() override;
    void Specialist_Click();
    void City_Click();
    void ParticalTrip_Click();
    void Testing_Click();
    void Item_Click(int slot);
    void Apply_Click();
    void Colse_Click();
    void EndEvenAnimation() { Invisible(); }
    void Invisible() override;
    void OKComfirm_ClickComfirm();
    void CancelComfirm_Click();
    void EndAnimationComrfirm();

  protected:
    // The town tutorials in the popup: where the hand points and which tap each step takes.
    void followTutorial() override;

  private:
    bool helpHoldsPopup() const;
    bool helpTakesForm(int form);
    bool helpTakesItem(int slot);
    bool helpTakesApply();
    void selectForm(int form, bool sound = true);
    void selectItem(int slot);
    void applyForm();
    // Starts a paid research with item `k`; false when it could not be paid.
    bool startResearch(int k);
    void fieldTrip();
    bool hasEarlierResult() const;
};
