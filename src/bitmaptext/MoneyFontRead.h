#pragma once
// The reader of the "Money" bitmap font (sums of money in gold): `MoneyRead` asks it to show a text on its
// label at its next frame step.

#include <string>

#include "bitmaptext/FontReader.h"

namespace Tolvan {

class MoneyFontRead : public FontReader {
  public:
    static constexpr const char* kFont = "Money";

    MoneyFontRead() : FontReader(kFont) {}

    void MoneyRead(std::string nameSorttingLayer, int sorttingOrderInLayer, int Alignment, std::string value,
                   float kerning, float space);
};

}  // namespace Tolvan
