#pragma once
// One machine placed on the factory floor. It lives for the rest of the mission, in every scene: it keeps a
// first-in first-out production queue, advances the head product by the time of play and completes it into
// the product stock and the mission's targets, rolls for breakdowns, posts and withdraws its warnings, plays
// its states and sounds, and in the factory opens its popup on a tap or starts its repair when broken.
// Outside the factory it is hidden.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "factory/ProductInfomation.h"

#include <glm/glm.hpp>

#include <deque>
#include <memory>
#include <string>
#include <vector>

class AudioControl;
class CommonObjectScript;
namespace qm {
class Renderer;
}

class MachineController : public qm::Component {
  public:
    static constexpr const char* kFactory = "Factory";
    // Every machine carries this tag, so that a tutorial's speech bubble can keep off it.
    static constexpr const char* kTag = "Machine";
    static constexpr const char* kMission = "Mission";
    static constexpr const char* kRunSound = "May moc chay";
    static constexpr const char* kDoneSound = "Lo vi Song";
    static constexpr const char* kProductTemplate = "Factory/Product/Product";
    static constexpr const char* kIconFailTemplate = "Factory/Machine/IconFail";
    static constexpr const char* kRepairTemplate = "Factory/Machine/RePair";
    static constexpr const char* kCircleTemplate = "Factory/Button/Prefabs/MachineClone";
    static constexpr const char* kRingTemplate = "Factory/Button/Prefabs/BTView";
    static constexpr const char* kQueueTemplate = "Factory/Queue/ProductQueueLevel";
    static constexpr const char* kTimeLeftTemplate = "Factory/Queue/TimeLeftMachine";
    static constexpr const char* kNameTemplate = "Factory/Queue/NameMachine";
    static constexpr const char* kPayTemplate = "Factory/Queue/ButtonClickPay";
    static constexpr int kBreakWarning = 4;
    static constexpr int kLackWarning = 7;
    static constexpr float kRollSeconds = 20.0f;
    static constexpr float kWarningSeconds = 30.0f;
    static constexpr float kSoundSeconds = 10.0f;
    static constexpr int kSoundChance = 30;
    static constexpr int kDraw = 10000;
    static constexpr int kRollModulo = 99;
    static constexpr int kNeverBreakBooster = 11;
    static constexpr float kDragPixels = 0.5f;
    static constexpr glm::vec2 kProductStart{-0.5f, 0.5f};
    static constexpr glm::vec3 kIconFailAt{0.25f, 0.74f, 1.0f};
    static constexpr glm::vec3 kRingAt{0.0f, 0.5f, -2.0f};
    static constexpr float kQueueRise = 0.5f;
    static constexpr glm::vec3 kTimeLeftAt{-0.9f, -0.8f, 0.0f};
    static constexpr glm::vec3 kNameAt{0.5f, -0.3f, 0.0f};
    static constexpr glm::vec2 kRepairAt{0.1f, 1.0f};
    static constexpr int kFrontLayerFrom = 7;  // machines on layers above 6 send products on layer 10
    static constexpr int kBackProductLayer = 7;
    // The tutorials that go through a machine: mission 13 repairs it, mission 4 sells it, mission 1 opens it.
    static constexpr int kRepairMission = 13;
    static constexpr int kSellMission = 4;
    static constexpr int kFirstMissionMachineStep = 10;
    static constexpr int kFinishNowStep = 16;
    // The last step of the first tutorial that is played in the machine's popup (its finish-now).
    static constexpr int kLastPopupStep = 18;
    static constexpr float kPointerRise = 1.0f;
    static constexpr int kFrontProductLayer = 10;

    // The machine pressed last; read by every factory popup, label and button.
    static inline qm::Handle<MachineController> machineSelect;

    int sortingLayerID = 0;
    float timeProduct = 0.0f;
    float timeCount = 0.0f;
    float timeLeft = 0.0f;
    int idMachinePosition = 0;
    int indextMachine = 0;
    int idMachineType = 0;
    std::string nameMachine;
    int costMachine = 0;
    int levelMachine = 1;
    std::deque<std::shared_ptr<ProductInfomation>> IDProductQueue;
    std::deque<int> listIndext;
    int rationFail = 0;
    float countTimeCheck = 0.0f;
    float timeCheck = kRollSeconds;
    bool isFail = false;
    bool isRePairting = false;
    glm::vec2 posMouseClick{0.0f};
    glm::vec2 posMouseUpdate{0.0f};
    float timeCheckWarning = kWarningSeconds;
    float timeCountWarning = 0.0f;
    std::vector<int> listIDMaterialOfMachine;
    float timeCheckWarningLack = kWarningSeconds;
    float timeCountWarninglack = 0.0f;
    float timeRandomSound = kSoundSeconds;
    float timeCountSound = 0.0f;
    bool isWarnedOutside = false;
    std::string ringTemplate;
    std::string queueTemplate;

    // 2 x level + 3.
    static int capacity(int level) { return 2 * level + 3; }
    bool isFull() const { return static_cast<int>(IDProductQueue.size()) >= capacity(levelMachine); }
    // Appends a product with the index of its mission record.
    void enqueue(std::shared_ptr<ProductInfomation> product, int index);

    void awake() override;
    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;

    void CreatProduct();
    void RandomFail();
    void SetStatusMachine();
    void SetStatusImageMachine();
    void ControlViewHelp();
    void CheckStatusLackOfMaterial();
    void SetIDLayer();
    void ReadMaterialForMachine();
    void AddIDMaterial(int id);
    void CreatIconFail();
    static void DestroyPopupPre();
    void CreatObjectHelp(const std::string& name);
    void DestroyObjecHelp(const std::string& name);
    void CreatRePair();
    void InvisibleInforMachine();
    void EndHelp();
    void RandomSound(int chance, const std::string& sound);
    void SetViewImageMachine(bool visible);
    void DestroyPopup();
    // Opens the product ring and the queue popup of this machine.
    void openPopup();

  private:
    void complete();
    void conveyorProduct(int productId);
    void refreshQueuePopup();
    void setWarnedOutside(bool warned);
    qm::Handle<CommonObjectScript> hud() const;
    void breakDown();
    void playState(const std::string& suffix);
    void releaseInTutorial();
    // A tutorial step played in the machine's popup while the popup has been closed: the machine points at
    // itself again and a tap opens the popup, the step unchanged.
    bool helpReopens() const;
    qm::Handle<AudioControl> audio() const;

    bool shown_ = true;
    std::vector<qm::Handle<qm::Renderer>> hidden_;
    // The animation state asked for every frame, named again only when the suffix or the level changes.
    std::string stateSuffix_;
    int stateLevel_ = 0;
    std::string stateName_;
};
