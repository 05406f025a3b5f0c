#pragma once
// The farm screen: draws the farm simulation's 22 cells (grounds by level, crops by stage, animals by yield,
// sick tints and the medicine marker), plays the harvest, value and diamond effects and the farm's ambient
// sounds, and takes the player's taps: a cell's menu (plant, dig up), healing, harvesting, the unlock offer,
// the speed-up, the growth timer over the open menu's cell, and the background tap that closes it all.

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

class CameracontrollerScript;
class CommonObjectScript;
class FarmCenterScript;
class GuideFarmScript;
class PopupImproveField;
namespace qm {
class Animator;
class Label;
class Object;
class UiSprite;
}  // namespace qm

class PlantControlScript : public qm::Component {
  public:
    static constexpr const char* kName = "PanelPlant";
    static constexpr const char* kLayouts = "Farm/XMLFile/FrameItem";
    static constexpr const char* kPlantTemplate = "Farm/Breed/Plant";
    static constexpr const char* kAnimalTemplates = "Farm/Breed/";
    static constexpr const char* kMarkerTemplate = "Farm/Thuoc";
    // The reward effects are the frame's, shared with the other scenes.
    static constexpr const char* kValueTemplate = "Frame/AddValue";
    static constexpr const char* kIconTemplate = "Frame/FlyingIcon";
    static constexpr const char* kDiamondTemplate = "Frame/DiamondFall";
    static constexpr const char* kGrounds = "Farm/Ground/";
    static constexpr const char* kPlants = "Farm/Plant/";
    static constexpr const char* kIcons = "Farm/Icon/";
    static constexpr const char* kShovel = "Farm/Icon/xeng";
    static constexpr const char* kMaterialPictures = "Factory/Button/Images/Material/";
    static constexpr const char* kCoinPicture = "Frame/Effects/vang";
    static constexpr const char* kClick = "Click 1";
    static constexpr const char* kHarvestSound = "Chat hang";
    static constexpr int kMostAnimals = 4;
    static constexpr int kMostEntries = 4;
    static constexpr int kDigRefundPercent = 30;
    static constexpr int kUnlockPrice = 1;
    static constexpr int kFirstUnlockMission = 8;
    static constexpr float kAmbientSeconds = 4.0f;
    static constexpr int kAmbientSteps = 8;
    static constexpr int kAmbientDraw = 1250;
    static constexpr int kAmbientAt = 50;
    static constexpr int kGroupGlideSteps = 20;
    static constexpr int kHomeGlideSteps = 10;
    static constexpr float kEffectsDepth = -200.0f;

    // Set to -1 when the screen opens; the camera holds still while it is 0 or more.
    static inline int breedSelected = -1;

    std::vector<qm::Handle<qm::Object>> listObjects;
    qm::Handle<qm::Object> frameItem;   // the planting menu
    qm::Handle<qm::Object> effects;     // the parent of flying icons, values and the planting effect
    qm::Handle<qm::Object> frameTimer;  // the growth timer over the open menu's cell
    qm::Handle<qm::Object> popupPanel;  // holds "PopupConfirmFarm"
    qm::Handle<CameracontrollerScript> camera;
    qm::Handle<FarmCenterScript> farmCenter;
    // The farm tutorial of the scene, told of the actions its steps ask for.
    qm::Handle<GuideFarmScript> guidefarmScript;
    int indexPopup = -1;
    int nindex = -1;
    static constexpr std::array<std::array<int, 2>, 4> positionAnimal{
        {{-13, -35}, {-65, -8}, {31, -10}, {-13, 11}}};
    static constexpr std::array<std::array<int, 2>, 4> positionAnimal2{
        {{-16, 0}, {0, 16}, {0, -16}, {16, 0}}};
    float countTime = 0.0f;
    int countTempTime = 0;
    int tempValue = 0;
    static constexpr std::array<const char*, 3> tempNames{"dat", "chuong", "chuongca"};
    bool isVN = false;

    static qm::Handle<PlantControlScript> find();

    // Drawing.
    void UpdateImgAllCell();
    void UpdateImgCell(int cell);
    void createHeal(int cell, bool animate);
    void CreateAnimationHarvest(const std::string& name, int count, int cell);
    void CreateAnimationAddValue(const std::string& name, const std::string& text, bool showImage, int cell);
    void CreateAnimationDiamond(int value);

    // Taps.
    void Cell_Click(qm::Object& cell);
    void Item_click(qm::Object& entry);
    void Faster_Click();
    void BG_Click();

    // The growth timer and its text.
    void ShowFrame_Timer();
    void CollapseFrame_Timer();
    static std::string ConvertIntToDays(int hours, bool vietnamese);

    void start() override;
    void update() override;
    void onApplicationResume() override;

  private:
    // Drawing.
    void drawGround(int cell);
    void create_Plant(int cell);
    void create_Animal(int cell, int number, bool add);
    void setStatusSick(qm::Object& picture, bool sick, bool animal, const std::string& kind);
    void showReady(int cell, bool ripe);
    bool checkPlant(const std::string& kind) const;
    void harvestOnScreen(int cell);
    // Taps.
    int guideStep() const;
    void tutorialTap();
    bool tutorialAllows(int cell) const;
    bool tutorialAllowsEntry() const;
    bool tutorialAllowsSpeedUp() const;
    void heal(int cell);
    void openMenu(int cell, qm::Object& tapped);
    void harvestByTap(int cell);
    void lockedTap(int cell);
    void closeMenu(bool hideTimer);
    void glideTo(int cell);
    void showMessage(const std::string& english, const std::string& vietnamese);
    void getDataBreed();
    void plantFrom(qm::Object& entry, int cell);
    void playCellSound(int cell);
    void ambientSound();
    void closeOnDemand();
    glm::vec3 cellAt(int cell) const;
    qm::Handle<CommonObjectScript> hud() const;
    qm::Handle<PopupImproveField> popup() const;
};
