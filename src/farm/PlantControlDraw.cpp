// The farm screen's drawing: grounds, crops, animals, sick tints, the medicine marker and the ripe marker.

#include <fmt/format.h>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "farm/FarmCenterScript.h"
#include "farm/FarmDepth.h"
#include "farm/PlantControlScript.h"
#include "missions/DialogShop.h"
#include "shell/AudioControl.h"
#include "ui/UiSprite.h"

namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kSickPlant{111 / 255.0f, 111 / 255.0f, 111 / 255.0f, 1.0f};
const glm::vec4 kSickAnimal{164 / 255.0f, 134 / 255.0f, 200 / 255.0f, 1.0f};
const glm::vec4 kSickShrimp{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1.0f};
// Indexed by stage less one, so stages run from 1 to 3.
constexpr glm::vec2 kPlantSizes[3] = {{175, 95}, {190, 120}, {200, 130}};
constexpr float kMarkerScale = 0.5f;
constexpr float kMarkerRestY = -40.0f;

qm::Handle<qm::UiSprite> pictureOf(qm::Object& object) {
    return object.get<qm::UiSprite>();
}

// A picture keeps its own size and pivot, so that grounds of different frames sit on the same point.
void setSprite(qm::Object& object, const std::string& path) {
    if (auto picture = pictureOf(object)) {
        qm::SpritePtr sprite = qm::Runtime::sprite(path);
        picture->setSprite(sprite);
        picture->setSize(sprite->size);
        picture->setPivot(sprite->pivot);
    }
}

std::string stateOf(int stage) {
    return fmt::format("stage{}", stage);
}

}  // namespace

// A closed cell shows its group's level 0 picture with the fences hidden. An open one shows the
// picture for its current level, so this must run again after a level change.
void PlantControlScript::drawGround(int cell) {
    const int group = FarmCenterScript::groupOfCell(cell);
    const std::string stem = tempNames[group - 1];
    qm::Object& object = *listObjects[cell];
    auto fence = object.child("wattle");
    auto fenceFront = object.child("wattleFront");
    if (!farmCenter->isOpenCells[cell]) {
        setSprite(object, kGrounds + stem + "0");
        if (fence) fence->setActive(false);
        if (fenceFront) fenceFront->setActive(false);
        return;
    }
    const int level = farmCenter->levelOfCell(cell);
    // A cage is drawn in three pieces so that animals can stand between them: at level 2 the
    // ground is "chuong2-0" and the two fences are "chuong2-1" and "chuong2-2".
    if (group == 2) {
        setSprite(object, fmt::format("{}chuong{}-0", kGrounds, level));
        for (auto [part, suffix] : {std::pair{fence, "-1"}, std::pair{fenceFront, "-2"}}) {
            if (!part) continue;
            part->setActive(true);
            setSprite(*part, fmt::format("{}chuong{}{}", kGrounds, level, suffix));
        }
    } else {
        setSprite(object, fmt::format("{}{}{}", kGrounds, stem, level));
    }
}

// The ground is drawn for closed cells too, but contents are drawn just for open ones, as
// UpdateImgCell refuses the rest.
void PlantControlScript::UpdateImgAllCell() {
    if (!farmCenter) return;
    for (int cell = 0; cell < static_cast<int>(listObjects.size()); ++cell) {
        if (!listObjects[cell]) continue;
        drawGround(cell);
        if (farmCenter->isOpenCells[cell]) UpdateImgCell(cell);
    }
}

// Brings one cell's pictures in line with its data. Existing children are reused where possible,
// and missing ones are created. The child named "plant" or "animal0" tells whether something is
// already drawn there.
void PlantControlScript::UpdateImgCell(int cell) {
    if (!farmCenter || cell < 0 || cell >= static_cast<int>(listObjects.size()) ||
        !farmCenter->isOpenCells[cell]) {
        qm::log::info("Error parameter : {}", cell);
        return;
    }
    qm::Object& object = *listObjects[cell];
    const Breed& breed = farmCenter->listDatas[cell];
    const int group = FarmCenterScript::groupOfCell(cell);
    if (group == 1) {
        if (!breed.isEmpty()) {
            if (auto plant = object.child("plant")) {
                setSprite(*plant, kPlants + breed.nameBreed + std::to_string(breed.stage));
                // Must follow setSprite, which has just given the picture the sprite's own size.
                if (auto picture = pictureOf(*plant)) picture->setSize(kPlantSizes[breed.stage - 1]);
                if (auto moves = plant->get<qm::Animator>()) moves->play(stateOf(breed.stage));
                setStatusSick(*plant, breed.isSick(), false, "");
            } else {
                create_Plant(cell);
            }
        } else if (auto plant = object.child("plant")) {
            plant->destroy();
        } else {
            drawGround(cell);
        }
    } else if (breed.isEmpty()) {
        // Animals are numbered from 0, so "animal0" stands for the whole group.
        if (object.child("animal0")) {
            // The animals are told from the ground parts by their Animator. "Ready" is kept
            // because showReady looks it up and never creates it.
            for (const auto& kid : object.children())
                if (kid && kid->get<qm::Animator>() && kid->name() != "Ready") kid->destroy();
        } else {
            drawGround(cell);
        }
    } else {
        // One animal stands for two units of yield, rounded down and capped at kMostAnimals: a
        // yield of 7 asks for 3 animals.
        const int shown = std::min(breed.Yield / 2, kMostAnimals);
        if (object.child("animal0")) {
            for (int k = 0; k < shown; ++k) {
                auto animal = object.child(fmt::format("animal{}", k));
                if (!animal) {
                    // The yield can rise while the animals grow, so numbers that have no picture
                    // yet are filled in one at a time.
                    create_Animal(cell, k, true);
                    continue;
                }
                if (auto moves = animal->get<qm::Animator>()) moves->play(stateOf(breed.isRipe() ? 2 : 1));
                setStatusSick(*animal, breed.isSick(), true, "");
            }
        } else {
            create_Animal(cell, shown, false);
        }
    }
    showReady(cell, !breed.isEmpty() && breed.isRipe());
    if (!breed.isEmpty() && breed.isSick()) createHeal(cell, breed.status == Breed::kSickFix);
    // Comes last because it empties the cell and redraws it; nothing after it may rely on the
    // breed.
    if (breed.isRipe() && !breed.isEmpty() && DialogShop::isBought(Breed::kAutomatic)) harvestOnScreen(cell);
}

// Harvests a ripe cell while the screen is open. The flying icons and the value are made first,
// since they need the breed's name and yield, and harvest then resets the very record that breed
// refers to.
void PlantControlScript::harvestOnScreen(int cell) {
    const Breed& breed = farmCenter->listDatas[cell];
    const std::string name = fmt::format("{}.{}", breed.idBreed, breed.nameBreed);
    // nindex is borrowed for the effects and put back, so the caller's value survives an automatic
    // harvest in another cell.
    const int saved = nindex;
    nindex = cell;
    CreateAnimationHarvest(name, breed.Yield, cell);
    CreateAnimationAddValue(name, fmt::format("+{}", breed.Yield), true, cell);
    nindex = saved;
    farmCenter->harvest(cell, false);
    AudioControl::DPlaySound(kHarvestSound);
    if (indexPopup == cell) closeMenu(true);
    // This calls back into UpdateImgCell, which called here. It ends there because the cell is now
    // empty and cannot be harvested again.
    UpdateImgCell(cell);
}

void PlantControlScript::create_Plant(int cell) {
    const Breed& breed = farmCenter->listDatas[cell];
    auto plant = qm::Templates::instantiate(kPlantTemplate, listObjects[cell]);
    plant->setName("plant");
    plant->setLocalPosition(glm::vec3(0.0f));
    plant->setLocalScale(glm::vec3(1.0f));
    if (auto picture = pictureOf(*plant)) {
        picture->setSprite(qm::Runtime::sprite(kPlants + breed.nameBreed + std::to_string(breed.stage)));
        picture->setSize(kPlantSizes[breed.stage - 1]);
        // The depth follows the cell's height, so plants in lower cells are drawn over those in
        // higher ones.
        picture->setDepth(farm::depthAt(cellAt(cell).y) + farm::kStandingAbove);
    }
    setStatusSick(*plant, breed.isSick(), false, breed.nameBreed);
    if (auto moves = plant->get<qm::Animator>()) moves->play(stateOf(breed.stage));
}

// With add set, makes the single animal with that number; otherwise number is a count. A count of
// 3 makes animals 2, 1 and 0, while adding number 3 makes just "animal3". A count of 0 makes none.
void PlantControlScript::create_Animal(int cell, int number, bool add) {
    const Breed& breed = farmCenter->listDatas[cell];
    const std::string kind = breed.nameBreed;
    int first = number;
    int last = number;
    if (add) {
        if (number >= kMostAnimals) return;
    } else {
        first = 0;
        last = std::min(number, kMostAnimals) - 1;
    }
    for (int k = last; k >= first; --k) {
        auto animal = qm::Templates::instantiate(kAnimalTemplates + kind, listObjects[cell]);
        animal->setName(fmt::format("animal{}", k));
        // Ponds have their own table of places, and both tables are read by the animal's number.
        const auto& place = cell < FarmCenterScript::kFirstPond ? positionAnimal[k] : positionAnimal2[k];
        const glm::vec3 at(static_cast<float>(place[0]), static_cast<float>(place[1]), 0.0f);
        animal->setLocalPosition(at);
        animal->setLocalScale(glm::vec3(1.0f));
        if (auto moves = animal->get<qm::Animator>()) moves->play(stateOf(breed.isRipe() ? 2 : 1));
        // Nearer the front of the cage is drawn later; the rig keeps its parts' order above that.
        farm::stackDepths(*animal, farm::depthAt(cellAt(cell).y + at.y) + farm::kStandingAbove);
        setStatusSick(*animal, breed.isSick(), true, kind);
    }
}

// Tints a plant or animal and keeps the cell's medicine marker in step with it. The picture must
// be a direct child of the cell's object, because the cell is found through the parent.
void PlantControlScript::setStatusSick(qm::Object& picture, bool sick, bool animal, const std::string& kind) {
    glm::vec4 tint = kWhite;
    if (sick) tint = !animal ? kSickPlant : kind == "shrimp" ? kSickShrimp : kSickAnimal;
    // Child parts named "Blink" keep their own colour; the root picture is tinted whatever its
    // name.
    for (auto& part : picture.getAllInChildren<qm::UiSprite>(true))
        if (part->objectHandle() == picture.handle() || part->object().name() != "Blink")
            part->setColor(tint);
    // The parent's name must be four characters followed by the cell number, so a name ending in
    // 12 after those four gives cell 12. Without digits there, std::stoi throws.
    const int cell = std::stoi(picture.parent()->name().substr(4));
    if (sick) {
        createHeal(cell, farmCenter && farmCenter->listDatas[cell].status == Breed::kSickFix);
    } else if (auto marker = picture.parent()->child("Thuoc")) {
        // The marker is hidden and not destroyed, so createHeal can show it again.
        marker->setActive(false);
    }
}

// Each cell has one marker, found by name and reused, so repeated calls during a redraw do not
// pile up copies.
void PlantControlScript::createHeal(int cell, bool animate) {
    if (cell < 0 || cell >= static_cast<int>(listObjects.size())) return;
    auto marker = listObjects[cell]->child("Thuoc");
    if (!marker) {
        marker = qm::Templates::instantiate(kMarkerTemplate, listObjects[cell]);
        marker->setName("Thuoc");
        marker->setLocalScale(glm::vec3(kMarkerScale));
        // stackDepths adds to the depths already there, so it belongs to creation alone; repeated
        // on a reused marker it would push it higher each time.
        farm::stackDepths(*marker, farm::kMarkerDepth);
    }
    marker->setActive(true);
    // While healing the marker sits at the cell's centre, and at rest 40 px below it.
    marker->setLocalPosition(glm::vec3(0.0f, animate ? 0.0f : kMarkerRestY, 0.0f));
    if (auto moves = marker->get<qm::Animator>()) moves->play(animate ? "Heal" : "Rest");
}

void PlantControlScript::showReady(int cell, bool ripe) {
    auto ready = listObjects[cell]->child("Ready");
    if (!ready) return;
    // Switched before the breed is read, so an empty cell leaves on the next line with its marker
    // off.
    ready->setActive(ripe);
    if (!ripe) return;
    const Breed& breed = farmCenter->listDatas[cell];
    if (auto icon = ready->child("Icon"))
        if (auto picture = pictureOf(*icon))
            picture->setSprite(qm::Runtime::sprite(
                fmt::format("{}{}.{}", kMaterialPictures, breed.idBreed, breed.nameBreed)));
}
