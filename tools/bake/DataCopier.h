#pragma once
// Mirrors assets/data into the baked data folder: copies a file only when it changed and removes copies whose
// source is gone, leaving alone the files other bakers write there.

#include "BakeContext.h"

#include <set>
#include <string>

namespace bake {

// `generated` lists paths under data/ (such as "Font/New1.txt") that another baker owns.
void copyData(const BakeContext& context, const std::set<std::string>& generated);

}  // namespace bake
