#pragma once
// A switch that is on or off. A tap flips it and runs its change actions; code sets and reads the value
// without running them, so that a dialog can show stored settings without acting on them again. A checkmark
// widget is shown while it is on, and an optional "off" widget while it is off.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/ActionList.h"

namespace qm {

class Widget;

class Toggle : public Component {
  public:
    ActionList onChange;

    bool value() const { return value_; }
    // Sets the value from code: the marks follow, the change actions do not run.
    void setValue(bool value);
    // Flips the value as a tap does, running the change actions.
    void flip();

    void setCheckmark(Handle<Widget> on, Handle<Widget> off = {});
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    void awake() override { showMarks(); }
    void onPointerClick() override;

  private:
    void showMarks();

    bool value_ = false;
    bool interactable_ = true;
    Handle<Widget> on_;
    Handle<Widget> off_;
};

}  // namespace qm
