/*
 * Keeps one pending request in plain fields and turns it into a label layout on a later update.
 * `request` fills the fields and raises `isUpdate`, `start` fetches the font, and `update` takes
 * the flag down, finds the label and hands the fields over.
 */
#include "bitmaptext/FontReader.h"

#include "bitmaptext/FontLibrary.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace Tolvan {

void FontReader::request(std::string sortingLayer, int orderInLayer, int align, std::string text,
                         float kerningPx, float spacePx) {
    nameSorttingLayer = std::move(sortingLayer);
    sorttingOrderInLayer = orderInLayer;
    alignment = align;
    value = std::move(text);
    kerning = kerningPx;
    space = spacePx;
    isUpdate = true;
}

void FontReader::start() {
    bitmapFont = FontLibrary::font(fontName_, textureFont);
}

Label* FontReader::label() {
    // An unset handle is filled from this object; while none is found, the next request looks
    // again.
    if (!labelFont) labelFont = object().get<Label>();
    if (Label* found = labelFont.get()) return found;
    if (!reportedNoLabel_)
        qm::log::error("{}: the {} font reader has no label to show its text on", object().path(), fontName_);
    reportedNoLabel_ = true;
    return nullptr;
}

void FontReader::update() {
    if (!isUpdate) return;
    // Cleared first, so that a request that cannot be shown is not tried again every frame.
    isUpdate = false;
    Label* shown = label();
    if (!shown || !bitmapFont) return;
    // These three go in before `createLabel`, which builds at once and would otherwise lay out
    // with the old values.
    shown->sortingLayer = nameSorttingLayer;
    shown->sortingOrderInLayer = sorttingOrderInLayer;
    shown->alignment = alignment;
    shown->createLabel(*bitmapFont, value, kerning, space);
}

}  // namespace Tolvan
