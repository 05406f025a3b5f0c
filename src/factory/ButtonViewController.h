#pragma once
// A ring popup of the factory: around a free slot, one button per machine type of the mission with its level
// picture and price; around a placed machine, one button per product that machine type makes, grey where the
// machine's level or the material stock does not allow it. One ring is open at a time; the trigger "Collape"
// on its animator closes it.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "factory/ProductForMachine.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace qm {
class Animator;
}

class ButtonViewController : public qm::Component {
  public:
    static constexpr const char* kCountTemplate = "Factory/Button/Prefabs/Count";
    static constexpr glm::vec2 kMachineButtonBox{1.2f, 1.2f};
    static constexpr glm::vec2 kMachineButtonOffset{0.0f, 0.0f};
    static constexpr float kProductButtonRadius = 0.65f;
    static constexpr glm::vec3 kCountAt{-0.1f, -0.5f, 0.0f};
    static constexpr int kSellFromMission = 4;

    static inline qm::Handle<qm::Animator> animator;

    // Rings of three buttons or more at these slots open flatter and to the right: at the slots' viewpoints a
    // ring's top would lie under the HUD's weather picture.
    static constexpr const char* kHighSuffix = "High";
    static constexpr int kFlatFrom = 3;
    static bool standsHigh(int slot) { return slot == 1 || slot == 4; }
    // The ring template for `buttons` buttons at `slot`.
    static std::string ringTemplate(const char* base, size_t buttons, int slot);

    std::vector<qm::Handle<qm::Object>> listButtonView;  // the ring's buttons, in ring order
    int idMachineTypeForReadProduct = 0;
    bool isSlotRing = true;
    int count = 0;
    qm::Handle<qm::Object> buttonSell;
    bool isEnoughtMaterial = false;
    int costMachine = 0;

    // Whether the stock holds the product's materials; takes nothing.
    bool CheckEnoughtCreatProduct(int productId);
    static bool hasMaterials(int productId);
    void CreatButtonMachine();
    void CreatButtonProduct(const std::vector<ProductForMachine>& products);
    void CreatCountLabel(int price, qm::Handle<qm::Object> button);
    // The end of the collapse: the ring and its companions go.
    void CollapThisObject();

    void awake() override;
    void start() override;
    void update() override;
};
