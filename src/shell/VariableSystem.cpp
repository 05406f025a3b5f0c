/*
 * Holds the player's state in static fields and moves it to and from the preference store. Start
 * loads it and sets loaded_, which AddDiamond, SaveData and SaveGuide test before they write. A
 * diamond change is stored at once, while language and hearts wait for SaveData and the tutorial
 * flags for SaveGuide.
 */
#include "shell/VariableSystem.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "missions/DialogAchievement.h"

#include <limits>

namespace {

// In English: "Too much money deducted, this cannot be accepted. Needs checking at once."
constexpr const char* kRefusedSpend = "Trừ nhiều tiền quá, không chấp nhận được. Cần check lại ngay !!!!";

void logNotStored(std::string_view what) {
    qm::log::info("the player state is not loaded yet, so {} stores nothing", what);
}

}  // namespace

void VariableSystem::Start() {
    qm::Preferences& store = qm::Runtime::preferences();
    language = store.getText(kLanguageKey, kEnglish);
    heart = store.getInt(kHeartKey, kFirstHearts);
    diamond = store.getInt(kDiamondKey, kFirstDiamonds);
    isNeedUpdateValueDiamond = true;
    SavedText::Damage damage;
    guidedLevels = parseGuided(store.getText(kGuidedLevelsKey, ""), damage);
    SavedText::report(kGuidedLevelsKey, damage, "those tutorials count as not done");
    // Set last, so that storing stays blocked if a read above throws.
    loaded_ = true;
}

void VariableSystem::AddDiamond(std::int32_t value) {
    // Summed in 64 bits so that it cannot overflow: 10 with -11 gives -1 and is refused, and a sum
    // above the 32-bit maximum is cut to it below.
    const std::int64_t balance = std::int64_t{diamond} + value;
    if (balance < 0) {
        qm::log::error("{}", kRefusedSpend);
        return;
    }
    diamond =
        static_cast<std::int32_t>(std::min<std::int64_t>(balance, std::numeric_limits<std::int32_t>::max()));
    isNeedUpdateValueDiamond = true;
    if (value < 0) {
        // A spend of 3 diamonds adds 1 to the first group and 3 to the second.
        DialogAchievement::AddDataAchievement(kSpendCountGroup, 1);
        // -value cannot overflow: the balance check has refused every value below -diamond.
        DialogAchievement::AddDataAchievement(kSpentDiamondsGroup, -value);
    }
    if (!loaded_) return logNotStored("a diamond change");
    qm::Runtime::preferences().setInt(kDiamondKey, diamond);
}

void VariableSystem::SaveData() {
    if (!loaded_) return logNotStored("saving");
    qm::Preferences& store = qm::Runtime::preferences();
    store.setText(kLanguageKey, language);
    store.setInt(kHeartKey, heart);
    store.setInt(kDiamondKey, diamond);
}

void VariableSystem::SaveGuide() {
    if (!loaded_) return logNotStored("saving the tutorials");
    qm::Runtime::preferences().setText(kGuidedLevelsKey, guidedText(guidedLevels));
}

std::string VariableSystem::guidedText(const std::vector<bool>& flags) {
    std::string text;
    for (const bool done : flags) text += done ? "True;" : "False;";
    return text;
}

std::vector<bool> VariableSystem::parseGuided(std::string_view text, SavedText::Damage& damage) {
    std::vector<bool> flags;
    for (const std::string_view piece : SavedText::split(text, ';')) {
        // Each stored flag ends with a separator, so "True;False;" splits into a blank last piece
        // that is no flag.
        if (SavedText::trim(piece).empty()) continue;
        const std::optional<bool> done = SavedText::flag(piece);
        if (!done) damage.add(static_cast<int>(flags.size()) + 1);
        // An unreadable piece still takes its place, so later flags stay with their missions:
        // "True;x;True;" gives true, false, true, with damage at entry 2.
        flags.push_back(done.value_or(false));
    }
    return flags;
}

void VariableSystem::reset() {
    language.clear();
    heart = 0;
    diamond = 0;
    mission = 0;
    isNeedUpdateValueDiamond = false;
    guidedLevels.clear();
    loaded_ = false;
}
