#pragma once
// The factory camera: it follows the player's drags over the floor, or glides to the viewpoint of the slot
// tapped last. The slots and machines choose the mode and the slot when a press is released. It stands still
// while a popup is open or the factory tutorial runs, reports the factory screen, and shows the factory's
// own result button once the HUD's is shown.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <glm/glm.hpp>

class CameraController : public qm::Component {
  public:
    static constexpr float kPixelToWorld = 0.01f;
    static constexpr float kLimitX = 1.7f;
    static constexpr float kLimitY = 1.1f;
    static constexpr float kGlideSpeed = 4.0f;
    static constexpr float kDepth = -10.0f;
    static constexpr glm::vec3 kFirstMissionStart{0.0f, -0.33f, kDepth};
    static constexpr const char* kScreenName = "Factory Screen";

    static inline int IDPosition = 0;
    static inline bool isDrag = true;

    glm::vec2 step{0.0f};
    glm::vec2 startPosition{-1.0f, -1.0f};
    glm::vec2 stopPosition{0.0f};
    glm::vec2 neoPosition{-1.0f, -1.0f};
    glm::vec3 targetPosition{0.0f, 0.0f, kDepth};
    qm::Handle<qm::Object> btn_Result;
    qm::Handle<qm::Object> commonObject;
    qm::Handle<qm::Object> btn_ResultCommon;

    // The glide target of a slot (any other number: the centre); also stored in `targetPosition`.
    glm::vec3 SetPositionCameraMove(int IDPositionTouch);
    void DragCamera();
    void MoveCamera();
    // Puts the factory's camera on the viewpoint of `slot` at once: the tutorial holds the camera still, so
    // a machine it opens low on the floor would show its popup cut off by the screen's edge.
    static void showSlot(int slot);

    void start() override;
    void update() override;
};
