/*
 * Judges an ended mission, pays and saves the outcome, and plays the result dialog. ShowResult
 * raises isEndGame and hands over to Show, which stops the clock, judges, fills the texts and
 * checklist, then pays and saves within the same call. The stars or the failure banner follow from
 * the callback of the opening motion, so payment and saving do not depend on the animation. The
 * members star and reward carry the verdict from Show to payAndSave and animateStars.
 */
#include "missions/DialogResult.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogTask.h"
#include "missions/ItemTask.h"
#include "missions/MissionControl.h"
#include "missions/MissionData.h"
#include "missions/MissionDialogs.h"
#include "online/DHS.h"
#include "shell/AudioControl.h"
#include "shell/DString.h"
#include "shell/DataCache.h"
#include "shell/DialogCaption.h"
#include "shell/DialogMotion.h"
#include "shell/LoadingScene.h"
#include "shell/TextTable.h"
#include "shell/VariableSystem.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Toggle.h"

#include <fmt/format.h>

using Assets::Scripts::Common::MissionData;
using Assets::Scripts::Common::StarMission;

namespace {

// Missions count from 1, so 0 has no record while kMissionCount itself still has one.
bool hasRecord(std::int32_t mission) {
    return mission >= 1 && mission <= DataCache::kMissionCount;
}

}  // namespace

// Works on its arguments alone and changes no state. With twoStar 1000 and threeStar 2000, a
// completed mission with 1500 dollars gets 2 stars and reward[1]. If 2 stars were saved before,
// that pays kReplayReward instead; with 2000 dollars it would be 3 stars and the full reward[2].
DialogResult::Outcome DialogResult::judge(bool complete, std::int64_t dollar, const StarMission* stars,
                                          std::int32_t savedStar, std::int32_t reward) {
    // Stands in when no star data is given, so the thresholds and rewards below are those of a
    // default StarMission.
    const StarMission none;
    const StarMission& mission = stars ? *stars : none;
    Outcome outcome{0, reward};
    if (complete) {
        outcome = {1, mission.reward[0]};
        if (dollar >= mission.twoStar) outcome = {2, mission.reward[1]};
        if (dollar >= mission.threeStar) outcome = {3, mission.reward[2]};
    }
    // The test for star > 0 keeps losses out: with 0 stars, a savedStar of 0 would already satisfy
    // the comparison and a loss would be paid as a replay.
    if (outcome.star > 0 && savedStar >= outcome.star) outcome.reward = kReplayReward;
    return outcome;
}

void DialogResult::ShowResult() {
    if (CommonObjectScript::isEndGame) {
        qm::log::info("The mission has ended already: its one result is not given again");
        return;
    }
    // Raised before the dialog is looked up and shown, so a call made while Show is running cannot
    // start a second result.
    CommonObjectScript::isEndGame = true;
    if (auto found = qm::Object::find("DialogResult"))
        if (auto result = found->get<DialogResult>()) return result->Show();
    qm::log::error("The mission ended, but this scene holds no \"DialogResult\" to show it");
}

// The order matters: the object is moved and tagged first, then checked for a duplicate by that
// tag. A duplicate leaves before it looks up any part or asks to be kept across loads.
void DialogResult::awake() {
    MissionDialogs::moveUnderSoundManager(object());
    object().setTag(kTag);
    if (MissionDialogs::destroyedAsDuplicate(object(), kTag)) return;
    dialogTask = qm::Object::find("DialogTask");
    findParts();
    // The dialog waits at scale 0 with its parts switched off until Show opens it.
    bgMain->setLocalScale(glm::vec3(0.0f));
    for (auto part : {bgMain, bgBlack, star1, star2, star3, spriteBlack, particleWin})
        if (part) part->setActive(false);
    object().keepAcrossLoads();
}

// Needs the move made in awake, since LoadingScene is looked up as a sibling under the new parent.
// The other parts, apart from the backgrounds and the particles, hang under bgMain, which has to
// exist.
void DialogResult::findParts() {
    if (auto manager = object().parent()) dialogLoadingScene = manager->child("LoadingScene");
    bgBlack = object().child("Black");
    spriteBlack = object().child("SpriteBlack");
    particleWin = object().child("Particle");
    bgMain = object().child("Main");
    missionFail = bgMain->child("MissionFail");
    lbTitle = bgMain->child("Ribbon/Title")->get<qm::Label>();
    lbReward = bgMain->child("Reward/Label")->get<qm::Label>();
    lbRewardCustomer = bgMain->child("RewardCustomer/Label")->get<qm::Label>();
    grid = bgMain->child("Scroll View/Grid");
    star1 = bgMain->child("Star1");
    star2 = bgMain->child("Star2");
    star3 = bgMain->child("Star3");
}

void DialogResult::Show() {
    if (shown_) return;
    shown_ = true;
    // The mission's world stops here, so that every figure the result shows and stores is the one it judged;
    // the dialog's own motions run on unscaled time. The map's arrival starts the clock again.
    qm::Time::setScale(0.0f);
    MissionControl::ResetAllItem();
    LoadingScene::HideLoadingScene();
    CommonObjectScript::isViewPoppup = true;

    // Prepares the failure banner for animateStars: eight times its size, transparent and off, so
    // that on a loss it can shrink and fade into place.
    missionFail->setLocalScale({kStarStartScale, kStarStartScale, 1.0f});
    missionFail->setActive(false);
    missionFail->get<qm::Panel>()->setAlpha(0.0f);

    const std::int32_t mission = VariableSystem::mission;
    // Has to run before payAndSave, because it compares with the stars saved before this result;
    // afterwards the record would already hold the new ones. The reward member goes in as the
    // amount a loss hands back.
    const Outcome outcome =
        judge(DialogTask::complete, CommonObjectScript::dollar, MissionData::starMission.get(),
              DataCache::missionRecord(mission).Star, reward);
    star = outcome.star;
    if (star >= 1) {
        particleWin->setActive(true);
        // The score server hears of the mission now open; nobody waits for it.
        if (auto host = AudioControl::getRoutineHost())
            host->startRoutine(DHS::PostMeCurrentMission(mission + 1));
        AudioControl::AddHeart(1);
        AudioControl::DPlaySound("Thang");
    } else {
        AudioControl::DPlaySound("Thua");
    }
    if (qm::Scenes::current() == "Farm") MissionDialogs::closeFarmPanel();
    fillTexts();

    bgBlack->setActive(true);
    bgMain->setActive(true);
    // The callback holds a handle and tests it, since the dialog may be destroyed before the
    // motion ends.
    auto self = handleAs<DialogResult>();
    DialogMotion::open(bgMain, [self] {
        if (self) self->animateStars();
    });
    copyChecklist();
    spriteBlack->setActive(true);
    if (auto checklist = DialogTask::instance()) checklist->HideButton();

    // Stored just before payAndSave, which reads the member for both the payment and the label.
    reward = outcome.reward;
    payAndSave();
}

void DialogResult::fillTexts() {
    const TextTable& texts = DialogCaption::table();
    // A placeholder: payAndSave writes the real amount later in the same Show.
    lbReward->setText("0");
    DialogCaption::set(bgMain, "Target", texts["Require"]);
    DialogCaption::set(bgMain, "Score", texts["Your_Score"]);
    DialogCaption::set(bgMain, "Reward", texts["Reward"]);
    DialogCaption::set(bgMain, "Ok/Label", texts["Ok"]);
    DialogCaption::set(bgMain, "TryAgain/Label", texts["Try_Again"]);
    DialogCaption::set(bgMain, "RewardCustomer", texts["Bonus_customer_rate"]);
    DialogCaption::set(bgMain, "LbStar1", texts["All_target"]);
    lbTitle->setText(fmt::format("{} {}", texts["MISSION"], VariableSystem::mission));
    const auto& stars = MissionData::starMission;
    DialogCaption::set(bgMain, "LbStar2", DString::ConvertString(stars ? stars->twoStar : 0));
    DialogCaption::set(bgMain, "LbStar3", DString::ConvertString(stars ? stars->threeStar : 0));
    DialogCaption::set(bgMain, "Score/Label", DString::ConvertString(CommonObjectScript::dollar));
    DialogCaption::set(bgMain, "MissionFail/Label",
                       VariableSystem::isVietnamese() ? "Nhiệm vụ thất bại" : "Mission failed");
}

// Copies the checklist's rows as they stand at the end of the mission. Rows without an ItemTask
// are skipped, and the grid is laid out once, after the last row.
void DialogResult::copyChecklist() {
    // Looks again in case awake found no checklist in the scene.
    if (!dialogTask) dialogTask = qm::Object::find("DialogTask");
    if (auto checklist = dialogTask ? dialogTask->get<DialogTask>() : qm::Handle<DialogTask>()) {
        for (auto row : checklist->grid->children()) {
            auto task = row->get<ItemTask>();
            if (!task) continue;
            const std::string content = task->lbContent ? task->lbContent->text() : std::string();
            AddItemResult(content, task->finish, task->item, task->typeShow1);
        }
    }
    grid->get<qm::Grid>()->reposition();
}

// Diamonds are added and shown before the record check, so a mission outside 1 to kMissionCount
// still pays but stores no score, stars or progress.
void DialogResult::payAndSave() {
    VariableSystem::AddDiamond(reward);
    VariableSystem::AddDiamond(CommonObjectScript::rewardCustomerRate);
    qm::log::info("CONG KIM CUONG -------------------- reward {} CommonObjectScript.rewardCustomerRate {}",
                  reward, CommonObjectScript::rewardCustomerRate);
    const std::int32_t mission = VariableSystem::mission;
    lbReward->setText(std::to_string(reward));
    lbRewardCustomer->setText(std::to_string(CommonObjectScript::rewardCustomerRate));
    if (!hasRecord(mission)) {
        qm::log::error("The result of mission {} has no saved record to keep it in", mission);
        return;
    }
    DataCache::UpdateMissionScore(CommonObjectScript::dollar, star, mission, 1);
    // A win moves the player one mission on: winning 49 sets 50, while winning 50 or losing
    // changes nothing here.
    if (star >= 1 && mission < kLastMission) DataCache::SetMeCurrentMission(mission + 1);
    DataCache::SaveMissionDataCache(star >= 1);
    // The achievement progress goes with the mission's, so a killed game keeps both or neither.
    DataCache::SaveAchievementCache(false);
}

// The stars are only enlarged here; popStar switches each one on when its turn comes, so an
// unearned star stays hidden. A loss shows the banner and pops no star.
void DialogResult::animateStars() {
    for (auto part : {star1, star2, star3}) part->setLocalScale(glm::vec3(kStarStartScale));
    if (star <= 0) {
        missionFail->setActive(true);
        qm::Tween::scale(missionFail, glm::vec3(1.0f), kStarSeconds).ease(qm::Ease::InOutQuart).unscaled();
        qm::Tween::alpha(missionFail->get<qm::Panel>(), 1.0f, kStarSeconds).unscaled();
        return;
    }
    popStar(1);
}

// Each star starts the next when its own tween completes. With star at 2, popStar(1) sees 2 > 1
// and calls popStar(2), where 2 > 2 fails and the chain ends. At 0.5 s a star, three take 1.5 s,
// on unscaled time because Show has set the clock's scale to 0.
void DialogResult::popStar(int index) {
    qm::Handle<qm::Object> shown = index == 1 ? star1 : index == 2 ? star2 : star3;
    shown->setActive(true);
    auto self = handleAs<DialogResult>();
    qm::Tween::scale(shown, glm::vec3(1.0f), kStarSeconds)
        .ease(qm::Ease::OutExpo)
        .unscaled()
        .onComplete([self, index] {
            if (self && self->star > index) self->popStar(index + 1);
        });
}

// Takes the text ready-made from the checklist row instead of building it again. The item pointer
// is shared, so the result row refers to the same record and not to a copy.
void DialogResult::AddItemResult(const std::string& content, bool finishValue,
                                 std::shared_ptr<Assets::Scripts::Common::ItemAbstract> item,
                                 bool typeShow1) {
    auto row = qm::Templates::instantiate(kRowTemplate, grid);
    auto task = row->get<ItemTask>();
    task->SetDataForResult(content, std::move(item));
    task->typeShow1 = typeShow1;
    row->setLocalScale(glm::vec3(1.0f));
    if (task->togComplete) task->togComplete->setValue(finishValue);
}

void DialogResult::RemoveAllItem() {
    // A copy of the list is walked, as setParent takes rows out of the original.
    for (auto row : std::vector(grid->children())) {
        row->setParent({});
        row->destroy();
    }
}

void DialogResult::update() {
    // Goes through ShowResult, so the key too is ignored once the mission has ended.
    if (MissionDialogs::developerKey("D")) ShowResult();
}
