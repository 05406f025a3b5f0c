#pragma once
// The reader of the "Social" bitmap font (scores and calls to go on): `SocialRead` asks it to show a text on
// its label at its next frame step.

#include <string>

#include "bitmaptext/FontReader.h"

namespace Tolvan {

class SocialFontRead : public FontReader {
  public:
    static constexpr const char* kFont = "Social";

    SocialFontRead() : FontReader(kFont) {}

    void SocialRead(std::string nameSorttingLayer, int sorttingOrderInLayer, int Alignment, std::string value,
                    float kerning, float space);
};

}  // namespace Tolvan
