/*
 * Hands its arguments to the base class's `request` as they are; a later `update` does the
 * showing.
 */
#include "bitmaptext/New2FontRead.h"

namespace Tolvan {

void New2FontRead::New2Read(std::string nameSorttingLayer, int sorttingOrderInLayer, int Alignment,
                            std::string value, float kerning, float space) {
    request(std::move(nameSorttingLayer), sorttingOrderInLayer, Alignment, std::move(value), kerning, space);
}

}  // namespace Tolvan
