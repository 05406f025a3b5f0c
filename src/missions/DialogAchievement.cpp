/*
 * Tracks progress through the achievement levels and shows it in a dialog with one row per group.
 * Counter changes enter through AddDataAchievement or ReplaceDataAchievement, which update the
 * cache first, then ask newlyReached whether the current level has just been met and let announce
 * raise the notice. The level table is read in awake, and until then changes only move the
 * counters. The badge count is raised by announce and counted again from the rows when the dialog
 * is built, opened or closed.
 */
#include "missions/DialogAchievement.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/Xml.h"
#include "missions/AchievementInGameControl.h"
#include "missions/ItemAchievement.h"
#include "online/GoogleAnalytics.h"
#include "shell/DataCache.h"
#include "shell/DialogCaption.h"
#include "shell/DialogMotion.h"
#include "shell/VariableSystem.h"

#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"

#include <fmt/format.h>

#include <optional>

namespace {

// Places each level by its number, so the table may list them in any order.
std::vector<Achievement> readGroup(const qm::Xml::Node& group) {
    const int groupNumber = group.asInt("level");
    const std::vector<qm::Xml::Node> children = group.children();
    std::vector<std::optional<Achievement>> places(children.size());
    for (const qm::Xml::Node& child : children) {
        const int level = child.asInt("level");
        // With as many places as children, refusing numbers out of range and repeats means that
        // every place is filled at the end. Among three children, levels 1, 2, 2 fail on the
        // repeat and 1, 2, 4 fail on the 4. The unchecked dereference below relies on this.
        if (level < 1 || level > static_cast<int>(places.size()) || places[level - 1]) {
            throw qm::Xml::Error(
                fmt::format("{}: {} has level {}, but its group holds levels 1 to {} once each", child.file(),
                            child.path(), level, places.size()));
        }
        places[level - 1] = Achievement(
            groupNumber - 1, level - 1, std::string(child.text("title")), std::string(child.text("detail1")),
            std::string(child.text("detail2")), child.asInt("reward"), child.asInt("target"));
        if (child.has("title2")) places[level - 1]->Title_Vi = std::string(child.text("title2"));
    }
    std::vector<Achievement> levels;
    levels.reserve(places.size());
    for (auto& place : places) levels.push_back(std::move(*place));
    return levels;
}

}  // namespace

void DialogAchievement::ReadAchievementTable() {
    // Emptied first and filled only after the whole file has been read, so a failed load leaves no
    // groups at all, not a part of them or the old ones.
    arrGroupAchievement.clear();
    std::vector<std::vector<Achievement>> groups;
    const qm::Xml xml = qm::Xml::load(qm::Runtime::resources(), kTableResource);
    // newlyReached finds a group by its place in this list, so the table has to list the groups by
    // number, from 1 and without gaps.
    for (const qm::Xml::Node& group : xml.root().children()) groups.push_back(readGroup(group));
    arrGroupAchievement = std::move(groups);
}

void DialogAchievement::AddDataAchievement(std::int32_t groupLevel, std::int32_t addValue) {
    // Has to come before newlyReached, which judges the value now in the cache.
    DataCache::AddAchievementCache(groupLevel, addValue, 0);
    const Achievement* level = newlyReached(groupLevel);
    if (level == nullptr) return;
    qm::log::info("-------------------CO NHIEM VU HOAN THANH 1---------------------");
    // Analytics may be absent. The hit carries the base title whatever language the player reads,
    // so one achievement keeps one name there.
    if (GoogleAnalytics::instance != nullptr)
        GoogleAnalytics::instance->LogScreen("Complete Achievement: " + level->Title);
    announce(groupLevel, *level);
}

void DialogAchievement::ReplaceDataAchievement(std::int32_t groupLevel, std::int32_t value) {
    DataCache::ReplaceAchievementCache(groupLevel, value, -1);
    const Achievement* level = newlyReached(groupLevel);
    if (level == nullptr) return;
    qm::log::info("-------------------CO NHIEM VU HOAN THANH {}---------------------", groupLevel);
    announce(groupLevel, *level);
}

// Returns the group's current level if its target is met and not yet announced, else null. With a
// target of 50, a value of 49 gives null and 50 gives the level, until Notify is set. The pointer
// leads into arrGroupAchievement and is good only until the table is read again.
const Achievement* DialogAchievement::newlyReached(std::int32_t group) {
    // A raise before the table is read (or past its groups) has changed the counter, and that is all.
    if (group < 1 || group > static_cast<std::int32_t>(arrGroupAchievement.size())) return nullptr;
    const std::vector<Achievement>& levels = arrGroupAchievement[group - 1];
    const AchievementCache& record = DataCache::achievementRecord(group);
    // Levels count from 1. A record whose level lies past the last one has no target left to meet.
    if (record.Level < 1 || record.Level > static_cast<std::int32_t>(levels.size())) return nullptr;
    const Achievement& level = levels[record.Level - 1];
    if (record.Value < level.Target || record.Notify != 0) return nullptr;
    return &level;
}

void DialogAchievement::announce(std::int32_t group, const Achievement& level) {
    AchiFinish& notice = AchievementInGameControl::achiFinish;
    notice.finish = true;
    notice.title = level.title(VariableSystem::isVietnamese());
    notice.detail = level.detail(VariableSystem::isVietnamese());
    // Without this mark each further change of the counter would announce the same level again.
    DataCache::achievementRecord(group).Notify = 1;
    // Keeps the badge current between the full counts made from the rows.
    countachievement += 1;
}

void DialogAchievement::awake() {
    dialogMain = object().child("Main");
    bgBlack = object().child("BgBlack");
    grid = dialogMain->child("Scroll View/Grid");
    // A table that cannot be read is logged and leaves no groups, so the dialog still comes up,
    // with no rows.
    try {
        ReadAchievementTable();
    } catch (const std::exception& error) {
        qm::log::error("{}", error.what());
    }
    makeRows();
    // The button lies outside the dialog, two parents up. Where a step of the path is missing,
    // lbCount stays unset and update does nothing.
    if (auto holder = object().parent())
        if (auto scene = holder->parent()) btnAchievement = scene->child("Button/ButtonAchievement");
    if (btnAchievement)
        if (auto badge = btnAchievement->child("Count/Label")) lbCount = badge->get<qm::Label>();
    // Counts over the rows, so it must follow makeRows.
    CountAchievementFinish();
}

void DialogAchievement::makeRows() {
    arr.clear();
    for (const std::vector<Achievement>& levels : arrGroupAchievement) {
        // front() on an empty group would be undefined behaviour.
        if (levels.empty()) continue;
        const std::int32_t group = levels.front().GroupId + 1;
        const AchievementCache& record = DataCache::achievementRecord(group);
        auto row = qm::Templates::instantiate(kRowTemplate, grid);
        row->get<ItemAchievement>()->SetData(group, levels, record.Level, record.Value);
        row->setLocalScale(glm::vec3(1.0f));
        arr.push_back(row->get<ItemAchievement>());
    }
    // Once, after the last row is in, since the layout depends on all of them.
    grid->get<qm::Grid>()->reposition();
}

void DialogAchievement::CountAchievementFinish() {
    std::int32_t count = 0;
    // The handle is tested first, because a row may have been destroyed since it was listed.
    for (const auto& row : arr)
        if (row && row->finish) ++count;
    countachievement = count;
    qm::log::info("Dem nhiem vu hoan thanh {}", count);
}

void DialogAchievement::refreshRows() {
    for (const AchievementCache& record : DataCache::dataAchievementCache) {
        // For group 0 the subtraction wraps round to the largest size_t; the tests on the next
        // line keep it from being used as an index.
        const std::size_t at = static_cast<std::size_t>(record.Group) - 1;
        if (record.Group >= 1 && at < arr.size() && arr[at]) arr[at]->UpdateData(record.Level, record.Value);
    }
}

void DialogAchievement::ShowDialog(CallBackShowDialog) {
    DialogCaption::setKey(dialogMain, "Bg1/Texture/Title", "ACHIEVEMENTS");
    if (auto list = grid->parent()) {
        // Clip offset and list position go back to zero together, so the list opens unscrolled.
        if (auto clip = list->get<qm::Panel>()) clip->setClipOffset(glm::vec2(0.0f));
        list->setLocalPosition(glm::vec3(0.0f));
    }
    // The counters may have changed since the rows were made, so the rows take the cached values
    // before they are seen and before the count below reads them.
    refreshRows();
    Show = true;
    bgBlack->setActive(true);
    dialogMain->setActive(true);
    auto self = handleAs<DialogAchievement>();
    // The grid is switched on only when the opening motion has finished. The handle is tested
    // because the dialog may be gone by then.
    DialogMotion::open(dialogMain, [self] {
        if (self) self->grid->setActive(true);
    });
    CountAchievementFinish();
}

void DialogAchievement::HideDialog(CallBackHideDialog) {
    CountAchievementFinish();
    // Saved as soon as closing begins, so the save does not depend on the motion reaching its end.
    DataCache::SaveAchievementCache(false);
    auto self = handleAs<DialogAchievement>();
    // The parts are switched off in the callback, not here, so that they stay visible while the
    // dialog moves out. Show also remains true until then.
    DialogMotion::close(
        dialogMain,
        [self] {
            if (!self) return;
            self->bgBlack->setActive(false);
            self->Show = false;
            self->grid->setActive(false);
            self->dialogMain->setActive(false);
        },
        DialogMotion::kSeconds, false);
}

// Read each frame because announce can raise the count at any time, with the dialog closed as
// well.
void DialogAchievement::update() {
    if (!lbCount) return;
    const bool any = countachievement > 0;
    // Switches the label's parent, so the whole badge disappears at a count of zero, not just its
    // number.
    lbCount->object().parent()->setActive(any);
    lbCount->setText(any ? std::to_string(countachievement) : "0");
}
