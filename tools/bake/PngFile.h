#pragma once
// Writes an Image as an RGBA PNG with no time stamp or other varying chunk, so the same picture always gives
// the same bytes; the file is replaced whole or not at all.

#include "Image.h"

#include <filesystem>

namespace bake {

// Throws BakeError when the file cannot be written.
void writePng(const std::filesystem::path& file, const Image& image);

}  // namespace bake
