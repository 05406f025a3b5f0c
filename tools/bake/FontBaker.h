#pragma once
// Bakes every recipe in assets/fonts into a bitmap font: the atlas art/Font/<Name>.png and its glyph table
// data/Font/<Name>.txt, one line "x y w h yoffset xadvance char" per character, read by the font's resource
// path "Font/<Name>".

#include "BakeContext.h"

#include <set>
#include <string>

namespace bake {

// Throws BakeError for a recipe that cannot be read or a face that lacks a character.
void bakeFonts(const BakeContext& context);

// The glyph tables that bakeFonts writes, as paths under data/ ("Font/New1.txt"), so the data copy keeps
// them.
std::set<std::string> fontTables(const BakeContext& context);

}  // namespace bake
