#pragma once
// A developer's sorting check: puts every sprite renderer of its object and of all its descendants, inactive
// ones too, on the sorting layer named by `sortingLayerID` in decimal.

#include "engine/Component.h"

class TestSorttingLayer : public qm::Component {
  public:
    int sortingLayerID = 0;

    void start() override;
};
