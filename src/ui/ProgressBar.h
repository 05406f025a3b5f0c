#pragma once
// A bar that shows a value from 0 to 1 with its foreground picture: a filled picture is filled that far, any
// other is cut to that part of the bar's full width (so that a nine-sliced bar keeps its rounded ends).

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/ActionList.h"

namespace qm {

class UiSprite;

class ProgressBar : public Component {
  public:
    ActionList onChange;

    float value() const { return value_; }
    // Clamped to 0..1; the change actions run when it changes.
    void setValue(float value);
    // The foreground; its width now is the full bar's width.
    void setForeground(Handle<UiSprite> foreground);
    Handle<UiSprite> foreground() const { return foreground_; }

  private:
    void show();

    float value_ = 1.0f;
    Handle<UiSprite> foreground_;
    float fullWidth_ = 0.0f;
};

}  // namespace qm
