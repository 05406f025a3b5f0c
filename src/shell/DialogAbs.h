#pragma once
// Base of the game's dialogs: the open flag and the two operations every dialog has, to open and to close,
// each with an optional action for when its tween completes. Most dialogs accept the action and never call
// it.

#include <functional>
#include <stdexcept>

#include "engine/Component.h"

class DialogAbs : public qm::Component {
  public:
    using CallBackShowDialog = std::function<void()>;
    using CallBackHideDialog = std::function<void()>;

    // Thrown by the base operations of a dialog that opens and closes through operations of its own.
    class NotImplemented : public std::logic_error {
      public:
        using std::logic_error::logic_error;
    };

    bool Show = false;

    virtual void ShowDialog(CallBackShowDialog callback = {}) = 0;
    virtual void HideDialog(CallBackHideDialog callback = {}) = 0;
};
