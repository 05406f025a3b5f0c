#pragma once
// One floor slot of the factory. A tap on a free open slot opens the ring of machine types; a tap on a slot
// that carries a machine only moves the camera; a drag moves the camera; a locked slot shows the "LOCKED"
// note, or from mission 8 on opens the unlock confirmation.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <glm/glm.hpp>

#include <string>

class ClickBackGround : public qm::Component {
  public:
    static constexpr const char* kLockTemplate = "Factory/Button/Prefabs/Lock";
    static constexpr const char* kUnLockTemplate = "Factory/Button/Prefabs/UnLock";
    static constexpr const char* kCircleTemplate = "Factory/Button/Prefabs/Cicle";
    static constexpr const char* kRingTemplate = "Factory/Button/Prefabs/BTView";
    static constexpr const char* kNoteTemplate = "Factory/Queue/FullQueue";
    static constexpr float kNoteScale = 1.2f;
    static constexpr float kDragPixels = 0.5f;
    static constexpr int kUnlockFromMission = 8;
    // The first mission's tutorial buys on slot 5.
    static constexpr int kTutorialSlot = 5;
    static constexpr float kCircleScale = 0.5f;

    int buttonBGID = 1;
    bool isUnLock = false;
    bool isCreatMachine = false;
    glm::vec2 posMouseClick{0.0f};
    glm::vec2 posMouseUpdate{0.0f};
    std::string ringTemplate;
    qm::Handle<qm::Object> note;

    // The cell of a slot id: (6 - id) mod 6.
    static int cellOf(int slotId) { return (6 - slotId) % 6; }

    void ControllMouseDown();
    void ControllMouseUp();
    void ControllMouseUpLock();
    void CreatNote();
    void LoadBtView();
    // Replaces the slot's mark by the lock or the open mark.
    void CreatLock();
    void CreatObjectHelp(const std::string& name, float scale);
    void DestroyObjecHelp(const std::string& name);

    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;
};
