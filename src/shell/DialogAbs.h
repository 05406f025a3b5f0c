#pragma once
// Base of the game's dialogs: the open flag and the two operations every dialog has, to open and to close,
// each with an optional action for when its tween completes. Most dialogs accept the action and never call
// it.

#include <functional>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/Object.h"

class DialogAbs : public qm::Component {
  public:
    using CallBackShowDialog = std::function<void()>;
    using CallBackHideDialog = std::function<void()>;

    // Thrown by the base operations of a dialog that opens and closes through operations of its own.
    class NotImplemented : public std::logic_error {
      public:
        using std::logic_error::logic_error;
    };

    // The dark cover behind an open dialog carries this tag, so that what must not lie over a dialog (the
    // achievement notice) can wait until none is shown.
    static constexpr const char* kBackdropTag = "DialogBackdrop";
    // A cover is shown while it is active and not squashed to scale 0 (the loading overlay's way to hide).
    static bool anyBackdropShown() {
        for (const auto& cover : qm::Object::findAllWithTag(kBackdropTag)) {
            const glm::vec3 scale = cover->lossyScale();
            if (scale.x != 0.0f && scale.y != 0.0f) return true;
        }
        return false;
    }

    bool Show = false;

    virtual void ShowDialog(CallBackShowDialog callback = {}) = 0;
    virtual void HideDialog(CallBackHideDialog callback = {}) = 0;
};
