#pragma once
// Finds every picture under art/ and the grey variants that derive.xml asks for, and groups them by the
// top-level folder whose atlas pages they go into.

#include "BakeContext.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

struct SpriteSource {
    std::string resourcePath;    // "Common/Icon/Coin"
    std::filesystem::path file;  // the SVG it is drawn from
    bool grey = false;           // a derived grey variant of that SVG
};

struct AtlasGroup {
    std::string folder;                 // top-level folder, names the pages "<folder>-<n>.png"
    std::vector<SpriteSource> sprites;  // sorted by resource path
};

// Throws BakeError for a picture outside any folder, a broken derive.xml or a derived path that already
// exists.
std::map<std::string, AtlasGroup> collectSprites(const BakeContext& context);

}  // namespace bake
