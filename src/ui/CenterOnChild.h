#pragma once
// Keeps one child of a scroll view's content in the middle of the window: when a drag ends it springs the
// list to the child nearest the middle (a flick carries it towards the next one), and code can centre it on
// any child. Sits on the object whose children are the pages or items (usually the grid).

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/ActionList.h"
#include "ui/SpringPanel.h"

namespace qm {

class Object;
class ScrollView;

class CenterOnChild : public Component {
  public:
    // A flick's speed times this is how much further the list is taken to look for the nearest child.
    static constexpr float kFlickSeconds = 0.15f;

    // Runs when the spring reaches the centred child.
    ActionList onFinished;

    void setSpringStrength(float strength) { strength_ = strength; }
    // Centres on the active child nearest the middle of the window.
    void recenter();
    // Centres on `child` (one of this object's children).
    void centerOn(Handle<Object> child);
    // The child last centred on, or none.
    Handle<Object> centeredObject() const { return centered_; }

    void awake() override;

  private:
    ScrollView* list() const;
    // The middle of the window, in the scroll view object's local space.
    glm::vec2 windowCentre() const;

    float strength_ = SpringPanel::kDefaultStrength;
    Handle<Object> centered_;
    bool hooked_ = false;
};

}  // namespace qm
