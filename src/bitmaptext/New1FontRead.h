#pragma once
// The reader of the "New1" bitmap font (names and notes over the factory floor): `New1Read` asks it to show a
// text on its label at its next frame step.

#include <string>

#include "bitmaptext/FontReader.h"

namespace Tolvan {

class New1FontRead : public FontReader {
  public:
    static constexpr const char* kFont = "New1";

    New1FontRead() : FontReader(kFont) {}

    void New1Read(std::string nameSorttingLayer, int sorttingOrderInLayer, int Alignment, std::string value,
                  float kerning, float space);
};

}  // namespace Tolvan
