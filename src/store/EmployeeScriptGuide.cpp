// What the store tutorial lets the staff panel do: each step takes one action, counted for the step.

#include <string>
#include <string_view>

#include "frame/CommonObjectScript.h"
#include "frame/GuideShopScript.h"
#include "shell/VariableSystem.h"
#include "store/EmployeeScript.h"

namespace {

struct Gate {
    std::string_view handler;
    int mission;
    int slot;  // -1: any
    int step;
};
// The fire confirmation's OK fires first and is counted after; its Cancel is refused while OK is awaited.
constexpr Gate kGates[] = {
    {"Staff_Click", 4, 1, 3}, {"FireStaff", 4, -1, 4},  {"Popup_Fire", 4, -1, 5},    {"Staff_Click", 6, 0, 2},
    {"Staff_Click", 6, 1, 3}, {"Staff_Click", 6, 2, 4}, {"GiftBox_Click", 9, -1, 5},
};
constexpr Gate kGiftGate{"ItemWeather_Click", 9, -1, 6};
constexpr const char* kTutorialGift = "Kem";

bool open(const Gate& gate, std::string_view handler, int slot, int step) {
    return gate.handler == handler && gate.mission == VariableSystem::mission &&
           (gate.slot < 0 || gate.slot == slot) && gate.step == step;
}

bool take(const qm::Handle<GuideShopScript>& guide) {
    if (guide) guide->NextGuideText(false);
    return true;
}

}  // namespace

bool EmployeeScript::guideLets(const char* handler, int slot) const {
    if (!CommonObjectScript::isGuide) return true;
    const int step = GuideShopScript::step(guideShop);
    for (const Gate& gate : kGates)
        if (open(gate, handler, slot, step)) return take(guideShop);
    // A confirmation that the tutorial did not ask for can still be closed.
    return std::string_view(handler) == "Popup_Cancel" && !open(kGates[2], "Popup_Fire", slot, step);
}

bool EmployeeScript::guideLetsGift(const std::string& gift) const {
    if (!CommonObjectScript::isGuide) return true;
    return gift == kTutorialGift &&
           open(kGiftGate, kGiftGate.handler, -1, GuideShopScript::step(guideShop)) && take(guideShop);
}
