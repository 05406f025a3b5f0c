/*
 * Keeps the mission's checklist and turns its state into `complete` and `countStar`. Rows enter
 * through AddItemTask() and leave through RemoveAllItem(), and each change lays the grid out
 * before fitPaper() measures it. update() refreshes completion first, then lights stars and offers
 * to finish, since both rely on that result. Show() and HideButton() slide the panel, and
 * closedDone() clears the backdrop and stars once it is away.
 */
#include "missions/DialogTask.h"

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogAskResult.h"
#include "missions/ItemTask.h"
#include "missions/MissionData.h"
#include "missions/MissionDialogs.h"
#include "shell/DString.h"
#include "shell/DialogCaption.h"
#include "shell/VariableSystem.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Widget.h"

using Assets::Scripts::Common::MissionData;

qm::Handle<DialogTask> DialogTask::instance() {
    if (auto found = qm::Object::find("DialogTask")) return found->get<DialogTask>();
    return {};
}

void DialogTask::awake() {
    MissionDialogs::moveUnderSoundManager(object());
    checkShowAskResult = false;
    // Static, so even a copy about to be destroyed as a duplicate resets it.
    countStar = 0;
    showResult = false;
    object().setTag(kTag);
    // A duplicate leaves here, before it looks up its parts or asks to be kept across loads.
    if (MissionDialogs::destroyedAsDuplicate(object(), kTag)) return;
    findParts();
    for (auto part : {star1, star2, star3, bgColider, Spriterblack}) part->setActive(false);
    tip->object().setActive(false);
    tipBack->setActive(false);
    object().keepAcrossLoads();
}

void DialogTask::findParts() {
    panel = object().child("Panel");
    grid = panel->child("Grid");
    tip = panel->child("Tip")->get<qm::Label>();
    tipBack = panel->child("TipBack");
    paper = panel->child("Paper");
    lbStar2 = panel->child("LbStar2")->get<qm::Label>();
    lbStar3 = panel->child("LbStar3")->get<qm::Label>();
    star1 = panel->child("Star1");
    star2 = panel->child("Star2");
    star3 = panel->child("Star3");
    bgColider = object().child("BgColider");
    Spriterblack = object().child("Spriterblack");
}

void DialogTask::AddItemTask(const std::string& content,
                             std::shared_ptr<Assets::Scripts::Common::ItemAbstract> item) {
    auto row = qm::Templates::instantiate(kRowTemplate, grid);
    row->get<ItemTask>()->SetData(content, std::move(item));
    // Must come before fitPaper(), which reads the position of the last cell.
    grid->get<qm::Grid>()->reposition();
    fitPaper();
    checkShowAskResult = false;
    complete = false;
}

void DialogTask::RemoveAllItem() {
    // Iterates over a copy, because detaching a row changes the grid's own list. Detaching first
    // also keeps the old rows out of the layout below, whenever destroy() takes effect.
    for (auto row : std::vector(grid->children())) {
        row->setParent({});
        row->destroy();
    }
    grid->get<qm::Grid>()->reposition();
    fitPaper();
}

// `bottom` walks down from the grid's origin, y growing upwards, to the lowest edge of the
// contents. With the last row ending at -200 and a tip printed 40 high, the text box is 44 and its
// row 54; the row's middle lies at -200 - 7 - 27 = -234 and its lower edge at -261. The foot then
// brings the paper's end to -295.
void DialogTask::fitPaper() {
    const auto rows = grid->get<qm::Grid>()->cells();
    float bottom = grid->localPosition().y;
    if (!rows.empty()) {
        const auto back = rows.back()->child("Back");
        const float half = back ? back->get<qm::Widget>()->size().y / 2.0f : 0.0f;
        bottom += rows.back()->localPosition().y - half;
    }
    const bool hasTip = !MissionData::tip_en.empty();
    tip->object().setActive(hasTip);
    tipBack->setActive(hasTip);
    if (hasTip) {
        tip->setText(VariableSystem::isVietnamese() ? "Mẹo: " + MissionData::tip_vi
                                                    : "Tip: " + MissionData::tip_en);
        const float width = tip->size().x;
        // Gives the label its greatest height before measuring, so that the height left from an
        // earlier, shorter tip does not limit the layout; it then shrinks to the printed text.
        tip->setSize({width, kTipMostText});
        const float text = tip->layout().printed.y + kTipTextPad;
        tip->setSize({width, text});
        auto row = tipBack->get<qm::Widget>();
        row->setSize({row->size().x, text + kTipRowPad});
        const float half = row->size().y / 2.0f;
        const float middle = bottom - kTipGap - half;
        for (auto part : {tipBack, tip->objectHandle()}) {
            const glm::vec3 at = part->localPosition();
            part->setLocalPosition({at.x, middle, at.z});
        }
        bottom = middle - half;
    }
    bottom -= kPaperFoot;
    auto sheet = paper->get<qm::Widget>();
    const glm::vec3 at = paper->localPosition();
    // The top edge stays where it was and only the lower one moves, so the centre must shift with
    // the size: a top of 250 and a bottom of -295 give a height of 545 centred at -22.5.
    const float top = at.y + sheet->size().y / 2.0f;
    const glm::vec2 size{sheet->size().x, top - bottom};
    sheet->setSize(size);
    paper->setLocalPosition({at.x, (top + bottom) / 2.0f, at.z});
    if (auto catcher = paper->get<qm::BoxCollider>()) catcher->setSize(size);
    // A list short enough hangs under the day's plate; a long one rises as far as it must.
    const float room = bottom + kHalfHeight - kScreenFoot;
    // A bottom of -295 leaves 55 px of room, cut to 52, so the panel drops by 52; -320 leaves 30
    // and it drops by 30; at -350 or lower it stays at 0. x is kept as it is, since the slide owns
    // it.
    const glm::vec3 slide = panel->localPosition();
    panel->setLocalPosition({slide.x, -std::clamp(room, 0.0f, kUnderHud), slide.z});
}

void DialogTask::update() {
    // After the end of the game `complete` keeps its last value.
    if (!CommonObjectScript::isEndGame) refreshComplete();
    if (isShow) {
        showEarnedStars();
        if (qm::Input::backPressed()) HideButton();
    }
    offerFinishNow();
    // A touch on the right half of the screen, x above 640, puts the panel away; HideButton()
    // ignores it when the panel is not shown.
    if (qm::Input::pointerTouching() && qm::Input::pointer().x > kScreenWidth / 2) HideButton();
}

void DialogTask::refreshComplete() {
    const auto rows = grid->children();
    // An empty list is not a finished mission, and a row without an ItemTask counts as unfinished.
    complete = !rows.empty();
    for (auto row : rows) {
        auto task = row->get<ItemTask>();
        if (!task || !task->finish) {
            complete = false;
            break;
        }
    }
}

// The first star needs only the finished list; the others need money as well. With limits of 1000
// and 2000, 1500 dollars give two stars. Stars are only switched on here; closedDone() puts them
// out.
void DialogTask::showEarnedStars() {
    const auto& stars = MissionData::starMission;
    if (!stars || !complete) return;
    star1->setActive(true);
    countStar = 1;
    if (std::int64_t(CommonObjectScript::dollar) < stars->twoStar) return;
    star2->setActive(true);
    countStar = 2;
    if (std::int64_t(CommonObjectScript::dollar) < stars->threeStar) return;
    star3->setActive(true);
    countStar = 3;
}

void DialogTask::offerFinishNow() {
    // A spinning wheel only postpones the question, because the flag is not yet set. The
    // conditions after the flag use up the chance instead: a list completed during the guide or on
    // the map is not asked about again until a row is added.
    if (!complete || checkShowAskResult || MissionDialogs::luckyWheelSpinning()) return;
    checkShowAskResult = true;
    if (CommonObjectScript::isGuide || qm::Scenes::current() == "Mission" || CommonObjectScript::isEndGame)
        return;
    if (auto question = DialogAskResult::instance()) question->ShowDialog();
    HideButton();
}

void DialogTask::Show() {
    // Starts from the hidden place even if an earlier slide left the panel elsewhere.
    panel->setPosition({kHiddenX, panel->position().y, panel->position().z});
    CommonObjectScript::isViewPoppup = true;
    isShow = isEnable = true;
    bgColider->setActive(true);
    Spriterblack->setActive(true);
    showEarnedStars();
    qm::log::info("Star result -------------------------- {}", countStar);
    fitPaper();
    if (const auto& stars = MissionData::starMission) {
        lbStar2->setText(DString::ConvertString(stars->twoStar));
        lbStar3->setText(DString::ConvertString(stars->threeStar));
    }
    DialogCaption::setKey(panel, "LbStar1", "All_target");
    DialogCaption::setKey(panel, "Logo/Title", "Require");
    qm::Tween::moveX(panel, kShownX, kSlideSeconds).ease(qm::Ease::OutQuart);
}

void DialogTask::HideButton() {
    if (!isShow) return;
    // Cleared before the tween, so the repeated calls update() makes while a finger stays down
    // start only one slide.
    isShow = false;
    CommonObjectScript::isViewPoppup = false;
    auto self = handleAs<DialogTask>();
    // Unscaled, so the panel still closes while game time is stopped. The handle guards against
    // the checklist being destroyed during the slide.
    qm::Tween::moveX(panel, kHiddenX, kSlideSeconds).ease(qm::Ease::InQuart).unscaled().onComplete([self] {
        if (self) self->closedDone();
    });
}

void DialogTask::closedDone() {
    for (auto part : {bgColider, Spriterblack, star1, star2, star3}) part->setActive(false);
    // isEnable stays true through the closing slide, unlike isShow, which drops as it begins.
    isEnable = false;
    if (CommonObjectScript::isGuide) MissionDialogs::countFarmTutorialTap();
}

void DialogTask::onApplicationResume() {
    HideButton();
}
