/*
 * Only forwards to the inherited `request`, moving the strings along; the label changes when
 * `update` next runs.
 */
#include "bitmaptext/New3FontRead.h"

namespace Tolvan {

void New3FontRead::New3Read(std::string nameSorttingLayer, int sorttingOrderInLayer, int Alignment,
                            std::string value, float kerning, float space) {
    request(std::move(nameSorttingLayer), sorttingOrderInLayer, Alignment, std::move(value), kerning, space);
}

}  // namespace Tolvan
