#pragma once
// Bakes one top-level art folder: rasterises its pictures, packs them into pages with extruded padding,
// writes the pages as "<folder>-<n>.png" and returns the folder's part of the atlas index.

#include "SpriteSources.h"

#include <nlohmann/json.hpp>

namespace bake {

class AtlasBuilder {
  public:
    static constexpr int kMaxPageSide = 2048;
    static constexpr int kPadding = 2;  // around every sprite, filled with its extruded edge pixels

    explicit AtlasBuilder(std::filesystem::path artOut) : artOut_(std::move(artOut)) {}

    // Returns {"pages":["Common-0.png",...], "sprites":{path:{page (within this folder), x, y, ...}}}.
    // Throws BakeError naming the picture that fails.
    nlohmann::json build(const AtlasGroup& group) const;

  private:
    std::filesystem::path artOut_;
};

}  // namespace bake
