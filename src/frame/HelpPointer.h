#pragma once
// A tutorial pointer (the circle or the hand) draws over what it points at in either space it is put in: on
// the factory floor over the floor's popups, on a UI screen over that screen's popups but under the speech
// panel, so the panel's line stays readable.

#include "engine/Component.h"

class HelpPointer : public qm::Component {
  public:
    // The world layer of the factory's popups.
    static constexpr const char* kWorldLayer = "12";
    static constexpr int kWorldOrder = 50;
    // Panel depth of a UI pointer: over every popup, under the speech panel.
    static constexpr int kUiDepth = 690;
    static constexpr int kSpeechDepth = 700;

    void start() override;
};
