/*
 * Runs a spin from tap to payout as a chain of steps guarded by flags. SpinWheelLuck() takes the
 * price and startSpin() turns the wheel; the end of the turn sets `isCompleteSpin`, ViewAward()
 * takes the prize id of a slot, ItemAward_Click() plays the collecting motion and pay() credits
 * the prize. `isSpinning` stays true from the start of the turn until pay(), a spin without a
 * prize or EndSpin() clears it, and meanwhile neither a new spin nor closing is accepted.
 * EndSpin() can cut the chain midway, so it clears the flags of all its steps.
 */
#include "town/LotteryController.h"

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "frame/StorageController.h"
#include "missions/DialogAchievement.h"
#include "missions/MissionData.h"

using Assets::Scripts::Common::MissionData;
#include "shell/VariableSystem.h"
#include "town/ItemWheelController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

#include <string>

namespace {

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kLocked{70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1.0f};
constexpr glm::vec4 kHover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1.0f};
constexpr glm::vec4 kPressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1.0f};
constexpr glm::vec4 kDisabled{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};

}  // namespace

// Dollars and diamonds share this table and paysDiamonds() tells them apart, so an id added here
// must be weighed there too. Id 23 is 3 diamonds, id 24 is 500 dollars; an id outside 23 to 27
// gives 0.
int LotteryController::fixedAmount(int id) {
    switch (id) {
        case 23:
            return 3;
        case 24:
            return 500;
        case 25:
            return 5;
        case 26:
            return 300;
        case 27:
            return 1;
        default:
            return 0;
    }
}

bool LotteryController::paysDiamonds(int id) {
    return id == 23 || id == 25 || id == 27;
}

void LotteryController::onEnable() {
    CommonObjectScript::isViewPoppup = true;
    closing_ = false;
    if (!drawn_) drawProducts();
    if (listSpriteProductOther.empty()) listSpriteProductOther = qm::Runtime::sprites(kFixedPrizes);
    delayTimeChangeTexture = kBlinkSeconds;
    if (labelTitle) labelTitle->setText(TownScenesController::text("LuckyWheel"));
    SetTextButton();
}

void LotteryController::drawProducts() {
    drawn_ = true;
    std::vector<int> pool;
    if (MissionData::shopDataMission)
        for (const auto& product : MissionData::shopDataMission->listProducts)
            pool.push_back(product->idProduct);
    IDAllowViewProductInMarket = pool;
    resultRandomProduct.clear();
    // With fewer than five products in the store, the wheel repeats them.
    std::vector<int> left = pool;
    // Each draw removes its product from `left`, so none comes back until the pool is used up.
    // With products 7, 8 and 9, a draw of 400 gives 400 % 3 = 1 and takes 8; after three slots
    // `left` is filled again for the last two. An empty store draws nothing and the slots keep the
    // ids they had.
    for (int slot = 0; slot < kProductSlots && !pool.empty(); ++slot) {
        if (left.empty()) left = pool;
        const int k = qm::Random::range(0, kDraws) % static_cast<int>(left.size());
        resultRandomProduct.push_back(left[static_cast<std::size_t>(k)]);
        left.erase(left.begin() + k);
    }
    for (std::size_t slot = 0; slot < itemProduct.size() && slot < resultRandomProduct.size(); ++slot) {
        if (!itemProduct[slot]) continue;
        itemProduct[slot]->setSprite(TownPopups::productSprite(resultRandomProduct[slot]));
        if (auto item = itemProduct[slot]->object().get<ItemWheelController>())
            item->iDItem = resultRandomProduct[slot];
    }
}

void LotteryController::SetTextButton() {
    if (countSpin == 0 || isAgain) {
        if (labelSpinFree) {
            labelSpinFree->object().setActive(true);
            labelSpinFree->setText(TownScenesController::text(countSpin == 0 ? "FreeSpin" : "AgainSpin"));
        }
        if (spinNotFree) spinNotFree->setActive(false);
        return;
    }
    if (labelCountSpin) labelCountSpin->setText(std::to_string(countSpin));
    if (labelSpin) labelSpin->setText(TownScenesController::text("AgainSpin"));
    if (labelSpinFree) labelSpinFree->object().setActive(false);
    if (spinNotFree) spinNotFree->setActive(true);
}

// Only the look changes here: taps are refused by `isSpinning`, not by the button. The locked look
// uses one colour for all four states, so that hovering or pressing does not light it up.
void LotteryController::buttonLook(bool active) {
    if (!buttonSpin) return;
    if (active)
        buttonSpin->setColors(kWhite, kHover, kPressed, kDisabled);
    else
        buttonSpin->setColors(kLocked, kLocked, kLocked, kLocked);
    buttonSpin->setDip(active ? qm::Button::kDefaultDip : 1.0f);
    const glm::vec4 tint = active ? kWhite : kLocked;
    for (auto label : {labelSpinFree, labelCountSpin, labelSpin})
        if (label) label->setColor(tint);
}

void LotteryController::SpinWheelLuck() {
    // A won extra spin costs nothing and leaves `countSpin` alone, so the next paid spin has the
    // price it had before.
    if (isAgain) {
        if (!isSpinning) startSpin();
        isAgain = false;
        return;
    }
    // At price 2 the player needs 2 diamonds, pays them, and the next price is 3. A price of 0
    // passes with no diamonds, charges 0 and makes the next spin cost 1.
    if (isSpinning || VariableSystem::diamond < countSpin) return;
    startSpin();
    TownPopups::AddCommonObject(0, -countSpin);
    ++countSpin;
}

void LotteryController::startSpin() {
    TownPopups::play(kSpinSound);
    isSpinning = true;
    isLight = true;
    // The angle is negative and covers about 5.6 to 11.5 full turns; what is left over after the
    // full turns decides the slot. As the wheel is first set back to 0, a turn of -2160 would
    // leave it just where it began.
    const float angle = static_cast<float>(qm::Random::range(kLeastAngle, kMostAngle + 1));
    auto self = handleAs<LotteryController>();
    if (wheelLuck) {
        turning_ = true;
        wheelLuck->setLocalEuler(glm::vec3(0.0f));
        // However the turn ends (run out, or cut by another motion of the wheel), the pointer reads the
        // slot where the wheel stands.
        turn_ = qm::Tween::rotateZ(wheelLuck, angle, kSpinSeconds).ease(qm::Ease::InOutQuad).onEnd([self] {
            if (!self || !self->turning_) return;
            isCompleteSpin = true;
            self->turning_ = false;
            self->isLight = false;
        });
    }
    buttonLook(false);
    // Achievement and mission progress count a spin at its start, so one cut short by EndSpin()
    // still counts, and its price is not given back.
    DialogAchievement::AddDataAchievement(kSpinAchievement, 1);
    if (MissionData::townDataMission) ++MissionData::townDataMission->currentNumber;
}

void LotteryController::ViewAward(int iDItem) {
    iDItemAward = iDItem;
    // A slot that holds no prize (a product slot of a store without products) pays nothing, so the spin
    // ends here rather than waiting for a prize that cannot be shown or paid.
    const bool payable = (iDItem >= kFirstProduct && iDItem <= kLastProduct) ||
                         (iDItem >= kFirstFixedPrize && iDItem < kNothing);
    if (!payable && iDItem != kSpinAgain) iDItem = iDItemAward = kNothing;
    // Ends the spin at once when there is nothing to tap. `isAgain` has to be set before
    // SetTextButton(), which reads it to choose the label.
    if (iDItem == kNothing || iDItem == kSpinAgain || !itemAward) {
        if (iDItem == kSpinAgain) isAgain = true;
        SetTextButton();
        buttonLook(true);
        isSpinning = false;
        return;
    }
    if (iDItem >= kFirstFixedPrize) {
        const auto index = static_cast<std::size_t>(iDItem - kFirstFixedPrize);
        if (index < listSpriteProductOther.size()) itemAward->setSprite(listSpriteProductOther[index]);
        countAward = fixedAmount(iDItem);
    } else {
        itemAward->setSprite(TownPopups::productSprite(iDItem));
        // Products pay 1 to 10 units: a draw of 437 gives 437 % 10 + 1 = 8.
        countAward = qm::Random::range(0, kDraws) % kMostProductAmount + 1;
    }
    if (labelCountAward) labelCountAward->setText("+" + std::to_string(countAward));
    itemAward->object().setLocalPosition(glm::vec3(0.0f));
    itemAward->object().setLocalScale(glm::vec3(1.0f));
    itemAward->object().setActive(true);
    if (efect) efect->setActive(true);
    prizeShown_ = true;
    collecting_ = false;
    qm::Tween::scale(itemAward->objectHandle(), glm::vec3(kGrowScale), kGrowSeconds);
}

void LotteryController::ItemAward_Click() {
    TownPopups::play(TownPopups::kClick);
    // The prize is paid once, however often it is tapped.
    if (!prizeShown_ || collecting_ || !itemAward) return;
    collecting_ = true;
    if (efect) efect->setActive(false);
    auto self = handleAs<LotteryController>();
    qm::Tween::scale(itemAward->objectHandle(), glm::vec3(kCollectScale), kCollectSeconds);
    collect_ = qm::Tween::moveLocal(itemAward->objectHandle(), {0.0f, kCollectRise, 0.0f}, kCollectSeconds)
                   .onEnd([self] {
                       if (self) self->pay();
                   });
}

// Runs at the end of the collecting motion. Clearing `prizeShown_` first makes a second call do
// nothing, and after EndSpin() it is already false, so a cancelled prize is not paid.
void LotteryController::pay() {
    if (!prizeShown_) return;
    prizeShown_ = false;
    collecting_ = false;
    if (iDItemAward < kFirstFixedPrize) {
        CommonObjectScript::product(iDItemAward) += countAward;
        StorageController::checknewProduct(iDItemAward - CommonObjectScript::kFirstProduct);
    } else if (paysDiamonds(iDItemAward)) {
        TownPopups::AddCommonObject(0, countAward);
    } else {
        TownPopups::AddCommonObject(countAward, 0);
    }
    if (itemAward) itemAward->object().setActive(false);
    SetTextButton();
    buttonLook(true);
    isSpinning = false;
}

void LotteryController::EndSpin() {
    if (!isSpinning) return;
    // Cleared before the motions are killed, so that their ends neither stop on a slot nor pay.
    prizeShown_ = false;
    collecting_ = false;
    turning_ = false;
    turn_.kill();
    collect_.kill();
    if (itemAward) itemAward->object().setActive(false);
    if (efect) efect->setActive(false);
    SetTextButton();
    buttonLook(true);
    isSpinning = false;
    isCompleteSpin = false;
    isLight = false;
}

// While lit, picture 1 shows for the first 0.25 s and picture 2 until 0.5 s; past that the counter
// returns to 0 and the picture stays for that frame.
void LotteryController::lights() {
    if (!BG) return;
    if (!isLight) {
        if (listSpriteBG[0]) BG->setSprite(listSpriteBG[0]);
        return;
    }
    if (countDelayChangeTexture <= delayTimeChangeTexture) {
        if (listSpriteBG[1]) BG->setSprite(listSpriteBG[1]);
        countDelayChangeTexture += qm::Time::delta();
    } else if (countDelayChangeTexture <= 2 * delayTimeChangeTexture) {
        if (listSpriteBG[2]) BG->setSprite(listSpriteBG[2]);
        countDelayChangeTexture += qm::Time::delta();
    } else {
        countDelayChangeTexture = 0;
    }
}

void LotteryController::update() {
    if (CommonObjectScript::isEndGame || CommonObjectScript::isViewComplete) {
        // The spin has to end first, since BtnClose_Click() refuses while `isSpinning` is true. In
        // the tutorial the spin is ended but the wheel stays open.
        EndSpin();
        if (!TownScenesController::isHelp) BtnClose_Click();
    } else if (TownPopups::closeAsked()) {
        BtnClose_Click();
    }
    lights();
    if (countSpin == 0) SetTextButton();
}

void LotteryController::BtnClose_Click() {
    // update() asks again each frame once the game has ended; `closing_` keeps the click sound and
    // the animation from restarting. A prize on show also blocks closing, as `isSpinning` lasts
    // until it is paid.
    if (closing_) return;
    TownPopups::play(TownPopups::kClick);
    if (isSpinning) return;
    closing_ = true;
    if (auto motion = object().get<qm::Animator>()) motion->play("InVisible");
}

void LotteryController::InVisible() {
    closing_ = false;
    object().setActive(false);
    TownPopups::closed();
}

// `isSpinning` never outlives the wheel.
void LotteryController::onDisable() {
    EndSpin();
}
void LotteryController::onDestroy() {
    isSpinning = false;
    isCompleteSpin = false;
}
