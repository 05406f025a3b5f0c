/*
 * Fills the briefing's ranking rows from a score-server reply. Hide puts the panel in its empty
 * state, with the hint in view, and SetData writes the fixed texts. getRank then sends the
 * request, and its success handler passes the body to ShowRanking, which replaces the hint as soon
 * as one row is filled. A failure at any point leaves the empty state standing.
 */
#include "missions/DialogMissionLeft.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "missions/BriefingText.h"
#include "missions/MissionControl.h"
#include "online/Avatar.h"
#include "online/DHS.h"
#include "online/ReplyJson.h"
#include "platform/Http.h"
#include "shell/DString.h"
#include "shell/VariableSystem.h"

#include <string>

qm::Handle<qm::Object> DialogMissionLeft::row(int number) const {
    return object().child("ItemRank" + std::to_string(number));
}

void DialogMissionLeft::Hide() {
    for (int number = 1; number <= kRows; ++number)
        if (auto found = row(number)) found->setActive(false);
    showEmpty(true);
}

// The picture of friends and the hint fill the panel while no friend is ranked.
void DialogMissionLeft::showEmpty(bool empty) {
    for (const char* part : {"Friends", "Hint"})
        if (auto found = object().child(part)) found->setActive(empty);
}

void DialogMissionLeft::SetData(std::int32_t) {
    BriefingText::set(objectHandle(), "Rank", BriefingText::of("Rank"));
    BriefingText::set(objectHandle(), "ButtonLogin/Label", BriefingText::of("LOGIN"));
    BriefingText::set(objectHandle(), "Hint", BriefingText::of("Rank_empty"));
}

void DialogMissionLeft::ShowRanking(std::string_view reply) {
    const auto list = ReplyJson::dataList(reply, "the ranking");
    if (!list) return;
    int number = 0;
    for (const nlohmann::json& entry : *list) {
        // Entries are counted, not filled rows: if the second of three entries is not an object,
        // row 2 stays hidden and the third entry still goes to row 3.
        if (++number > kRows) break;
        auto found = row(number);
        if (!found || !entry.is_object()) continue;
        // An entry without a name or score still gets its row, with an empty text in place of the
        // missing value.
        BriefingText::set(found, "Name", ReplyJson::text(entry, "name").value_or(""));
        BriefingText::set(found, "Money",
                          DString::ConvertToMoneyString(ReplyJson::text(entry, "score").value_or("")));
        if (auto avatar = found->get<Avatar>())
            avatar->SetData(this, ReplyJson::text(entry, "fb_id").value_or(""));
        found->setActive(true);
        // Called per filled row, so an empty list keeps the hint on screen.
        showEmpty(false);
    }
}

void DialogMissionLeft::getRank(bool retry, std::int32_t level) {
    // The handlers hold a handle and test it, because the reply may arrive after the panel is
    // gone.
    const auto self = handleAs<DialogMissionLeft>();
    auto onSuccess = [self, level](const qm::HttpRequest& request) {
        qm::log::info("{}", ReplyJson::printable(request.body()));
        // A late reply for a briefing since closed and opened for another mission is not shown.
        if (self && VariableSystem::mission == level) self->ShowRanking(request.body());
    };
    auto onError = [self, retry, level](const qm::HttpRequest&) {
        if (!retry || !self) return;
        qm::log::info("---------------get rank error => retry ---------------");
        // Passing false ends the chain: a second failure returns at the guard above, so at most
        // two requests go out.
        self->getRank(false, level);
    };
    // An exception while starting the request is only logged. ShowDialogMision calls this before
    // it sets up the targets panel, which would otherwise be left unfilled.
    try {
        startRoutine(DHS::GetRankingMission(level, MissionControl::IdUserFriends, onSuccess, onError));
    } catch (const std::exception& failure) {
        qm::log::info("--------------------catch error StartCoroutine-------------------{}", failure.what());
    }
}
