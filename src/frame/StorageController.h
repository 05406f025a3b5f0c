#pragma once
// The storage panel of the HUD: a materials tab (the nine farm goods) and a products tab (the sixteen factory
// products), one slot a kind with its picture and count, in the order in which the kinds first came into
// stock this mission. A kind that is sold out keeps its slot with a grey picture and "0". It refreshes twice
// a second of play, and closes by its button, a press in the right half of the screen, the back key, the
// application's return and the end of the mission.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

#include <array>
#include <string>
#include <vector>

class CommonObjectScript;
namespace qm {
class Label;
class ScrollView;
}  // namespace qm

class StorageController : public qm::Component {
  public:
    static constexpr int kSlots = 16;
    static constexpr float kRefreshSeconds = 0.5f;
    // Products 00 to 15 by product index, then materials 16 to 24.
    static constexpr const char* kGreyIcons = "Storage/black-white";
    static constexpr glm::vec3 kListAt{-547.0f, 75.0f, 0.0f};

    std::string state = "material";
    qm::Handle<qm::Object> btnMar;
    qm::Handle<qm::Object> btnPro;
    std::array<qm::Handle<qm::Object>, kSlots> Items;
    int count = 0;
    float countTime = 0.0f;
    qm::Handle<CommonObjectScript> common;
    qm::Handle<qm::ScrollView> scrollView;
    // Shown in place of the slots while the open tab has nothing yet.
    qm::Handle<qm::Label> emptyLine;
    static inline std::array<int, 9> memoryMaterial{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    static inline std::array<int, 16> memoryProduct{-1, -1, -1, -1, -1, -1, -1, -1,
                                                    -1, -1, -1, -1, -1, -1, -1, -1};
    // Products by product index, then materials at material index + 16.
    std::vector<qm::SpritePtr> blackwhiteIcon;

    static void checknewMaterial(int index);
    static void checknewProduct(int index);
    // "No materials yet" and the like, in the player's language.
    static std::string emptyText(bool material, bool vietnamese);

    void Material_Click();
    void Product_Click();
    void Close_Click();
    void DeActive();

    void awake() override;
    void onEnable() override;
    void update() override;

  private:
    template <size_t N>
    void rebuild(const std::array<std::int32_t, N>& stocks, std::array<int, N>& memory,
                 const std::vector<qm::SpritePtr>& colour, int greyOffset);
    void showSlot(int slot, qm::SpritePtr picture, int shown, bool grey);

    bool closing_ = false;
};
