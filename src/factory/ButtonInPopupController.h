#pragma once
// A button of a factory ring. In the slot ring a tap buys a machine of the button's type and places it on the
// slot; in the machine ring a tap queues one product on the machine, taking its materials at once. A hold of
// more than 0.15 seconds shows the machine type's card or the product's material frame until the release.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <glm/glm.hpp>

#include <string>

class MachineController;

class ButtonInPopupController : public qm::Component {
  public:
    static constexpr float kHoldSeconds = 0.15f;
    static constexpr float kPressedScale = 1.1f;
    static constexpr const char* kPickSound = "Chon sp";
    static constexpr const char* kCoinsTemplate = "Factory/Machine/Coins";
    static constexpr const char* kNoteTemplate = "Factory/Queue/FullQueue";
    static constexpr const char* kCardTemplate = "Factory/Machine/MachineInfor";
    static constexpr const char* kFrameTemplate = "Factory/Material/Material0";
    static constexpr const char* kFallTemplate = "Factory/Material/MaterialFall0";
    static constexpr glm::vec3 kCardAt{1.1f, 1.6f, 0.0f};
    static constexpr float kFrameRise = 0.2f;
    static constexpr glm::vec3 kNoteScale{1.2f, 1.2f, 1.0f};
    // A machine's note ("The queue is full!") rises from under the machine onto the first row of its queue
    // panel, which is always on screen, clear of the ring of buttons above.
    static constexpr glm::vec3 kNoteAt{0.0f, -2.69f, 0.0f};
    static constexpr int kSellFromMission = 4;
    // The first mission's tutorial: hold a machine button, buy, hold a product button, queue.
    static constexpr int kHoldMachineStep = 4;
    static constexpr int kBuyStep = 6;
    static constexpr int kHoldProductStep = 11;
    static constexpr int kQueueStep = 15;
    static constexpr float kCircleScale = 0.3f;

    // The product button pressed last: the material frame and the falling materials read it.
    static inline qm::Handle<ButtonInPopupController> buttonProductSelect;

    int IDbutton = 0;
    int levelMachine = 1;
    int costMachine = 0;
    std::string nameMachine;
    int indextInList = 0;
    qm::Handle<MachineController> machineSelected;
    float timeClick = 0.0f;
    bool isClickButton = false;
    bool isAllowCreatProduct = false;
    qm::Handle<qm::Object> note;

    // Buys and places the machine on the slot whose ring is open; false when nothing was bought.
    bool CreatMachine();
    // Queues the product on `machineSelected`; false when nothing was queued.
    bool CreatProduct();
    // Takes the product's materials when the stock holds them all.
    bool CheckAllowCreatProduct();
    void CreatInforMachine();
    void DestroyInfoMachine();
    void CreatInforMaterialProduct(int productId);
    void DestroyInforMaterialProduct();
    void FindAndSetVisibleSell(bool visible);
    void CreateMaterialFall(int productId);
    void CreatNote(qm::Handle<qm::Object> parent, glm::vec3 scale, glm::vec3 at, const std::string& text);
    void SetDataProductQueue();
    void ControlViewHelp();

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;

  private:
    bool slotRing() const;
    void hold();
    void tutorialRelease();
    void greyOut();
    qm::Handle<qm::Object> ring() const;

    glm::vec3 restScale_{1.0f};
};
