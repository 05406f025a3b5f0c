#pragma once
// The goods pictures the factory shows, by id: products in colour and in grey, materials, and the mark of a
// free queue place (the product sheet's entry after the sixteen products). Loaded once by folder and shared.

#include "engine/Sprite.h"

class FactoryPictures {
  public:
    static constexpr const char* kProducts = "Factory/Button/Images/Product";
    static constexpr const char* kProductsGrey = "Factory/Button/Images/ProductBlackWhite";
    static constexpr const char* kMaterials = "Factory/Button/Images/Material";
    static constexpr int kFreePlaceEntry = 16;
    static constexpr const char* kFreePlaceText = "FREEPLACE";
    static constexpr const char* kMachines = "Factory/Machine/Type";

    // Null (logged) when the id has no picture.
    static qm::SpritePtr product(int id, bool grey = false);
    static qm::SpritePtr material(int id);
    static qm::SpritePtr freePlace();
    // The ring picture of machine type `type` (1..4) at `level` (1..4).
    static qm::SpritePtr machine(int type, int level);
};
