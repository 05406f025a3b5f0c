// The factory scene with its HUD, played through the ordinary input path at screen pixels: a mission with all
// six slots open, the four machine types at their top level and all sixteen products in the store, so that
// every ring has as many buttons as it can have.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bitmaptext/FontLibrary.h"
#include "bitmaptext/Label.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/PressPicker.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "factory/ButtonInPopupController.h"
#include "factory/ButtonPayController.h"
#include "factory/CameraController.h"
#include "factory/FactoryPictures.h"
#include "factory/FullQueuController.h"
#include "factory/MachineController.h"
#include "factory/MaterialFrameController.h"
#include "scenes/factory/FactoryScenes.h"
#include "scenes/frame/FrameTest.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionData;

constexpr const char* kEverySlotOpen = R"(<?xml version="1.0" encoding="utf-8"?>
<Missions>
  <Target startMoney="9000" timeMission="8" maxCustomer="100" startScreen="2"/>
  <Farm fail="false"><Field id="1" startNumber="6"/><Breed id="1"/></Farm>
  <Factory startPosition="6" fail="false">
    <Machine id="1" startLevel="4" maxLevel="4"/>
    <Machine id="2" startLevel="4" maxLevel="4"/>
    <Machine id="3" startLevel="4" maxLevel="4"/>
    <Machine id="4" startLevel="4" maxLevel="4"/>
  </Factory>
  <Shop>
    <Product id="7"/><Product id="8"/><Product id="9"/><Product id="10"/><Product id="11"/>
    <Product id="12"/><Product id="13"/><Product id="14"/><Product id="15"/><Product id="16"/>
    <Product id="17"/><Product id="18"/><Product id="19"/><Product id="20"/><Product id="21"/>
    <Product id="22"/>
  </Shop>
  <City><Building id="0" fail="false"><Staff id="1" startNumber="true"/></Building></City>
  <Tip text="x" text1="x"/>
  <Star twoStar="3300" threeStar="3800" reward="3-4-6"/>
</Missions>)";

class FactoryPlay : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        Tolvan::FontLibrary::use(Runtime::resources(), &Runtime::atlas());
        scenes::factory::registerFactoryScenes();
        writeOverlay("Mission/DataMission10", kEverySlotOpen);
        ASSERT_EQ(MissionData::READ_XML(10), MissionData::ReadResult::Read);
        MissionData::itemsInNew.clear();
        VariableSystem::mission = 10;
        VariableSystem::guidedLevels.assign(50, true);
        VariableSystem::diamond = 10;
        // As the briefing's Start leaves it: the first visit sets the factory up for this mission.
        FactoryScenesController::isCreat = false;
        FactoryScenesController::IDCreatMachine.clear();
        FactoryScenesController::listUnlockByPlayer.clear();
        MachineController::machineSelect = {};
        goTo("Factory");
        CommonObjectScript::arrayMaterials.fill(50);
    }
    void TearDown() override {
        CommonObjectScript::arrayMaterials = {};
        CommonObjectScript::arrayProducts = {};
        FactoryScenesController::isCreat = false;
        FactoryScenesController::IDCreatMachine.clear();
        MachineController::machineSelect = {};
        ButtonInPopupController::buttonProductSelect = {};
        VariableSystem::language = VariableSystem::kEnglish;
        FactoryScenesController::SelectLanguage();
        FrameTest::TearDown();
        Tolvan::FontLibrary::reset();
    }

    // The screen point (px from the top left) at which `object`'s collider takes a press.
    static glm::vec2 pressPoint(const Object& object) {
        for (const auto& component : object.components())
            if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->live()) {
                const glm::vec4 rect = PressPicker::screenRect(*collider);
                return {rect.x + rect.z / 2.0f, rect.y + rect.w / 2.0f};
            }
        ADD_FAILURE() << object.path() << " takes no press";
        return {};
    }
    // Presses `object` where a finger would, holds it for `holdSeconds` and lets go.
    void press(const std::string& path, float holdSeconds = 0.0f) {
        auto found = Object::find(path);
        ASSERT_TRUE(found) << path;
        const glm::vec2 at = pressPoint(*found);
        ASSERT_EQ(Input::pressTarget(at), found) << path << " is covered";
        Input::pointerMove(at);
        Input::pointerDown(at);
        frames(std::max(1, static_cast<int>(holdSeconds * 60.0f)));
        Input::pointerUp(at);
        frames(1);
    }
    // A picture under a closed dialog, whose body is at scale 0, shows nothing.
    static bool squashed(const Object& object) {
        for (const Object* at = &object; at; at = at->parent().get())
            if (at->localScale().x == 0.0f || at->localScale().y == 0.0f) return true;
        return false;
    }
    // The ring button at `path` takes the press aimed at its middle and lies clear of every HUD picture.
    static void expectClearAndTappable(const std::string& path) {
        auto button = Object::find(path);
        ASSERT_TRUE(button) << path;
        EXPECT_EQ(Input::pressTarget(pressPoint(*button)), button) << path << " is covered";
        glm::vec4 rect{0.0f};
        for (const auto& component : button->components())
            if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->live())
                rect = PressPicker::screenRect(*collider);
        auto hud = Object::find("CommonObject");
        ASSERT_TRUE(hud);
        const Camera* ui = nullptr;
        for (Camera* each : Camera::all())
            if (each->isActiveAndEnabled() && each->sees(hud->layer())) ui = each;
        ASSERT_TRUE(ui);
        for (const auto& picture : hud->getAllInChildren<UiSprite>()) {
            if (!picture->object().activeInHierarchy() || !picture->sprite() || squashed(picture->object()))
                continue;
            const glm::vec4 other = picture->screenRect(ui->view());
            const bool apart = rect.x >= other.x + other.z || other.x >= rect.x + rect.z ||
                               rect.y >= other.y + other.w || other.y >= rect.y + rect.w;
            EXPECT_TRUE(apart) << path << " lies under " << picture->object().path();
        }
    }
    // Every picture under `root`, each wholly inside the screen.
    static void expectOnScreen(const Object& root) {
        const Camera* camera = nullptr;
        for (Camera* each : Camera::all())
            if (each->isActiveAndEnabled() && each->sees(root.layer())) camera = each;
        ASSERT_TRUE(camera);
        int pictures = 0;
        for (const auto& sprite : root.getAllInChildren<SpriteRenderer>()) {
            if (!sprite->object().activeInHierarchy() || !sprite->sprite()) continue;
            const glm::vec4 local = sprite->localRect();
            const glm::mat4& toWorld = sprite->object().localToWorld();
            for (const glm::vec2 corner : {glm::vec2(local.x, local.y), glm::vec2(local.z, local.w)}) {
                const glm::vec2 at =
                    camera->worldToScreen(glm::vec3(toWorld * glm::vec4(corner, 0.0f, 1.0f)));
                EXPECT_GE(at.x, 0.0f) << sprite->object().path();
                EXPECT_LE(at.x, Camera::kScreenSize.x) << sprite->object().path();
                EXPECT_GE(at.y, 0.0f) << sprite->object().path();
                EXPECT_LE(at.y, Camera::kScreenSize.y) << sprite->object().path();
            }
            ++pictures;
        }
        EXPECT_GT(pictures, 0) << root.path();
    }
    // The screen rectangle of the picture at `path`.
    static glm::vec4 pictureRect(const std::string& path) {
        auto object = Object::find(path);
        if (!object || !object->get<SpriteRenderer>()) {
            ADD_FAILURE() << path << " shows no picture";
            return {};
        }
        return object->get<SpriteRenderer>()->screenRect();
    }
    // The camera that shows `object`'s layer.
    static const Camera* cameraFor(const Object& object) {
        const Camera* camera = nullptr;
        for (Camera* each : Camera::all())
            if (each->isActiveAndEnabled() && each->sees(object.layer())) camera = each;
        return camera;
    }
    // The screen rectangle of the label at `path`.
    static glm::vec4 labelRect(const std::string& path) {
        auto object = Object::find(path);
        auto label = object ? object->get<Label>() : Handle<Label>();
        if (!label) {
            ADD_FAILURE() << path << " shows no label";
            return {};
        }
        return label->screenRect(cameraFor(*object)->view());
    }
    static bool apart(const glm::vec4& a, const glm::vec4& b) {
        return a.x >= b.x + b.z || b.x >= a.x + a.z || a.y >= b.y + b.w || b.y >= a.y + a.w;
    }
    static bool inside(const glm::vec4& inner, const glm::vec4& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.z <= outer.x + outer.z &&
               inner.y + inner.w <= outer.y + outer.w;
    }
    // A machine of `type` bought on `slot` from its slot ring, the view glided to the slot.
    void buy(int slot, int type) {
        press("ButtonBG/" + std::to_string(slot));
        seconds(1.5f);
        press("ButtonBG/" + std::to_string(slot) + "/buttonView/Back" + std::to_string(type - 1) + "/Button");
        seconds(1.0f);
    }
};

TEST_F(FactoryPlay, EveryRingCardAndPopupLiesWhollyOnScreenAtEverySlot) {
    // In an order in which each slot shows on the screen from the viewpoint of the one before.
    for (int slot : {4, 1, 5, 6, 2, 3}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const std::string at = "ButtonBG/" + std::to_string(slot);
        press(at);
        seconds(1.5f);
        auto ring = Object::find(at + "/buttonView");
        ASSERT_TRUE(ring);
        expectOnScreen(*ring);
        for (int k = 0; k < 4; ++k)
            expectClearAndTappable(at + "/buttonView/Back" + std::to_string(k) + "/Button");
        // A hold on the dairy button shows its card, five products, until the release.
        auto dairy = Object::find(at + "/buttonView/Back3/Button");
        ASSERT_TRUE(dairy);
        const glm::vec2 point = pressPoint(*dairy);
        Input::pointerDown(point);
        seconds(0.4f);
        auto card = ring->child("MachineInfor");
        ASSERT_TRUE(card);
        expectOnScreen(*card);
        Input::pointerUp(point);
        frames(2);
        EXPECT_FALSE(ring->child("MachineInfor"));
        EXPECT_TRUE(FactoryScenesController::IDCreatMachine.empty()) << "a hold buys nothing";

        press(at + "/buttonView/Back0/Button");  // the bakery, five products
        seconds(1.0f);
        ASSERT_EQ(FactoryScenesController::IDCreatMachine.size(), 1u);
        press("Machine1");
        seconds(1.5f);
        auto machine = Object::find("Machine1");
        for (const char* part : {"buttonView", "ProductQueue"}) {
            auto popup = machine->child(part);
            ASSERT_TRUE(popup) << part;
            expectOnScreen(*popup);
        }
        std::vector<glm::vec4> buttons;
        for (int k = 0; k < 5; ++k) {
            const std::string button = "Machine1/buttonView/Back" + std::to_string(k);
            expectClearAndTappable(button + "/Button");
            buttons.push_back(pictureRect(button));
        }
        // Neighbours on the ring, the flat one of a high slot too, do not touch: the round buttons (116 px
        // painted in their 124 px picture) keep a gap between them.
        constexpr float kPainted = 116.0f / 124.0f;
        constexpr float kGap = 4.0f;
        for (std::size_t k = 1; k < buttons.size(); ++k) {
            const glm::vec4 a = buttons[k - 1], b = buttons[k];
            const float apart = glm::distance(glm::vec2(a) + glm::vec2(a.z, a.w) / 2.0f,
                                              glm::vec2(b) + glm::vec2(b.z, b.w) / 2.0f);
            EXPECT_GE(apart, a.z * kPainted + kGap) << "ring buttons " << k - 1 << " and " << k << " touch";
        }
        auto product = Object::find("Machine1/buttonView/Back4/Button");
        const glm::vec2 held = pressPoint(*product);
        Input::pointerDown(held);
        seconds(0.4f);
        auto frame = machine->child("Material");
        ASSERT_TRUE(frame);
        expectOnScreen(*frame);
        Input::pointerUp(held);
        frames(2);
        EXPECT_TRUE(machine->get<MachineController>()->IDProductQueue.empty()) << "a hold queues nothing";
        // Sold again, so that the next slot's ring offers the bakery as the first button.
        press("Machine1/buttonView/Sell");
        seconds(0.6f);
        press("UI Root/PanelComfirm/Main/Ok");
        seconds(1.0f);
        ASSERT_TRUE(FactoryScenesController::IDCreatMachine.empty());
    }
}

// The queue panel of an eleven-place juicer, under its long Vietnamese name, at the lowest slot and a high
// one: the panel hangs clear of the ring's centre button, the name and the time stand in its header above
// the trays, and each tray carries either the queued product's picture or the word for a free place.
TEST_F(FactoryPlay, TheQueuePanelKeepsItsHeaderTraysAndTheRingApart) {
    VariableSystem::language = VariableSystem::kVietnamese;
    FactoryScenesController::SelectLanguage();
    for (int slot : {6, 1}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        buy(slot, 3);
        press("Machine3");
        seconds(1.5f);
        press("Machine3/buttonView/Back0/Button");
        seconds(1.0f);
        const std::string panel = "Machine3/ProductQueue/Panel/";
        const glm::vec4 paper = pictureRect(panel + "Paper");
        EXPECT_TRUE(apart(pictureRect("Machine3/buttonView/Sell"), paper));
        const glm::vec4 firstTray = pictureRect(panel + "Place0");
        const glm::vec4 name = labelRect("Machine3/ProductQueue/nameMachine/Label");
        const glm::vec4 time = labelRect("Machine3/ProductQueue/factoryText/Label");
        for (const glm::vec4& header : {name, time}) {
            EXPECT_TRUE(inside(header, paper));
            EXPECT_LE(header.y + header.w, firstTray.y) << "the header reaches down to the trays";
        }
        EXPECT_TRUE(apart(name, time));
        auto label = Object::find("Machine3/ProductQueue/nameMachine/Label")->get<Label>();
        EXPECT_EQ(label->text(), "Máy ép trái cây");
        EXPECT_EQ(label->printedSize(), label->fontSize()) << "the name is shrunk to fit";
        auto trays = Object::find("Machine3/ProductQueue/Panel");
        ASSERT_TRUE(trays);
        for (int i = 0; i < MachineController::capacity(4); ++i) {
            const std::string place = "Place" + std::to_string(i);
            const bool queued = i == 0;
            auto icon = trays->child(place + "/Icon");
            auto word = trays->child("Free" + std::to_string(i));
            ASSERT_TRUE(icon && word) << place;
            EXPECT_EQ(icon->activeSelf(), queued) << place;
            EXPECT_EQ(word->activeSelf(), !queued) << place;
            if (!queued) {
                EXPECT_EQ(word->get<Label>()->text(), "Trống");
            }
            EXPECT_TRUE(inside(pictureRect(panel + place), paper)) << place;
        }
        // One more than the queue holds: its note rises onto the panel in the game's font, whole, and clear
        // of every button of the ring.
        auto machine = Object::find("Machine3")->get<MachineController>();
        while (!machine->isFull()) press("Machine3/buttonView/Back0/Button");
        seconds(3.0f);  // the notes of the presses before have gone
        press("Machine3/buttonView/Back0/Button");
        seconds(0.6f);
        const auto notes = machine->object().getAllInChildren<FullQueuController>();
        ASSERT_EQ(notes.size(), 1u);
        const std::string note = notes.front()->object().path() + "/Bubble/";
        auto line = Object::find(note + "Label")->get<Label>();
        EXPECT_EQ(line->text(), "Hàng chờ đã đầy!");
        EXPECT_TRUE(line->layout().fits);
        EXPECT_EQ(line->printedSize(), line->fontSize()) << "the note is shrunk to fit";
        const glm::vec4 pill = pictureRect(note + "Back");
        EXPECT_TRUE(inside(labelRect(note + "Label"), pill));
        EXPECT_TRUE(inside(pill, paper)) << "the note leaves the queue's panel";
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(apart(pill, pictureRect("Machine3/buttonView/Back" + std::to_string(k))))
                << "the note covers ring button " << k;
        press("Machine3/buttonView/Sell");
        seconds(0.6f);
        press("UI Root/PanelComfirm/Main/Ok");
        seconds(1.0f);
    }
}

// Held, a product button's frame shows each material's need beside its stock: the stock in red while it is
// short, in the frame's own colour once there is enough.
TEST_F(FactoryPlay, TheMaterialFrameShowsAShortStockInRed) {
    buy(6, 1);
    press("Machine1");
    seconds(1.5f);
    auto button = Object::find("Machine1/buttonView/Back0/Button");
    ASSERT_TRUE(button);
    const auto info = FactoryScenesController::product(button->get<ButtonInPopupController>()->IDbutton);
    ASSERT_TRUE(info);
    const int material = info->materialId(0);
    const int need = info->quantity(0);
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    for (const int stock : {need - 1, need}) {
        SCOPED_TRACE("stock " + std::to_string(stock));
        CommonObjectScript::material(material) = stock;
        const glm::vec2 held = pressPoint(*button);
        Input::pointerDown(held);
        seconds(0.4f);
        auto frame = Object::find("Machine1/Material");
        ASSERT_TRUE(frame);
        const auto& labels = frame->get<MaterialFrameController>()->laBelMaterial;
        ASSERT_GE(labels.size(), 3u);
        auto needed = labels[1]->getInChildren<Tolvan::Label>(true);
        auto inStock = labels[2]->getInChildren<Tolvan::Label>(true);
        ASSERT_TRUE(needed && inStock);
        EXPECT_EQ(needed->text, std::to_string(need) + "/");
        EXPECT_EQ(inStock->text, std::to_string(stock));
        EXPECT_EQ(inStock->color == red, stock < need);
        Input::pointerUp(held);
        frames(2);
        EXPECT_FALSE(Object::find("Machine1/Material"));
    }
}

// A level-2 bakery's ring greys the pies of levels 3 and 4 whatever the stock, and the grape pie while its
// second material is short. With grapes for exactly one pie, the first tap queues it and takes both
// materials; the second takes nothing, says the materials are lacking and greys the button.
TEST_F(FactoryPlay, TheRingGreysWhatTheLevelOrTheStockForbidsAndAShortTapTakesNothing) {
    FactoryScenesController::ListQueue.at(0) = 2;  // the bakery's level, as a technology job leaves it
    buy(6, 1);
    const int wheat = 1, grapes = 3, grapePie = 9;
    CommonObjectScript::material(grapes) = 1;
    press("Machine1");
    seconds(1.5f);
    ASSERT_EQ(Object::find("Machine1")->get<MachineController>()->levelMachine, 2);
    auto buttonOf = [](int product) -> Handle<Object> {
        for (int k = 0; k < 5; ++k)
            if (auto button = Object::find("Machine1/buttonView/Back" + std::to_string(k) + "/Button"))
                if (button->get<ButtonInPopupController>()->IDbutton == product) return button;
        return {};
    };
    auto isGrey = [&](int product) {
        return buttonOf(product)->get<SpriteRenderer>()->sprite() == FactoryPictures::product(product, true);
    };
    for (const auto& [product, grey] : {std::pair{7, false}, std::pair{8, false}, std::pair{grapePie, true},
                                        std::pair{10, true}, std::pair{11, true}}) {
        SCOPED_TRACE("product " + std::to_string(product));
        ASSERT_TRUE(buttonOf(product));
        EXPECT_EQ(isGrey(product), grey);
    }

    // Grapes for one pie: the ring opened afresh shows it in colour.
    CommonObjectScript::material(grapes) = 2;
    press("Machine1");
    seconds(1.5f);
    ASSERT_FALSE(isGrey(grapePie));
    auto machine = Object::find("Machine1")->get<MachineController>();
    press(buttonOf(grapePie)->path());
    EXPECT_EQ(machine->IDProductQueue.size(), 1u);
    EXPECT_EQ(CommonObjectScript::material(wheat), 49);
    EXPECT_EQ(CommonObjectScript::material(grapes), 0);
    seconds(3.0f);  // the first note has gone
    press(buttonOf(grapePie)->path());
    EXPECT_EQ(machine->IDProductQueue.size(), 1u);
    EXPECT_EQ(CommonObjectScript::material(wheat), 49);
    EXPECT_EQ(CommonObjectScript::material(grapes), 0);
    EXPECT_TRUE(isGrey(grapePie));
    const auto notes = machine->object().getAllInChildren<FullQueuController>();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.front()->text, FactoryScenesController::text("LACKOFMATERIAL"));
}

// The back key and a return to the game each close the sell confirmation as its Cancel does: the machine
// stays, nothing is paid back, and the scene takes taps again.
TEST_F(FactoryPlay, TheBackKeyAndAResumeCloseTheSellConfirmationWithoutSelling) {
    buy(6, 1);
    const int dollars = CommonObjectScript::dollar;
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "back key" : "resume");
        press("Machine1");
        seconds(1.5f);
        press("Machine1/buttonView/Sell");
        seconds(0.6f);
        auto confirmation = Object::find("UI Root/PanelComfirm");
        ASSERT_TRUE(confirmation && confirmation->activeSelf());
        if (byBackKey) {
            back();
        } else {
            Input::resume();
            frames(1);
        }
        seconds(1.0f);
        EXPECT_FALSE(confirmation->activeSelf());
        EXPECT_FALSE(CommonObjectScript::isViewPoppup);
        EXPECT_TRUE(Object::find("Machine1"));
        EXPECT_EQ(FactoryScenesController::IDCreatMachine, std::vector<int>{6});
        EXPECT_EQ(CommonObjectScript::dollar, dollars);
    }
}

// Two bakeries stand at once, each under a name of its own: a tap on the second opens the second's ring, and
// its button fills the second's queue. Sold, the first gives its name to the next bakery bought, while the
// second keeps its own.
TEST_F(FactoryPlay, TwoMachinesOfOneKindEachAnswerTheirOwnTaps) {
    buy(6, 1);
    buy(5, 1);
    auto machineAt = [](const char* path) {
        auto found = Object::find(path);
        return found ? found->get<MachineController>() : Handle<MachineController>();
    };
    auto first = machineAt("Machine1");
    auto second = machineAt("Machine1-2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->idMachinePosition, 6);
    EXPECT_EQ(second->idMachinePosition, 5);

    press("Machine1-2");
    seconds(1.5f);
    EXPECT_TRUE(second->object().child("buttonView"));
    EXPECT_FALSE(first->object().child("buttonView"));
    press("Machine1-2/buttonView/Back0/Button");
    EXPECT_EQ(second->IDProductQueue.size(), 1u);
    EXPECT_TRUE(first->IDProductQueue.empty());

    press("Machine1");
    seconds(1.5f);
    EXPECT_TRUE(first->object().child("buttonView"));
    press("Machine1/buttonView/Sell");
    seconds(0.6f);
    press("UI Root/PanelComfirm/Main/Ok");
    seconds(1.0f);
    EXPECT_FALSE(first);
    EXPECT_EQ(machineAt("Machine1-2"), second);
    buy(6, 1);
    auto again = machineAt("Machine1");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->idMachinePosition, 6);
    EXPECT_EQ(machineAt("Machine1-2"), second);
}

TEST_F(FactoryPlay, APaidFinishCompletesThePaidMachineAfterItsPopupClosed) {
    buy(5, 4);  // the dairy: fresh milk takes six hours
    buy(6, 1);
    press("Machine4");
    seconds(1.5f);
    press("Machine4/buttonView/Back0/Button");
    press("Machine4/ProductQueue/ButtonPay");
    const int diamonds = VariableSystem::diamond;
    EXPECT_EQ(diamonds, 9);
    // Straight away the player opens the other machine, which closes the dairy's popup mid-fall.
    press("Machine1");
    seconds(0.1f);
    EXPECT_FALSE(Object::find("Machine4/ProductQueue"));
    seconds(1.5f);
    EXPECT_EQ(CommonObjectScript::product(19), 1) << "the fresh milk came out at once";
    EXPECT_TRUE(Object::find("Machine4")->get<MachineController>()->IDProductQueue.empty());
    EXPECT_TRUE(Object::find("Machine1")->get<MachineController>()->IDProductQueue.empty());
    EXPECT_EQ(VariableSystem::diamond, diamonds);

    // Back from another scene, whose visit built the slots anew, a tap on a machine still opens it.
    goTo("Farm");
    goTo("Factory");
    press("Machine4");
    seconds(1.5f);
    EXPECT_TRUE(Object::find("Machine4/ProductQueue"));
}

}  // namespace
}  // namespace qm::test
