/*
 * Fills the storage slots from the HUD's stock arrays and keeps their order in two static memories
 * that outlive the panel. checknewMaterial and checknewProduct add kinds to a memory even while no
 * panel is open; a tab click calls rebuild, which draws the remembered kinds first and then
 * appends stocked kinds the memory lacks. update repeats the open tab's click on a timer, so the
 * counts follow the stock. Closing runs through the dialog's motion to DeActive, which clears the
 * HUD's isOpenStorage flag.
 */
#include "frame/StorageController.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "shell/AudioControl.h"
#include "shell/DialogMotion.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/UiSprite.h"

#include <algorithm>

namespace {

// Being non-zero, it also tells rebuild that it is drawing materials; products pass 0.
constexpr int kMaterialGreyOffset = 16;
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kFaded{0.75f, 0.75f, 0.75f, 1.0f};

// Entries fill from the front and -1 marks the free rest. With {4, -1, ...}, index 4 changes
// nothing and index 7 gives {4, 7, -1, ...}; a new index is dropped when the array is full.
template <size_t N>
void remember(std::array<int, N>& memory, int index) {
    for (int& entry : memory) {
        if (entry == index) return;
        if (entry < 0) {
            entry = index;
            return;
        }
    }
}

}  // namespace

void StorageController::checknewMaterial(int index) {
    remember(memoryMaterial, index);
}

void StorageController::checknewProduct(int index) {
    remember(memoryProduct, index);
}

void StorageController::awake() {
    blackwhiteIcon = qm::Runtime::sprites(kGreyIcons);
}

void StorageController::onEnable() {
    common = object().getInParent<CommonObjectScript>();
    scrollView = object().getInChildren<qm::ScrollView>(true);
    closing_ = false;
    countTime = 0.0f;
    DialogMotion::open(object().child("Main"));
    Material_Click();
}

void StorageController::Material_Click() {
    state = "material";
    if (btnMar) btnMar->setActive(true);
    if (btnPro) btnPro->setActive(false);
    if (scrollView) {
        // A products list left scrolled would otherwise carry its displacement over to this tab.
        scrollView->setEnabled(false);
        scrollView->object().setLocalPosition(kListAt);
        if (auto clip = scrollView->object().get<qm::Panel>()) clip->setClipOffset(glm::vec2(0.0f));
    }
    if (common)
        rebuild(CommonObjectScript::arrayMaterials, memoryMaterial, common->spriteMaterials,
                kMaterialGreyOffset);
}

void StorageController::Product_Click() {
    state = "product";
    if (btnMar) btnMar->setActive(false);
    if (btnPro) btnPro->setActive(true);
    // The list's position is left alone, so the timed refresh does not throw the player back to
    // the top.
    if (scrollView) scrollView->setEnabled(true);
    if (common) rebuild(CommonObjectScript::arrayProducts, memoryProduct, common->spriteProducts, 0);
}

template <size_t N>
void StorageController::rebuild(const std::array<std::int32_t, N>& stocks, std::array<int, N>& memory,
                                const std::vector<qm::SpritePtr>& colour, int greyOffset) {
    // Coloured pictures sit at even places: kind 3 reads entry 6, and a kind past the end gets no
    // picture.
    auto picture = [&](int k) { return 2 * k < static_cast<int>(colour.size()) ? colour[2 * k] : nullptr; };
    const bool material = greyOffset != 0;
    count = 0;
    for (int s = 0; s < static_cast<int>(N) && memory[s] >= 0; ++s) {
        const int k = memory[s];
        const int stock = stocks[k];
        if (stock < 0) {
            qm::log::error(
                "{}", material ? "Âm nguyên liệu, cần check lại ngay" : "Âm sản phẩm, cần check lại ngay");
            qm::log::error("{} {} còn {}", material ? "Nguyên liệu" : "Sản phẩm", k, stock);
        }
        const int grey = k + greyOffset;
        const bool empty = stock <= 0;
        // Material 2 looks for grey picture 18. If the grey list is too short the coloured picture
        // stands in, and showSlot still fades it.
        qm::SpritePtr shown =
            empty && grey < static_cast<int>(blackwhiteIcon.size()) ? blackwhiteIcon[grey] : picture(k);
        showSlot(s, shown, std::max(stock, 0), empty);
        ++count;
    }
    // With memory {4, -1, ...}, none of kind 4 and three of kind 1, slot 0 shows kind 4 faded with
    // "0" and slot 1 shows kind 1 with "3". Storing the kind in memory keeps that slot for it on
    // later rebuilds.
    for (int k = 0; k < static_cast<int>(N); ++k) {
        if (stocks[k] <= 0 || std::find(memory.begin(), memory.begin() + count, k) != memory.begin() + count)
            continue;
        if (count >= static_cast<int>(N)) break;
        memory[count] = k;
        showSlot(count, picture(k), stocks[k], false);
        ++count;
    }
    for (int s = count; s < kSlots; ++s)
        if (Items[s]) Items[s]->setActive(false);
    if (emptyLine) {
        emptyLine->object().setActive(count == 0);
        if (count == 0) emptyLine->setText(emptyText(material, VariableSystem::isVietnamese()));
    }
}

std::string StorageController::emptyText(bool material, bool vietnamese) {
    if (vietnamese) return material ? "Chưa có nguyên liệu" : "Chưa có sản phẩm";
    return material ? "No materials yet" : "No products yet";
}

void StorageController::showSlot(int slot, qm::SpritePtr picture, int shown, bool grey) {
    auto item = Items[slot];
    if (!item) return;
    item->setActive(true);
    if (auto icon = item->get<qm::UiSprite>()) {
        icon->setSprite(std::move(picture));
        icon->setColor(grey ? kFaded : kWhite);
    }
    if (auto number = item->getInChildren<qm::Label>(true)) {
        number->setText(std::to_string(shown));
        number->setColor(kWhite);
    }
}

void StorageController::update() {
    countTime += qm::Time::delta();
    if (countTime > kRefreshSeconds) {
        countTime = 0.0f;
        if (state == "material")
            Material_Click();
        else
            Product_Click();
    }
    if (common && common->isOpenStorage && qm::Input::pointerTouching() &&
        qm::Input::pointer().x > static_cast<float>(static_cast<int>(qm::Camera::kScreenSize.x) / 2))
        Close_Click();
}

void StorageController::Close_Click() {
    if (closing_) return;
    closing_ = true;
    AudioControl::DPlaySound(CommonObjectScript::kClick);
    auto self = handleAs<StorageController>();
    DialogMotion::close(object().child("Main"), [self] {
        if (self) self->DeActive();
    });
}

void StorageController::DeActive() {
    object().setActive(false);
    // Cleared only when the closing has ended, so the flag still reads open during the motion.
    if (common) common->isOpenStorage = false;
    if (CommonObjectScript::isGuide) CommonObjectScript::tellFarmGuide();
}
