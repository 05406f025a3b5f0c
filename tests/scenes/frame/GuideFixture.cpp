/*
 * Plays a mission's tutorial the way a player would, by looking for something to tap and feeding
 * taps through the input path. Each move first applies optional disturbances, records the spoken
 * line and checks that the speech bubble hides nothing, then acts on the hand, the speech panel or
 * the new items popup, in that order. Repeating moves until a condition holds drives a whole
 * tutorial. Findings collect in the spoken and covered lists, which the tests read afterwards.
 * Much of the game state is static, so setup, mission start and teardown each reset part of it.
 */
#include "scenes/frame/GuideFixture.h"

#include "bitmaptext/FontLibrary.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/PressPicker.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "frame/TutorialMarks.h"
#include "missions/data/FactoryDataMission.h"
#include "missions/data/FarmDataMission.h"
#include "missions/data/ShopDataMission.h"
#include "missions/data/TargetCommon.h"
#include "ui/UiSprite.h"

namespace qm::test {
namespace {

constexpr float kHoldSeconds = 1.2f;

// Visits a parent before its children, depth first. An inactive object ends its whole branch, and
// a null handle is accepted.
void collect(const Handle<Object>& at, const std::function<void(const Handle<Object>&)>& visit) {
    if (!at || !at->activeInHierarchy()) return;
    visit(at);
    for (const auto& kid : at->children()) collect(kid, visit);
}

// A tappable spot that a collider covers, shown and in use.
bool tappable(const Object& object) {
    auto area = object.get<Collider>();
    return area && area->isActiveAndEnabled();
}

}  // namespace

void GuideFixture::SetUp() {
    FrameTest::SetUp();
    scenes::farm::registerFarmScenes();
    scenes::store::registerStoreScenes();
    scenes::factory::registerFactoryScenes();
    scenes::town::registerTownScenes();
    DialogShop::BoughtItem = {};
    // The tap-and-hold hint's bitmap label, as the game sets it up.
    Tolvan::FontLibrary::use(Runtime::resources(), &Runtime::atlas());
    // The player state as a launch loads it, so that a finished tutorial is saved.
    VariableSystem::Start();
    // Set again after Start, so that the tests begin with 10 whatever the loaded state held.
    VariableSystem::diamond = 10;
}

// Clears static state that would otherwise carry over into the next test, then lets the base class
// take the game down.
void GuideFixture::TearDown() {
    Tolvan::FontLibrary::reset();
    TownScenesController::reset();
    FactoryScenesController::ListMachineHaved.clear();
    FrameTest::TearDown();
    // The real area scenes give way to the frame's stand-ins again for the tests that follow.
    scenes::frame::replaceWithStandIns();
}

void GuideFixture::startMission(int mission, const std::string& language) {
    using Assets::Scripts::Common::MissionData;
    // A HUD left from an earlier mission would survive the scene load, so it goes before the new
    // mission is read.
    if (hudAlive()) hud().object().destroy();
    ASSERT_EQ(MissionData::READ_XML(mission), MissionData::ReadResult::Read);
    VariableSystem::language = language;
    MissionControl::ReadLanguage();
    // Dropped before SetLaguage so that the table of an earlier language can't stay in use.
    FactoryScenesController::languageVardek = nullptr;
    FactoryScenesController::SetLaguage();
    VariableSystem::mission = mission;
    // tutorialDone reads entry mission - 1, so the list must be at least that long. With 10
    // entries and mission 38 it grows to 38 and the added ones are false; existing entries keep
    // their value.
    if (static_cast<int>(VariableSystem::guidedLevels.size()) < mission)
        VariableSystem::guidedLevels.resize(mission, false);
    // What the briefing's start resets for a new mission.
    CreatAndControlPanelHelp::countClickHelpPanel = 0;
    FactoryScenesController::isCreat = false;
    TownScenesController::isCreat = false;
    VilageResearchController::isCreate = false;
    LotteryController::countSpin = 1;
    const int start = MissionData::targetCommon->startScene;
    goTo(start == 1 ? "Farm" : start == 2 ? "Factory" : "Store");
}

// The order matters: objects are destroyed while the game still runs and get a frame to go, the
// guide state is saved, and only then are the variables reset and loaded again. The audio control
// is created anew because it was destroyed with the other roots, and the loading overlay sits
// under it.
void GuideFixture::relaunch() {
    for (auto& root : Object::roots()) root->destroy();
    frames(1);
    VariableSystem::SaveGuide();
    reopen();
    VariableSystem::reset();
    VariableSystem::Start();
    MissionControl::ReadLanguage();
    Templates::instantiate(scenes::shell::kAudioControlTemplate);
    frames(2);
}

// Objects on the UI layer go through a UI camera, preferring the one under "UI Root"; all others
// go through the main camera. The wrong camera would turn the position into an unrelated pixel and
// the tap would miss.
glm::vec2 GuideFixture::onScreen(const Object& object) {
    Handle<Object> holder;
    if (object.layer() == Camera::kUiLayer) {
        holder = Object::find("UI Root/Camera");
        if (!holder) holder = Object::find("UI Camera");
    } else {
        holder = Object::find("Main Camera");
    }
    if (!holder) throw std::runtime_error("no camera");
    return holder->get<Camera>()->worldToScreen(object.position());
}

void GuideFixture::tapScreen(glm::vec2 screen) {
    Input::pointerDown(screen);
    // Press and release fall in separate frames, so the game gets to process the press before the
    // release arrives.
    frames(1);
    Input::pointerUp(screen);
    frames(1);
}

void GuideFixture::holdScreen(glm::vec2 screen, float howLong) {
    Input::pointerDown(screen);
    seconds(howLong);
    Input::pointerUp(screen);
    frames(1);
}

Handle<Object> GuideFixture::visibleHand() {
    return TutorialMarks::visibleHand();
}

Handle<PanelHelpController> GuideFixture::speech() {
    return TutorialMarks::speech();
}

Handle<Object> GuideFixture::speechTapArea() {
    auto panel = speech();
    if (!panel) return {};
    Handle<Object> found;
    collect(panel->objectHandle(), [&](const Handle<Object>& at) {
        // The walk can't stop early, so the test on found keeps the first match.
        if (!found && tappable(*at)) found = at;
    });
    return found;
}

int GuideFixture::shopStep() {
    auto holder = Object::find(GuideShopScript::kName);
    return holder ? GuideShopScript::step(holder->get<GuideShopScript>()) : -1;
}

// The flag alone isn't enough: the mission's entry in the guided list must be set too. The size
// test comes first because it protects the index.
bool GuideFixture::tutorialDone() const {
    const int mission = VariableSystem::mission;
    return !CommonObjectScript::isGuide && static_cast<int>(VariableSystem::guidedLevels.size()) >= mission &&
           VariableSystem::guidedLevels[mission - 1];
}

std::vector<std::shared_ptr<Assets::Scripts::Common::ItemAbstract>> GuideFixture::targets() {
    using Assets::Scripts::Common::MissionData;
    std::vector<std::shared_ptr<Assets::Scripts::Common::ItemAbstract>> found;
    // A generic lambda because the lists hold different record types. Records without a positive
    // target are left out, since there is nothing to meet. The result shares ownership of the
    // records, so a later isMet sees their current state.
    auto keep = [&](const auto& records) {
        for (const auto& record : records)
            if (record && record->getTarget() > 0) found.push_back(record);
    };
    if (auto farm = MissionData::farmDataMission) {
        keep(farm->breedsFarm);
        keep(farm->fieldFarms);
    }
    if (auto factory = MissionData::factoryDataMission) keep(factory->machinedatas);
    if (auto shop = MissionData::shopDataMission) keep(shop->listProducts);
    return found;
}

bool GuideFixture::moneyTargetAhead() {
    const auto& target = Assets::Scripts::Common::MissionData::targetCommon;
    return target && CommonObjectScript::dollar < target->targetMoney;
}

void GuideFixture::mischief(const Mischief& what) {
    if (what.strayTaps) {
        std::uniform_real_distribution<float> x(0.0f, 1280.0f), y(0.0f, 720.0f);
        // The dice have a fixed seed, so a run repeats the same taps. The braces also fix the
        // order of evaluation, x drawn before y.
        tapScreen({x(dice_), y(dice_)});
    }
    if (what.backKey) back();
    if (what.resume) {
        Input::resume();
        frames(1);
    }
}

void GuideFixture::note() {
    // Only consecutive repeats are dropped: lines A, A, B, A are kept as A, B, A.
    if (auto panel = speech();
        panel && !panel->textView.empty() && (spoken.empty() || spoken.back() != panel->textView))
        spoken.push_back(panel->textView);
}

bool GuideFixture::move(const Mischief& what) {
    mischief(what);
    frames(3);
    note();
    // The bubble of a line must not lie over what the steps after it point at.
    if (auto panel = speech(); panel && panel->shown() && panel->backGroundLabel)
        if (auto area = panel->backGroundLabel->object().get<Collider>()) {
            // Kept beyond this move, because the hand that a line announces may appear only after
            // the panel has gone.
            lastBubble_ = PressPicker::screenRect(*area);
            // Nor over the factory's queue panel that the lines talk about.
            for (const auto& machine : Object::findAllWithTag(MachineController::kTag)) {
                auto paper =
                    machine ? Object::find(machine->path() + "/ProductQueue/Panel/Paper") : Handle<Object>();
                if (!paper || !paper->activeInHierarchy()) continue;
                const glm::vec4 a = *lastBubble_, b = paper->get<SpriteRenderer>()->screenRect();
                // Two rectangles overlap when each starts before the other ends on both axes. A
                // bubble at (100, 100) sized 200 by 80 and a paper at (290, 150) sized 100 by 50
                // overlap: 290 < 300 and 150 < 180. Touching edges don't count.
                if (a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w)
                    covered.push_back(Scenes::current() + " step " + std::to_string(farmStep()) +
                                      ", the bubble over the queue panel");
            }
        }
    if (auto hand = visibleHand()) {
        const glm::vec2 at = onScreen(*hand);
        // The target: the least a tap needs, 56 px about the hand's point.
        constexpr float kReach = 28.0f;
        // Tests the square around the hand against the bubble. With the bubble's right edge at 310
        // and the hand at x 330, the square begins at 302, so it still overlaps horizontally.
        if (lastBubble_ && at.x + kReach > lastBubble_->x &&
            at.x - kReach < lastBubble_->x + lastBubble_->z && at.y + kReach > lastBubble_->y &&
            at.y - kReach < lastBubble_->y + lastBubble_->w)
            covered.push_back(Scenes::current() + " step " + std::to_string(farmStep()) + "/" +
                              std::to_string(shopStep()) + ", under the bubble of the line before");
        // Each remembered bubble is compared with one hand only; the next visible panel with a
        // bubble sets it again.
        lastBubble_.reset();
        // Now the panel that is present together with the hand. This compares colliders with the
        // hand's world position, not screen pixels.
        if (auto panel = speech())
            for (auto& area : panel->object().getAllInChildren<Collider>())
                if (area && area->isActiveAndEnabled() && area->contains(glm::vec2(hand->position())))
                    covered.push_back(Scenes::current() + " step " + std::to_string(farmStep()) + "/" +
                                      std::to_string(shopStep()));
        // This hand asks for a long press, which a short tap would not satisfy.
        if (hand->name() == std::string("HandTapHelp"))
            holdScreen(at, kHoldSeconds);
        else
            tapScreen(at);
        seconds(0.6f);
        return true;
    }
    // Reached only when no hand is visible, so a hand always takes priority over reading on.
    if (auto area = speechTapArea()) {
        tapScreen(onScreen(*area));
        seconds(0.3f);
        return true;
    }
    if (auto close = Object::find("CommonObject/NewItemsPopup/Main/Close")) {
        tapScreen(onScreen(*close));
        seconds(0.6f);
        return true;
    }
    // Nothing to tap, so half a second passes to let animations or loads go on; false tells the
    // caller that this move only waited.
    seconds(0.5f);
    return false;
}

// The condition is tested before each move, so one that already holds costs no move. FAIL leaves
// only this function, and the test body goes on with its next statement.
void GuideFixture::playUntil(const std::function<bool()>& done, const Mischief& what, int most) {
    for (int k = 0; k < most; ++k) {
        if (done()) return;
        move(what);
    }
    FAIL() << "the tutorial of mission " << VariableSystem::mission << " got stuck in " << Scenes::current()
           << " at farm step " << farmStep() << ", store step " << shopStep() << ", panel step "
           << CreatAndControlPanelHelp::countClickHelpPanel;
}

}  // namespace qm::test
