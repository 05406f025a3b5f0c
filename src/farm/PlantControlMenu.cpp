// The farm screen's planting menu: filling it for the tapped cell, and planting or digging up from it.

#include <fmt/format.h>

#include <charconv>
#include <memory>

#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "farm/FarmCenterScript.h"
#include "farm/PlantControlScript.h"
#include "frame/CommonObjectScript.h"
#include "missions/ReadXML.h"
#include "shell/AudioControl.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

using Assets::Scripts::Common::ReadXML;

namespace {

constexpr float kShovelScale = 0.75f;
constexpr int kFrameChild = 5;

// Reads an attribute by its position, not its name, so the order in the layout file matters. A
// missing or unreadable one gives 0, and parsing stops at the first character that is no digit:
// "120px" gives 120.
int numberAt(const qm::Xml::Node& node, size_t position) {
    const auto attributes = node.attributes();
    if (position >= attributes.size()) return 0;
    const std::string_view text = attributes[position].second;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<std::int16_t>(value);
}

}  // namespace

void PlantControlScript::getDataBreed() {
    if (!frameItem || !farmCenter || !FarmCenterScript::isCell(indexPopup)) return;
    const bool planted = !farmCenter->listDatas[indexPopup].isEmpty();
    const int group = FarmCenterScript::groupOfCell(nindex);
    const int counts[3] = {farmCenter->countElementField, farmCenter->countElementCage1,
                           farmCenter->countElementCage2};
    // A planted cell offers a single entry, the shovel; an empty one offers the breeds of its
    // group, up to kMostEntries.
    const int n = planted ? 1 : std::min(counts[group - 1], kMostEntries);
    // The sorted ids hold the three groups one after another. With 6 field breeds and 4 in the
    // first cage group, group 2 starts at 6 and group 3 at 10.
    const int offset = group == 1 ? 0 : group == 2 ? counts[0] : counts[0] + counts[1];
    // Parsed once and shared by later openings. If loading throws, the pointer stays empty and the
    // next opening tries again.
    static std::shared_ptr<ReadXML> layouts;
    try {
        if (!layouts) layouts = std::make_shared<ReadXML>(kLayouts, ReadXML::kRoot);
    } catch (const std::exception& error) {
        qm::log::error("{}: {}", kLayouts, error.what());
        return;
    }
    // Layouts run from the fullest to the emptiest: index 0 is for kMostEntries entries, and each
    // entry fewer is one index further.
    auto layout = layouts->getDataByIndex(kMostEntries - n);
    if (!layout || layout->childCount() <= kFrameChild) {
        qm::log::error("{}: no layout for {} entries", kLayouts, n);
        return;
    }
    const qm::Xml::Node frame = layout->childAt(kFrameChild);
    if (auto background = frameItem->child("Body/Background")) {
        const glm::vec2 size(numberAt(frame, 0), numberAt(frame, 1));
        if (auto picture = background->get<qm::UiSprite>()) picture->setSize(size);
        if (auto box = background->get<qm::BoxCollider>()) box->setSize(size);
    }
    // Goes through all entries and not just the first n, because those left from a fuller menu
    // have to be hidden.
    for (int k = 0; k < kMostEntries; ++k) {
        auto entry = frameItem->child(fmt::format("Body/Item{}", k));
        if (!entry) continue;
        const qm::Xml::Node place = layout->childAt(static_cast<size_t>(k));
        entry->setActive(k < n);
        entry->setLocalPosition(glm::vec3(numberAt(place, 0), numberAt(place, 1), 0.0f));
        entry->setLocalScale(glm::vec3(static_cast<float>(numberAt(place, 2)), 1.0f, 1.0f));
        // The icon is the entry's first child; it is renamed after the breed it shows.
        qm::Handle<qm::Object> icon =
            entry->children().empty() ? qm::Handle<qm::Object>() : entry->children().front();
        auto price = entry->child("Price");
        if (price) price->setActive(true);
        if (k == 0 && planted) {
            // Replaces the scale set from the layout a few lines above, so it has to come after
            // it.
            entry->setLocalScale(glm::vec3(kShovelScale, kShovelScale, 1.0f));
            if (icon) icon->get<qm::UiSprite>()->setSprite(qm::Runtime::sprite(kShovel));
            // Digging up costs nothing, so the price is hidden; the line before the branch shows
            // it again when the entry next offers a breed.
            if (price) price->setActive(false);
            if (icon) icon->setName("xeng");
            continue;
        }
        if (k >= n) continue;
        const size_t at = static_cast<size_t>(k + offset);
        if (at >= farmCenter->idBreedsSorted.size()) continue;
        const std::int32_t id = farmCenter->idBreedsSorted[at];
        const std::string picture = fmt::format("{}{}.{}", kIcons, id, Breed::getName(id));
        if (icon) icon->get<qm::UiSprite>()->setSprite(qm::Runtime::sprite(picture));
        int cost = 0;
        if (auto node = farmCenter->breedNode(id)) {
            try {
                cost = Breed::discounted(static_cast<std::int16_t>(node->asInt("price")));
            } catch (const qm::Xml::Error& error) {
                qm::log::error("{}: breed {}: {}", node->file(), id, error.what());
            }
        }
        // plantFrom reads the cost back from this label, so the price shown is the price paid,
        // discount included.
        if (price)
            if (auto label = price->child("Label")) label->get<qm::Label>()->setText(std::to_string(cost));
        // The breed id rides on the entry's picture name, as the tap reads it back.
        if (icon) icon->setName(fmt::format("{}.{}", id, Breed::getName(id)));
    }
}

// One tap does one of two things: a filled cell is dug up for a partial refund, and an empty one
// is planted. The menu closes either way, even when planting was refused.
void PlantControlScript::Item_click(qm::Object& entry) {
    if (!tutorialAllowsEntry()) return;
    tutorialTap();
    const int cell = indexPopup;
    if (cell >= 0 && farmCenter) {
        Breed& breed = farmCenter->listDatas[cell];
        auto common = hud();
        if (!breed.isEmpty()) {
            // Multiplied before dividing, as the division drops the fraction: at 50 percent a
            // price of 55 would give 27, while dividing first would give 0. It must be worked out
            // before the breed is reset below.
            const int refund = breed.price * kDigRefundPercent / 100;
            if (common) common->AddDollar(refund);
            CreateAnimationAddValue("coin", fmt::format("+{}", refund), true, cell);
            AudioControl::DPlaySound(kClick);
            breed = Breed();
            CollapseFrame_Timer();
        } else {
            plantFrom(entry, cell);
        }
    }
    if (frameItem)
        if (auto moves = frameItem->get<qm::Animator>()) moves->play("CloseKhungItem");
    // Needs the cell's new data, so it follows the planting or digging; the saved cell number is
    // used because indexPopup is cleared next.
    UpdateImgCell(cell);
    indexPopup = -1;
}

// Takes cost and breed from the tapped entry, as getDataBreed wrote them there. Money is checked
// before the breed is made, and paid after it is in the cell, so a refusal at either step leaves
// both untouched.
void PlantControlScript::plantFrom(qm::Object& entry, int cell) {
    auto common = hud();
    int cost = 0;
    if (auto price = entry.child("Price/Label")) {
        const std::string& text = price->get<qm::Label>()->text();
        std::from_chars(text.data(), text.data() + text.size(), cost);
        cost = static_cast<std::int16_t>(cost);
    }
    int id = 0;
    if (!entry.children().empty() && entry.children().front()) {
        const std::string& name = entry.children().front()->name();
        // Parsing stops at the dot, so an icon name that starts with "12." gives id 12.
        std::from_chars(name.data(), name.data() + name.size(), id);
    }
    if (!common) return;
    if (CommonObjectScript::dollar < cost) {
        // Passes on the missing amount: with 30 dollars and a cost of 50 that is 20.
        common->ChangeDolar(cost - CommonObjectScript::dollar);
        return;
    }
    // A table that lacks the breed or this level's yield is logged there; nothing is planted or paid.
    auto made = farmCenter->makeBreed(cell, id);
    if (!made) return;
    farmCenter->listDatas[cell] = *made;
    if (effects)
        if (auto anchor = effects->child("Planting")) {
            anchor->setLocalPosition(cellAt(cell));
            if (auto label = anchor->child("Cost"))
                label->get<qm::Label>()->setText(fmt::format("-{}", cost));
            if (auto moves = anchor->get<qm::Animator>()) moves->play("StartPlanting");
        }
    common->AddDollar(-cost);
    playCellSound(cell);
}
