#pragma once
// The reader of the "New3" bitmap font (counts and prices): `New3Read` asks it to show a text on its label at
// its next frame step.

#include <string>

#include "bitmaptext/FontReader.h"

namespace Tolvan {

class New3FontRead : public FontReader {
  public:
    static constexpr const char* kFont = "New3";

    New3FontRead() : FontReader(kFont) {}

    void New3Read(std::string nameSorttingLayer, int sorttingOrderInLayer, int Alignment, std::string value,
                  float kerning, float space);
};

}  // namespace Tolvan
