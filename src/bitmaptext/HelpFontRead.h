#pragma once
// The reader of the "Help" bitmap font (help pages: ink on paper): `HelpRead` asks it to show a text on its
// label at its next frame step.

#include <string>

#include "bitmaptext/FontReader.h"

namespace Tolvan {

class HelpFontRead : public FontReader {
  public:
    static constexpr const char* kFont = "Help";

    HelpFontRead() : FontReader(kFont) {}

    void HelpRead(std::string nameSorttingLayer, int sorttingOrderInLayer, int Alignment, std::string value,
                  float kerning, float space);
};

}  // namespace Tolvan
