#pragma once
// The lucky wheel popup: five slots hold products of the mission's store, drawn at random at the first
// opening in a town visit, the others fixed prizes. A spin costs `countSpin` diamonds (0 is free), turns the
// wheel for 5 s, and the slot under the pointer is the prize, shown large until tapped, which pays it once.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Tween.h"

#include <array>
#include <vector>

namespace qm {
class Button;
class Label;
class UiSprite;
}  // namespace qm

class LotteryController : public qm::Component {
  public:
    static constexpr int kProductSlots = 5;
    static constexpr int kFirstProduct = 7;
    static constexpr int kLastProduct = 22;
    static constexpr int kFirstFixedPrize = 23;
    static constexpr int kNothing = 28;
    static constexpr int kSpinAgain = 29;
    static constexpr int kDraws = 1000;
    static constexpr int kLeastAngle = -4150;
    static constexpr int kMostAngle = -2001;
    static constexpr float kSpinSeconds = 5.0f;
    static constexpr float kBlinkSeconds = 0.25f;
    static constexpr float kGrowScale = 1.5f;
    static constexpr float kGrowSeconds = 2.0f;
    static constexpr float kCollectScale = 0.7f;
    static constexpr float kCollectSeconds = 0.5f;
    static constexpr float kCollectRise = 200.0f;
    static constexpr int kMostProductAmount = 10;
    static constexpr int kSpinAchievement = 6;
    static constexpr const char* kSpinSound = "Quay xo so";
    static constexpr const char* kFixedPrizes = "Town/ImageLoteryItem";

    static inline bool isCompleteSpin = false;
    static inline bool isSpinning = false;
    static inline int countSpin = 1;
    static inline std::vector<qm::SpritePtr> listSpriteProductOther;

    qm::Handle<qm::Object> wheelLuck;
    bool isLight = false;
    bool isAgain = false;
    int iDItemAward = 0;
    qm::Handle<qm::UiSprite> BG;
    std::array<qm::SpritePtr, 3> listSpriteBG;
    float delayTimeChangeTexture = kBlinkSeconds;
    float countDelayChangeTexture = 0;
    std::array<qm::Handle<qm::UiSprite>, kProductSlots> itemProduct;
    std::vector<int> resultRandomProduct;
    int countAward = 0;
    qm::Handle<qm::UiSprite> itemAward;
    qm::Handle<qm::Object> efect;
    qm::Handle<qm::Label> labelCountAward;
    qm::Handle<qm::Button> buttonSpin;
    qm::Handle<qm::Label> labelSpinFree;
    qm::Handle<qm::Object> spinNotFree;
    qm::Handle<qm::Label> labelCountSpin;
    qm::Handle<qm::Label> labelSpin;
    qm::Handle<qm::Label> labelTitle;  // the popup's ribbon
    std::vector<int> IDAllowViewProductInMarket;

    // The fixed prizes: diamonds or dollars paid by ids 23 to 27.
    static int fixedAmount(int id);
    static bool paysDiamonds(int id);

    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    void SpinWheelLuck();
    void ItemAward_Click();
    void BtnClose_Click();
    void InVisible();
    void EndAnimationVisible() {}
    void ViewAward(int iDItem);
    // Ends a running spin; a prize not yet collected is lost.
    void EndSpin();
    void SetTextButton();

  private:
    void drawProducts();
    void startSpin();
    void buttonLook(bool active);
    void pay();
    void lights();
    bool drawn_ = false;
    bool turning_ = false;
    bool collecting_ = false;
    bool prizeShown_ = false;
    bool closing_ = false;
    qm::Tween turn_;
    qm::Tween collect_;
};
