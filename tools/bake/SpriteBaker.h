#pragma once
// Bakes art/ into atlas pages and art/atlas.json. Each top-level folder is its own set of pages and is baked
// again only when one of its pictures, or the list of them, changed.

#include "BakeContext.h"

namespace bake {

// Throws BakeError "<file>: <cause>" for the first picture that cannot be baked.
void bakeSprites(const BakeContext& context);

}  // namespace bake
