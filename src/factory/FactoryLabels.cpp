/*
 * Copies a text request into the fields of the bitmap-font reader that matches the font. The
 * reader is looked up anew for each request, and nothing is written when there is none.
 */
#include "factory/FactoryLabels.h"

#include "bitmaptext/New1FontRead.h"
#include "bitmaptext/New2FontRead.h"
#include "bitmaptext/New3FontRead.h"
#include "engine/Log.h"
#include "engine/Object.h"

bool FactoryLabels::request(qm::Object& holder, Font font, const std::string& layer, int order, int alignment,
                            const std::string& text, float kerning, float space) {
    Tolvan::FontReader* reader = nullptr;
    if (font == Font::New1) {
        if (auto found = holder.getInChildren<Tolvan::New1FontRead>(true)) reader = found.get();
    } else if (font == Font::New2) {
        if (auto found = holder.getInChildren<Tolvan::New2FontRead>(true)) reader = found.get();
    } else if (auto found = holder.getInChildren<Tolvan::New3FontRead>(true)) {
        reader = found.get();
    }
    if (!reader) {
        qm::log::error("{} has no font reader for its label", holder.path());
        return false;
    }
    reader->nameSorttingLayer = layer;
    reader->sorttingOrderInLayer = order;
    reader->alignment = alignment;
    reader->value = text;
    reader->kerning = kerning;
    reader->space = space;
    // Raised after the other fields, so whoever acts on the flag finds the whole request in place.
    reader->isUpdate = true;
    return true;
}
