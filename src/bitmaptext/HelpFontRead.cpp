/*
 * Passes the arguments unchanged to the shared `request`, moving both strings; the drawing waits
 * for the base class's `update`.
 */
#include "bitmaptext/HelpFontRead.h"

namespace Tolvan {

void HelpFontRead::HelpRead(std::string nameSorttingLayer, int sorttingOrderInLayer, int Alignment,
                            std::string value, float kerning, float space) {
    request(std::move(nameSorttingLayer), sorttingOrderInLayer, Alignment, std::move(value), kerning, space);
}

}  // namespace Tolvan
