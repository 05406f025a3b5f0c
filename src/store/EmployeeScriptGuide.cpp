// What the store tutorial lets the staff panel do: each step takes one action, counted for the step.

#include <string>

#include "frame/CommonObjectScript.h"
#include "frame/GuideShopScript.h"
#include "shell/VariableSystem.h"
#include "store/EmployeeScript.h"

namespace {

struct Gate {
    int mission;
    int slot;
    int step;
};
constexpr Gate kStaffGates[] = {{4, 1, 3}, {6, 0, 2}, {6, 1, 3}, {6, 2, 4}};
constexpr Gate kGiftBoxGate{9, -1, 5};
constexpr Gate kGiftGate{9, -1, 6};
constexpr const char* kTutorialGift = "Kem";
constexpr Gate kFireGate{4, -1, 4};
constexpr Gate kConfirmGate{4, -1, 5};

bool at(const Gate& gate, const qm::Handle<GuideShopScript>& guide) {
    return gate.mission == VariableSystem::mission && gate.step == GuideShopScript::step(guide);
}

// The action is taken: counted for the step, unless no tutorial runs.
bool take(const qm::Handle<GuideShopScript>& guide) {
    if (CommonObjectScript::isGuide && guide) guide->NextGuideText(false);
    return true;
}

}  // namespace

bool EmployeeScript::guideTakesStaff(int slot) {
    if (!CommonObjectScript::isGuide) return true;
    for (const Gate& gate : kStaffGates)
        if (gate.slot == slot && at(gate, guideShop)) return take(guideShop);
    return false;
}

bool EmployeeScript::guideTakesGiftBox() {
    if (!CommonObjectScript::isGuide) return true;
    return at(kGiftBoxGate, guideShop) && take(guideShop);
}

bool EmployeeScript::guideTakesGift(const std::string& gift) {
    if (!CommonObjectScript::isGuide) return true;
    return gift == kTutorialGift && at(kGiftGate, guideShop) && take(guideShop);
}

bool EmployeeScript::guideTakesFire() {
    // Only a member's card has this button, and a tutorial opens one only where it wants the fire.
    if (CommonObjectScript::isGuide && at(kFireGate, guideShop)) take(guideShop);
    return true;
}

bool EmployeeScript::guideTakesConfirm(bool ok) {
    if (!CommonObjectScript::isGuide) return true;
    // At this step the member must go: Cancel keeps the confirmation open.
    if (!at(kConfirmGate, guideShop)) return true;
    return ok && take(guideShop);
}
