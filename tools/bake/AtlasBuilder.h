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

    AtlasBuilder(std::filesystem::path art, std::filesystem::path artOut)
        : art_(std::move(art)), artOut_(std::move(artOut)) {}

    // Returns {"pages":["Common-0.png",...], "sprites":{path:{page (within this folder), x, y, ...}}}.
    // Throws BakeError naming the picture that fails.
    nlohmann::json build(const AtlasGroup& group) const;

  private:
    std::filesystem::path art_;  // the pictures' folder, which placed pictures lie under
    std::filesystem::path artOut_;
};

}  // namespace bake
