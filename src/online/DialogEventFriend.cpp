/*
 * Tracks friend-count milestones and pays a diamond reward for each one claimed. The preferences
 * hold all lasting state: the friend total, and one key per milestone that is absent until
 * reached, then marked reached, then claimed. Checking turns the total into reached marks and sets
 * the badge on the map's event button; showing the dialog only reads those marks to lay out its
 * rows. A claim writes its mark first, then pays, then checks again so that the badge follows.
 */
#include "online/DialogEventFriend.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "frame/CommonObjectScript.h"
#include "frame/DiamondEffect.h"
#include "online/OnlineText.h"
#include "shell/DialogMotion.h"
#include "shell/VariableSystem.h"

namespace {
// These values are saved in the player's preferences, so changing them would alter the meaning of
// existing saves.
constexpr int kReached = 0;
constexpr int kClaimed = 1;
}  // namespace

std::string DialogEventFriend::keyOf(int milestone) {
    // Milestone 3 is saved as "EventFriend3"; the number is 1-based, like the button names.
    return "EventFriend" + std::to_string(milestone);
}

void DialogEventFriend::findParts() {
    if (!main) main = object().child("Main");
    if (!black) black = object().child("BgBlack");
}

qm::Handle<qm::Object> DialogEventFriend::row(int milestone) const {
    return main ? main->child("Button" + std::to_string(milestone)) : qm::Handle<qm::Object>();
}

void DialogEventFriend::awake() {
    hasEvent = false;
    findParts();
    qm::Preferences& store = qm::Runtime::preferences();
    if (!store.has(key_data_total_friend)) store.setInt(key_data_total_friend, 0);
    CheckEvent();
}

void DialogEventFriend::update() {
    // A one-shot request: however often the flag is raised before this frame, one check answers
    // it.
    if (!hasEvent) return;
    qm::log::info("Has event");
    CheckEvent();
    hasEvent = false;
}

void DialogEventFriend::CheckEvent() {
    qm::Preferences& store = qm::Runtime::preferences();
    const int friends = store.getInt(key_data_total_friend, 0);
    bool unclaimed = false;
    for (int k = 1; k <= kMilestones; ++k) {
        const std::string key = keyOf(k);
        // The total must be above the threshold, as one equal to it does not count. Testing for
        // the key first keeps a claimed milestone from falling back to reached, and a mark once
        // written survives a later drop in the total.
        if (friends > kThresholds[k - 1] && !store.has(key)) store.setInt(key, kReached);
        if (store.has(key) && store.getInt(key) != kClaimed) unclaimed = true;
    }
    // The badge lies outside the dialog, two levels up and then down to the event button.
    auto above = object().parent();
    auto map = above ? above->parent() : qm::Handle<qm::Object>();
    auto badge = map ? map->child("Button/ButtonEvent/Count") : qm::Handle<qm::Object>();
    // The milestones are already stored at this point, so a missing badge costs only the display.
    if (!badge) {
        qm::log::info("-------------ERROR----------------the event button's count badge is missing");
        return;
    }
    badge->setActive(unclaimed);
}

void DialogEventFriend::ShowDialog(CallBackShowDialog) {
    findParts();
    qm::Preferences& store = qm::Runtime::preferences();
    OnlineText::set(main, "Logo/name", "Friend_event");
    for (int k = 1; k <= kMilestones; ++k)
        OnlineText::set(main, "Button" + std::to_string(k) + "/Get/Label", "Get");
    for (int k = 1; k <= kMilestones; ++k) {
        auto line = row(k);
        if (!line) continue;
        const std::string key = keyOf(k);
        // A milestone not yet reached has no key, and its row stays hidden.
        line->setActive(store.has(key));
        if (store.has(key) && store.getInt(key) == kClaimed) {
            OnlineText::show(line, "Complete", true);
            OnlineText::show(line, "Get", false);
        }
    }
    const bool vietnamese = VariableSystem::language == "Vietnamese";
    OnlineText::show(main, "Vi", vietnamese);
    OnlineText::show(main, "En", !vietnamese);
    CommonObjectScript::isViewPoppup = true;
    // Tested after the rows are refreshed, so a call while the dialog is open updates its contents
    // without replaying the opening motion.
    if (Show) return;
    Show = true;
    if (main) main->setActive(true);
    if (black) black->setActive(true);
    DialogMotion::open(main, {}, kSeconds, false);
}

void DialogEventFriend::HideDialog(CallBackHideDialog) {
    if (!Show) return;
    // The closing motion may outlast this dialog, so its callback holds a handle and checks it
    // first.
    const auto self = handleAs<DialogEventFriend>();
    DialogMotion::close(
        main,
        [self] {
            if (!self) return;
            CommonObjectScript::isViewPoppup = false;
            if (self->black) self->black->setActive(false);
            // Cleared in the motion's callback, so the dialog counts as open until then.
            self->Show = false;
            if (self->main) self->main->setActive(false);
        },
        kSeconds, false);
}

void DialogEventFriend::ButtonBuy(int milestone) {
    // The number indexes the reward table after subtracting 1, so anything outside 1 to the
    // milestone count must stop here.
    if (milestone < 1 || milestone > kMilestones) return;
    // Saved before the payment, because the check that ends the payment must already see this
    // milestone as claimed.
    qm::Runtime::preferences().setInt(keyOf(milestone), kClaimed);
    auto line = row(milestone);
    OnlineText::show(line, "Complete", true);
    OnlineText::show(line, "Get", false);
    AddDiamond(kRewards[milestone - 1], line);
}

void DialogEventFriend::AddDiamond(int amount, qm::Handle<qm::Object> line) {
    auto effect = qm::Templates::has(DiamondEffect)
                      ? qm::Templates::instantiate(DiamondEffect, objectHandle())
                      : qm::Handle<qm::Object>();
    if (effect) {
        if (line) effect->setPosition(line->position());
        effect->setLocalScale(glm::vec3(1.0f));
        // With an effect present the amount is handed to it, and the direct payment below is
        // skipped so the reward is not added twice.
        if (auto rise = effect->get<::DiamondEffect>()) rise->SetData(amount, true);
    } else {
        VariableSystem::AddDiamond(amount);  // no effect to pay through: the reward still arrives
    }
    CheckEvent();
}
