/*
 * Resets the game's static state around each test and offers helpers for scenes, a bare HUD and
 * timed play. The statics belong to the process, so without this, money, stock or bought items
 * would carry over.
 */
#include "support/game/MissionFixture.h"

#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "frame/WarningTextView.h"
#include "missions/DialogShop.h"
#include "missions/MissionData.h"
#include "missions/MissionPowerUp.h"
#include "shell/VariableSystem.h"

using Assets::Scripts::Common::MissionData;

namespace qm::test {

void MissionFixture::SetUp() {
    RuntimeTest::SetUp();
    MissionData::reset();
    DialogShop::ResetBoughtItem();
    MissionPowerUp::Reset();
    WarningTextView::clearQueue();
    CommonObjectScript::arrayMaterials = {};
    CommonObjectScript::arrayProducts = {};
    CommonObjectScript::isGuide = false;
    CommonObjectScript::isEndGame = false;
    CommonObjectScript::isViewPoppup = false;
    CommonObjectScript::isViewComplete = false;
    CommonObjectScript::dollar = 0;
    VariableSystem::language = VariableSystem::kEnglish;
    Time::setScale(1.0f);
}

void MissionFixture::TearDown() {
    // Objects go first and a frame lets their destruction finish, while the mission data they may
    // read is still there.
    for (auto& root : Object::roots()) root->destroy();
    frames(1);
    MissionData::reset();
    DialogShop::ResetBoughtItem();
    MissionPowerUp::Reset();
    Scenes::clear();
    RuntimeTest::TearDown();
}

void MissionFixture::stubScenes(std::initializer_list<const char*> names) {
    for (const char* scene : names) Scenes::add(scene, [] {});
}

Handle<CommonObjectScript> MissionFixture::makeHud(int dollars) {
    auto hud = Object::create("CommonObject");
    hud->setTag(CommonObjectScript::kTag);
    // The HUD stands alone here, so its complaints about these two missing objects are accepted.
    expectError("FrameObject");
    expectError("AudioControl");
    auto script = hud->add<CommonObjectScript>();
    frames(1);
    // Set after the first frame, so that nothing the script does on starting overrides the test's
    // values.
    CommonObjectScript::isGuide = false;
    CommonObjectScript::dollar = dollars;
    return script;
}

void MissionFixture::load(const std::string& scene) {
    Scenes::load(scene);
    frames(2);
}

void MissionFixture::play(float seconds) {
    // Rounds to the nearest frame; a plain cast could lose one to float error.
    frames(static_cast<int>(seconds / Time::kStep + 0.5f));
}

}  // namespace qm::test
