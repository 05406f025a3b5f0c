#pragma once
// Fades the widget or the panel on its object from `from` to `to` alpha, as a UI tween (see UiTweener). A
// panel's alpha fades everything under it.

#include "ui/UiTweener.h"

namespace qm {

class TweenAlpha : public UiTweener {
  public:
    float from = 1.0f;
    float to = 0.0f;

  protected:
    void apply(float eased) override;
    std::string property() const override { return "ui.TweenAlpha"; }
};

}  // namespace qm
