#pragma once
// The reader of the "Social2" bitmap font (small white text over pictures): `Social2Read` asks it to show a
// text on its label at its next frame step.

#include <string>

#include "bitmaptext/FontReader.h"

namespace Tolvan {

class Social2FontRead : public FontReader {
  public:
    static constexpr const char* kFont = "Social2";

    Social2FontRead() : FontReader(kFont) {}

    void Social2Read(std::string nameSorttingLayer, int sorttingOrderInLayer, int Alignment,
                     std::string value, float kerning, float space);
};

}  // namespace Tolvan
