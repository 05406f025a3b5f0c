#include "missions/DialogMissionLeft.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "missions/BriefingText.h"
#include "shell/DString.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

std::string asText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

qm::Handle<qm::Object> DialogMissionLeft::row(int number) const {
    return object().child("ItemRank" + std::to_string(number));
}

void DialogMissionLeft::Hide() {
    for (int number = 1; number <= kRows; ++number)
        if (auto found = row(number)) found->setActive(false);
}

void DialogMissionLeft::SetData(std::int32_t) {
    BriefingText::set(objectHandle(), "Rank", BriefingText::of("Rank"));
    BriefingText::set(objectHandle(), "ButtonLogin/Label", BriefingText::of("LOGIN"));
    BriefingText::set(objectHandle(), "Hint", BriefingText::of("Rank_empty"));
}

void DialogMissionLeft::ShowRanking(std::string_view reply) {
    const nlohmann::json data = nlohmann::json::parse(reply, nullptr, false);
    if (!data.is_object() || !data.contains("data") || !data["data"].is_array()) {
        qm::log::info("the ranking reply has no list: {}", reply);
        return;
    }
    int number = 0;
    for (const nlohmann::json& entry : data["data"]) {
        if (++number > kRows) break;
        auto found = row(number);
        if (!found || !entry.is_object()) continue;
        BriefingText::set(found, "Name", entry.contains("name") ? asText(entry["name"]) : "");
        BriefingText::set(
            found, "Money",
            entry.contains("score") ? DString::ConvertToMoneyString(asText(entry["score"])) : "");
        found->setActive(true);
    }
}
