#pragma once
// The technology popup: the mission's field kinds and the machine types the player owns as icons, the
// selected one's level, next level, gain and price, and the upgrade that pays at once and runs a 48-hour
// town job (none with the booster) whose end raises the level.

#include "town/TownPopup.h"

#include "engine/Handle.h"
#include "engine/Sprite.h"

#include <array>
#include <vector>

namespace qm {
class Label;
class UiSprite;
}  // namespace qm

class TechnogyController : public TownPopup {
  public:
    static constexpr int kLabels = 11;
    static constexpr int kLevels = 4;
    static constexpr int kFirstMachineId = 4;
    static constexpr float kUpgradeHours = 48.0f;
    static constexpr int kBoosterInstant = 8;  // booster 9
    static constexpr float kCloseDelay = 0.8f;
    static constexpr glm::vec3 kTimerAt{0.99f, 0.41f, 0.0f};
    static constexpr glm::vec3 kCostAt{180.0f, -50.0f, 0.0f};

    std::array<qm::Handle<qm::Label>, kLabels> labelInfor;
    std::vector<qm::Handle<qm::Object>> icon;
    std::vector<int> iDChange;
    std::vector<int> listFarm;
    std::vector<int> listMachine;
    std::vector<int> levelOfObject;
    std::vector<int> levelMax;
    int iDSelected = 0;
    int levelSelected = 0;
    int maxSelected = 0;
    qm::Handle<qm::Label> maxLevel;
    // What shows instead of the upgrade at the highest level the mission allows: the panel, a star for each
    // of the levels (lit up to the object's), what the object does and, below the top level, that later
    // missions go higher.
    qm::Handle<qm::Object> panelMax;
    std::vector<qm::Handle<qm::UiSprite>> levelStars;
    qm::Handle<qm::Label> maxAbout;
    qm::Handle<qm::Label> maxLater;
    qm::Handle<qm::Object> panelInfor;
    qm::Handle<qm::Object> buttonUpgrade;
    qm::Handle<qm::UiSprite> iconObject;
    qm::Handle<qm::UiSprite> iconProduct;
    int cost = 0;
    float timeDelay = kCloseDelay;
    float timeCount = 0;
    bool isUpgrade = false;

    // The price of an upgrade from `level` of `count` objects.
    static int price(int count, int cost, int deltaCost, int level);
    // The picture of object `id` at `level`: "Town/TechnogyItemResult/0" + id + "_" + level.
    static qm::SpritePtr picture(int id, int level);

    void onEnable() override;
    void start() override;
    void update() override;
    void ControlHelp();
    void ReadID();
    void ChangeID();
    void CreateIcon();
    void SetDataButtonItem(int id, int level, int maxlevel);
    // Fills the panel shown when object `id` stands at `level`, the highest this mission allows.
    void ShowTopLevel(int id, int level);
    // An icon was pressed.
    void BtnItem_Click(int index);
    void Upgrade_Click();
    void Close_Click() { ButtonCloseClick(); }
    void Ivisible() { Invisible(); }
    void Invisible() override;
    // The technology tutorial: the first item, then Upgrade, then the popup closes by itself.
    static constexpr int kHelpMission = 15;
    static constexpr int kHelpItemStep = 3;
};
