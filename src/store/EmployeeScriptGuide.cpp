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
constexpr Gate kFireGate{4, -1, 4};
constexpr Gate kFireAnswerGate{4, -1, 5};
constexpr Gate kGiftBoxGate{9, -1, 5};
constexpr Gate kGiftGate{9, -1, 6};
constexpr const char* kTutorialGift = "Kem";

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

bool EmployeeScript::guideTakesFire() {
    if (CommonObjectScript::isGuide && at(kFireGate, guideShop)) take(guideShop);
    return true;
}

bool EmployeeScript::guideTakesFireAnswer(bool ok) {
    if (!CommonObjectScript::isGuide || !at(kFireAnswerGate, guideShop)) return true;
    // At this step the confirmation stays open until the member is fired.
    return ok && take(guideShop);
}

bool EmployeeScript::guideTakesGiftBox() {
    if (!CommonObjectScript::isGuide) return true;
    return at(kGiftBoxGate, guideShop) && take(guideShop);
}

bool EmployeeScript::guideTakesGift(const std::string& gift) {
    if (!CommonObjectScript::isGuide) return true;
    return gift == kTutorialGift && at(kGiftGate, guideShop) && take(guideShop);
}
