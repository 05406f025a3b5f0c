#pragma once
// The goods pictures the factory shows, by id: products in colour and in grey, and materials. Loaded once by
// folder and shared.

#include "engine/Sprite.h"

class FactoryPictures {
  public:
    static constexpr const char* kProducts = "Factory/Button/Images/Product";
    static constexpr const char* kProductsGrey = "Factory/Button/Images/ProductBlackWhite";
    static constexpr const char* kMaterials = "Factory/Button/Images/Material";
    static constexpr const char* kFreePlaceText = "FREEPLACE";
    static constexpr const char* kMachines = "Factory/Machine/Type";

    // Null (logged) when the id has no picture.
    static qm::SpritePtr product(int id, bool grey = false);
    static qm::SpritePtr material(int id);
    // The ring picture of machine type `type` (1..4) at `level` (1..4).
    static qm::SpritePtr machine(int type, int level);
};
