#pragma once
// The reader of the "New2" bitmap font (small captions such as a machine's level): `New2Read` asks it to show
// a text on its label at its next frame step.

#include <string>

#include "bitmaptext/FontReader.h"

namespace Tolvan {

class New2FontRead : public FontReader {
  public:
    static constexpr const char* kFont = "New2";

    New2FontRead() : FontReader(kFont) {}

    void New2Read(std::string nameSorttingLayer, int sorttingOrderInLayer, int Alignment, std::string value,
                  float kerning, float space);
};

}  // namespace Tolvan
